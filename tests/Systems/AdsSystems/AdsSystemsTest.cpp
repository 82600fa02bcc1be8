/*
 * Runs the banner systems frame by frame against headless ad networks and checks what ends up
 * shown, destroyed or logged. The first fixture calls BannerControlSystem directly, with the
 * control record, the consent answer and the AdsBanner component set by hand. The second runs
 * AdsControlSystem in a system list, so there AdsBanner is the system's own output. In both, the
 * test and the contexts share one AdsBannerService, which lets a test read the service's state
 * after a frame. A change travels from the control record to AdsBanner, and from there through the
 * service to the headless banner.
 */
#include "Contexts/Contexts.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/RemoteConfig/Headless.h"
#include "Services/Ads/AdsBannerService.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "Systems/AdsSystems/AdsControlSystem.h"
#include "Systems/AdsSystems/AdsFeature.h"
#include "Systems/AdsSystems/BannerControlSystem.h"
#include "Systems/AdsSystems/RemoteControlSystemInitialize.h"
#include "support/AdsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Vorek;
using Platform::Engine::LogLevel;
using Systems::AdsSystems::AdsControlSystem;
using Systems::AdsSystems::BannerControlSystem;

class BannerControlSystemTest : public ::testing::Test {
protected:
    BannerControlSystemTest()
    {
        // A banner needs an available control record with a provider, a consent answer, and an
        // AdsBanner whose flag is false, meaning not marked for removal. The members are built
        // before this body runs, so the system is constructed before this service is registered.
        ads.SetControl(true, true, AdsProvider::NetworkOne);
        ads.SetConsent(true);
        contexts().services->ReplaceAdsBannerService(service);
        contexts().calculations->SetAdsBanner(false);
    }
    Contexts& contexts() { return ads.world.contexts; }
    void Frame()
    {
        // The clock moves before the system runs, so each frame sees a later time; five frames
        // make about half a second.
        ads.world.Advance(0.1f);
        system.Execute();
    }
    // Runs frames until the first banner is loaded and shown.
    std::shared_ptr<Platform::Ads::HeadlessBanner> LoadedBanner()
    {
        // The first frame makes the system request a banner, CompleteLoad plays the network's
        // answer, and the second frame lets the system apply its hiding rules to the loaded
        // banner.
        Frame();
        auto banner = ads.LastOne();
        banner->CompleteLoad();
        Frame();
        return banner;
    }

    // Must stay the first member: the service and the system are both initialised from its
    // contexts, and it is destroyed after them.
    Testing::AdsWorld ads;
    std::shared_ptr<Ads::AdsBannerService> service = std::make_shared<Ads::AdsBannerService>(ads.world.contexts);
    BannerControlSystem system{ads.world.contexts};
};

// One banner goes through all the rules in turn, so every round also shows that the rule before it
// left nothing behind.
TEST_F(BannerControlSystemTest, EachOfTheSevenRulesHidesTheBannerUntilItEnds)
{
    struct Rule {
        const char* name;
        std::function<void(GameEntity&)> apply;
    };
    const Rule rules[] = {
        {"out-screen inscription", [](GameEntity& e) { e.AddOutscreenGraffitiExposed(3); }},
        {"settings menu open", [](GameEntity& e) { e.isMenuOpened(true); }},
        {"diary on screen",
         [](GameEntity& e) {
             // The diary rule needs the diary and a view together. A null view is enough, because
             // the presence of the component counts.
             e.AddDiary(std::make_shared<std::vector<std::shared_ptr<::DiaryNoteRDM>>>());
             e.AddView(nullptr);
         }},
        {"partial-rub inscription", [](GameEntity& e) { e.isPartialRubGraffitiLogic(true); }},
        {"syllable game", [](GameEntity& e) { e.AddSyllableGame(0, 3, "", nullptr, nullptr); }},
        {"start message", [](GameEntity& e) { e.isStartMessage(true); }},
        {"banner-colliding inscription on screen",
         [](GameEntity& e) {
             e.isDisableBannerGraffiti(true);
             e.AddView(nullptr);
         }},
    };
    auto banner = LoadedBanner();
    ASSERT_TRUE(banner->visible);
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        GameEntity& entity = contexts().game->CreateEntity();
        rule.apply(entity);
        Frame();
        EXPECT_FALSE(banner->visible);
        // The service has to agree with the platform banner, so both sides are checked after the
        // frame.
        EXPECT_FALSE(service->BannerActive());
        // Destroying the entity is what ends the rule, whichever component carried it; the next
        // frame must bring the same banner back.
        entity.Destroy();
        Frame();
        EXPECT_TRUE(banner->visible);
    }
}

// Neither entity has a view at first, so the banner stays. The diary never gets one, which means
// the final hide comes from the inscription alone.
TEST_F(BannerControlSystemTest, DiaryAndCollidingInscriptionHideOnlyWithAView)
{
    auto banner = LoadedBanner();
    GameEntity& diary = contexts().game->CreateEntity();
    diary.AddDiary(std::make_shared<std::vector<std::shared_ptr<::DiaryNoteRDM>>>());
    GameEntity& graffiti = contexts().game->CreateEntity();
    graffiti.isDisableBannerGraffiti(true);
    Frame();
    EXPECT_TRUE(banner->visible);
    graffiti.AddView(nullptr);
    Frame();
    EXPECT_FALSE(banner->visible);
}

TEST_F(BannerControlSystemTest, ABannerLoadedUnderTheMenuShowsAtLoadAndHidesNextFrame)
{
    // An open menu does not stop the request: the frame below still creates a banner. The load
    // itself shows it at once, and the menu rule takes effect only when the system next executes.
    contexts().game->CreateEntity().isMenuOpened(true);
    Frame();
    auto banner = ads.LastOne();
    banner->CompleteLoad();
    EXPECT_TRUE(banner->visible);
    Frame();
    EXPECT_FALSE(banner->visible);
}

TEST_F(BannerControlSystemTest, BeforeTheConsentAnswerNothingHappensNotEvenTheRemoval)
{
    // The fixture has already given consent, so the component is removed to make the answer
    // missing rather than negative.
    contexts().calculations->startMessagesInfoEntity()->RemovePersonalizedAds();
    contexts().calculations->ReplaceAdsBanner(true);
    // Five frames with a removal pending must leave no trace: no banner requested, no factory
    // chosen, and the AdsBanner component still in place.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(ads.networkOne->banners().empty());
    EXPECT_EQ(service->CurrentBannerFactory(), nullptr);
    ASSERT_TRUE(contexts().calculations->hasAdsBanner());

    // A refusal is an answer too, and one frame after it the pending removal goes through.
    ads.SetConsent(false);
    Frame();
    EXPECT_FALSE(contexts().calculations->hasAdsBanner()) << "the removal runs once the answer is there";
}

TEST_F(BannerControlSystemTest, ARemovalHidesDestroysTheBannersAndTheEntity)
{
    auto banner = LoadedBanner();
    // True marks the banner for removal. A single frame then hides it once, destroys it, clears
    // the service's current banner and removes the component.
    contexts().calculations->ReplaceAdsBanner(true);
    Frame();
    EXPECT_TRUE(banner->destroyed);
    EXPECT_EQ(banner->hides, 1);
    EXPECT_EQ(service->CurrentBanner(), nullptr);
    EXPECT_FALSE(contexts().calculations->hasAdsBanner());
    // With AdsBanner gone, a further frame must not request a replacement, so the network's count
    // stays at one.
    Frame();
    EXPECT_EQ(ads.networkOne->banners().size(), 1u);
}

// Nothing starts in a constructor here: a test first puts in place what Initialize should find,
// such as a configuration service, and then calls Start().
class AdsControlSystemTest : public ::testing::Test {
protected:
    Contexts& contexts() { return ads.world.contexts; }
    void Start()
    {
        contexts().services->ReplaceAdsBannerService(service);
        systems.Add<AdsControlSystem>(contexts());
        systems.Initialize();
    }
    void Frame() { systems.Execute(); }
    // Fetched anew on each call, so an assertion reads the record as it is after the latest
    // change.
    const AdsControlComponent& control() { return contexts().calculations->adsControl(); }

    Testing::AdsWorld ads;
    std::shared_ptr<Ads::AdsBannerService> service = std::make_shared<Ads::AdsBannerService>(ads.world.contexts);
    Platform::Ecs::Systems systems;
};

// Without a control record, Initialize creates one that is savable, with ads unavailable, the
// banner wanted, no timings and no provider.
TEST_F(AdsControlSystemTest, AFirstStartMakesTheSavableDefaultAndASavedOneStays)
{
    Start();
    ASSERT_TRUE(contexts().calculations->hasAdsControl());
    EXPECT_FALSE(control().adsAvailable);
    EXPECT_TRUE(control().hasBanner);
    EXPECT_EQ(control().bannerTimings, nullptr);
    EXPECT_EQ(control().adsProvider, AdsProvider::None);
    EXPECT_TRUE(contexts().calculations->adsControlEntity()->isSavableEntity());
    // Creating the record counts as a change, so the first frame already logs the availability.
    Frame();
    EXPECT_TRUE(ads.world.log().Contains("ads: False", LogLevel::Info));

    Testing::AdsWorld other;
    // The record is there before Initialize, as after a load. Its true and false are the reverse
    // of the default's false and true, so overwriting it would fail both checks below.
    other.SetControl(true, false, AdsProvider::NetworkTwo);
    Platform::Ecs::Systems otherSystems;
    otherSystems.Add<AdsControlSystem>(other.world.contexts);
    otherSystems.Initialize();
    EXPECT_TRUE(other.world.contexts.calculations->adsControl().adsAvailable);
    EXPECT_FALSE(other.world.contexts.calculations->adsControl().hasBanner);
}

TEST_F(AdsControlSystemTest, EveryChangePlacesOrRemovesTheBannerAndRefreshesTheToggle)
{
    Start();
    GameEntity& menu = contexts().game->SetSettingsMenu(::SettingsState::None, false, false);
    // The change still pending from Start() raises the view event here. The test then clears it by
    // hand, so that the next change can be seen to raise it again.
    Frame();
    EXPECT_TRUE(menu.isUpdateViewEvent());
    menu.isUpdateViewEvent(false);

    ads.SetControl(true, true, AdsProvider::NetworkOne);
    Frame();
    EXPECT_TRUE(menu.isUpdateViewEvent());
    EXPECT_TRUE(ads.world.log().Contains("ads: True", LogLevel::Info));
    EXPECT_TRUE(ads.world.log().Contains("place banner", LogLevel::Info));
    ASSERT_TRUE(contexts().calculations->hasAdsBanner());
    EXPECT_FALSE(contexts().calculations->adsBanner().isDestructed);
    EXPECT_TRUE(contexts().calculations->adsBannerEntity()->isSavableEntity());

    // Ads stay available and only hasBanner goes false. The component remains with isDestructed
    // set, because no BannerControlSystem runs in this fixture to finish the removal.
    ads.SetControl(true, false, AdsProvider::NetworkOne);
    Frame();
    EXPECT_TRUE(ads.world.log().Contains("remove banner", LogLevel::Info));
    EXPECT_TRUE(contexts().calculations->adsBanner().isDestructed);

    // Not available removes the banner even when the player has it on.
    contexts().calculations->ReplaceAdsBanner(false);
    // The flag was put back to false just above; it was still true from the step before, and the
    // check would otherwise pass without the system doing anything.
    ads.SetControl(false, true, AdsProvider::NetworkOne);
    Frame();
    EXPECT_TRUE(contexts().calculations->adsBanner().isDestructed);
}

TEST_F(AdsControlSystemTest, AChangedProviderReachesTheBannerService)
{
    Start();
    ads.SetConsent(true);
    ads.SetControl(true, true, AdsProvider::NetworkOne);
    Frame();
    // Called by hand because the list holds no BannerControlSystem; it makes NetworkOne create the
    // banner that the provider change must destroy.
    service->UpdateBannerState();
    ASSERT_EQ(ads.networkOne->banners().size(), 1u);
    ads.SetControl(true, true, AdsProvider::NetworkTwo);
    Frame();
    EXPECT_TRUE(ads.networkOne->banners()[0]->destroyed);
    EXPECT_EQ(service->CurrentBannerFactory(), nullptr);
}

TEST_F(AdsControlSystemTest, RemoteValuesApplyPerRecordAndABadTextKeepsItsFields)
{
    Start();
    // The two texts are separate records: the first carries availability and provider, where 2
    // becomes NetworkTwo, and the second carries the timings. Neither mentions hasBanner, so that
    // keeps its value.
    AdsControlSystem::ApplyRemoteValues(contexts(), R"({"AdsAvailable": true, "ProviderType": 2})",
                                        R"({"NewBannerTime": 45.5, "Attempts": [5, 10]})");
    EXPECT_TRUE(control().adsAvailable);
    EXPECT_EQ(control().adsProvider, AdsProvider::NetworkTwo);
    ASSERT_NE(control().bannerTimings, nullptr);
    EXPECT_FLOAT_EQ(control().bannerTimings->NewBannerTime, 45.5f);
    EXPECT_EQ(*control().bannerTimings->Attempts, (std::vector<float>{5.0f, 10.0f}));
    EXPECT_TRUE(control().hasBanner);

    // The first text lacks its closing brace and has a string where a boolean belongs, so true and
    // NetworkTwo stay. The second text is good and still moves the time from 45.5 to 20.
    AdsControlSystem::ApplyRemoteValues(contexts(), "{\"AdsAvailable\": \"yes\"", R"({"NewBannerTime": 20, "Attempts": []})");
    EXPECT_TRUE(control().adsAvailable);
    EXPECT_EQ(control().adsProvider, AdsProvider::NetworkTwo);
    EXPECT_FLOAT_EQ(control().bannerTimings->NewBannerTime, 20.0f);

    // Kept to compare pointers: an empty timings text must leave the very same object in place
    // while the other record is applied.
    const auto timings = control().bannerTimings;
    AdsControlSystem::ApplyRemoteValues(contexts(), R"({"AdsAvailable": false, "ProviderType": 1})", "");
    EXPECT_FALSE(control().adsAvailable);
    EXPECT_EQ(control().bannerTimings, timings);
}

TEST_F(AdsControlSystemTest, TheRemoteValuesArriveThroughTheConfigurationService)
{
    // With this stepping, continuations run only when the test drains them, so the start advances
    // under the test's control.
    auto remote = std::make_shared<Platform::RemoteConfig::HeadlessRemoteConfig>(
        Platform::RemoteConfig::HeadlessRemoteConfig::Stepping::AtNextDrain);
    remote->SetServerValues(Platform::RemoteConfig::HeadlessRemoteConfig::Values{
        {"activeBannerData", R"({"AdsAvailable": true, "ProviderType": 1})"},
        {"bannerTimings", R"({"NewBannerTime": 30, "Attempts": [5]})"}});
    auto config = std::make_shared<Ads::RemoteConfigService>(contexts(), remote);
    // Registered before Start(), so it is already in the contexts when the control system
    // initialises.
    contexts().services->ReplaceRemoteConfigService(config);
    Start();
    EXPECT_FALSE(control().adsAvailable);

    config->InitializeAndUpdate();
    // The start is a chain of steps that each wait for a drain, hence several rounds before the
    // status is checked.
    for (int i = 0; i < 5; ++i) remote->RunMainThreadContinuations();
    ASSERT_EQ(config->Status(), Ads::RemoteConfigService::InitializationStatus::Initialized);
    EXPECT_TRUE(control().adsAvailable);
    EXPECT_EQ(control().adsProvider, AdsProvider::NetworkOne);
    ASSERT_NE(control().bannerTimings, nullptr);
    // The arrival changes the control record; this frame turns the new record into an AdsBanner.
    Frame();
    EXPECT_TRUE(contexts().calculations->hasAdsBanner());
}

// The order lets BannerControlSystem act in the same frame on what AdsControlSystem has just
// changed.
TEST(AdsFeatureTest, HoldsTheRemoteStartTheControlAndTheBannerInOrder)
{
    Testing::AdsWorld ads;
    Systems::AdsSystems::AdsFeature feature(ads.world.contexts);
    const auto& entries = feature.entries();
    // Has to be an ASSERT, since the lines below index the entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_NE(dynamic_cast<Systems::AdsSystems::RemoteControlSystemInitialize*>(entries[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<AdsControlSystem*>(entries[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<BannerControlSystem*>(entries[2].get()), nullptr);
}

} // namespace
