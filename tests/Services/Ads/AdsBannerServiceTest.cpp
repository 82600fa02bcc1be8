/*
 * Checks the state machine that requests, shows, refreshes and retries ad banners, run step by
 * step against headless networks. A step moves the world's time and updates the service once;
 * between steps a test plays the network by completing or failing a load or recording an
 * impression. Callbacks show the banner and send metrics at once, but the state follows with the
 * next step, so a test steps before it checks the state. The default set-up refreshes after 30 s
 * and has two retries, after 5 and 10 s.
 */
#include "Metrics/Events/AppMetricEvents.h"
#include "Services/Ads/AdsBannerService.h"
#include "Services/Ads/BannerLogic.h"
#include "Services/Ads/BannerLogicFactory.h"
#include "support/AdsWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace Vorek;
using Ads::AdsBannerService;
using Ads::BannerState;
using Ads::BannerUpdateState;
using Platform::Engine::LogLevel;

class AdsBannerServiceTest : public ::testing::Test {
protected:
    AdsBannerServiceTest()
    {
        ads.SetControl(true, true, AdsProvider::NetworkOne);
        ads.SetConsent(true);
    }
    // A frame of `seconds`, then one step of the service.
    void Step(float seconds = 0.1f)
    {
        // Time moves first, so the update already sees the new frame.
        ads.world.Advance(seconds);
        service.UpdateBannerState();
    }
    // Steps frames of 0.5 s for `seconds`.
    void Run(float seconds)
    {
        // 0.5 is exact in binary, so the number of steps is too: 29 s is 58 steps. A length
        // between two frames is rounded up.
        for (float t = 0.0f; t < seconds; t += 0.5f) Step(0.5f);
    }
    // In order of request. Destroyed banners stay in the list, so an index keeps meaning the same
    // banner. Tests that hold on to a banner copy the pointer, as a new request can move the
    // list's elements.
    const std::vector<std::shared_ptr<Platform::Ads::HeadlessBanner>>& oneBanners() { return ads.networkOne->banners(); }

    // Declared before the service, which is built from its contexts and must be destroyed first.
    Testing::AdsWorld ads;
    AdsBannerService service{ads.world.contexts};
};

TEST_F(AdsBannerServiceTest, WithoutControlOrTimingsNothingStarts)
{
    // Ads are switched on here, but null stands in place of the timings.
    ads.world.contexts.calculations->ReplaceAdsControl(true, true, nullptr, AdsProvider::NetworkOne);
    Step();
    EXPECT_EQ(service.CurrentBannerFactory(), nullptr);
    ads.world.contexts.calculations->RemoveAdsControl();
    Step();
    EXPECT_EQ(service.CurrentBannerFactory(), nullptr);
    EXPECT_TRUE(oneBanners().empty());
}

TEST_F(AdsBannerServiceTest, FirstStepRequestsAndTheLoadShowsTheBannerAndReportsIt)
{
    Step();
    ASSERT_EQ(oneBanners().size(), 1u);
    auto banner = oneBanners()[0];
    EXPECT_EQ(banner->unitId, "unit-one-android");
    EXPECT_EQ(banner->position, "BottomCenter");
    EXPECT_EQ(banner->loads, 1);
    // The state stays at the first request until a step finds the banner loaded.
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::InitializeBanner);
    EXPECT_EQ(service.CurrentBanner()->State(), BannerState::Loading);
    Step();
    EXPECT_EQ(oneBanners().size(), 1u) << "a loading banner is waited for";

    ASSERT_TRUE(banner->CompleteLoad());
    EXPECT_TRUE(service.BannerActive()) << "the loaded callback shows the banner";
    EXPECT_TRUE(banner->visible);
    const auto statuses = ads.MetricEvents<Metrics::Events::AdRequestStatusEvent>();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_TRUE(statuses[0]->isLoaded);
    // The callback has already shown the banner; this step only moves the state on.
    Step();
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::WaitNewBanner);

    banner->Click();
    EXPECT_EQ(ads.MetricEvents<Metrics::Events::AdClickedEvent>().size(), 1u);
}

TEST_F(AdsBannerServiceTest, NetworksAreToldTheConsentThePlayerGave)
{
    for (bool personalized : {true, false}) {
        SCOPED_TRACE(personalized);
        ads.SetConsent(personalized);
        // The logic classes are used directly here, so both networks can be checked without
        // switching the provider.
        auto one = std::make_shared<Ads::BannerLogicNetworkOne>(ads.networkOne);
        one->RequestBanner({}, personalized);
        EXPECT_EQ(ads.LastOne()->consentAtLoad, personalized);
        // Does not depend on the player's answer: it is the same in both rounds.
        EXPECT_EQ(ads.LastOne()->ageRestrictedAtLoad, true);

        auto two = std::make_shared<Ads::BannerLogicNetworkTwo>(ads.networkTwo);
        two->RequestBanner({}, personalized);
        const auto& extras = ads.networkTwo->banners().back()->extras;
        // Only a refusal adds an extra; with consent the request carries none.
        if (personalized)
            EXPECT_TRUE(extras.empty());
        else
            EXPECT_EQ(extras, (std::map<std::string, std::string>{{"npa", "1"}}));
    }
    // The service passes the answer on the start-messages info entity.
    ads.SetConsent(false);
    Step();
    EXPECT_EQ(ads.LastOne()->consentAtLoad, false);
}

TEST_F(AdsBannerServiceTest, NetworkOneSizesTheBannerBySafeAreaAndLogsTheHeight)
{
    struct Case {
        float safeHeight;
        int heightPixels;
    };
    // 320 dpi: two pixels per dp.
    for (const Case& c : {Case{1920.0f, 101}, Case{1000.0f, 100}, Case{2400.5f, 127}, Case{1886.9f, 100}}) {
        SCOPED_TRACE(c.safeHeight);
        EXPECT_EQ(Ads::BannerLogicNetworkOne::HeightLimitPixels(c.safeHeight), c.heightPixels);
        ads.safeArea = {1000.0f, c.safeHeight};
        auto logic = std::make_shared<Ads::BannerLogicNetworkOne>(ads.networkOne);
        logic->RequestBanner({}, true);
        EXPECT_FLOAT_EQ(ads.networkOne->lastWidth, 500.0f);
        // The limit is worked out in pixels and passed on in dp, so 101 pixels become 50.5.
        EXPECT_FLOAT_EQ(ads.networkOne->lastMaxHeight, static_cast<float>(c.heightPixels) / 2.0f);
    }
    // The height is logged without trailing zeros, so 1920 has no decimals and 2400.5 keeps its
    // one.
    EXPECT_TRUE(ads.world.log().Contains("safe area height1920: 101", LogLevel::Info));
    EXPECT_TRUE(ads.world.log().Contains("safe area height2400.5: 127", LogLevel::Info));
}

TEST_F(AdsBannerServiceTest, NetworkTwoAsksForTheAnchoredBannerAtTheSafeWidthInDp)
{
    ads.SetControl(true, true, AdsProvider::NetworkTwo);
    ads.safeArea = {1000.0f, 1800.0f};
    Step();
    EXPECT_EQ(ads.networkTwo->initializeCalls(), 1);
    EXPECT_EQ(ads.networkTwo->treatment(), Platform::Ads::INetworkTwoSdk::ChildDirectedTreatment::Unspecified);
    EXPECT_FALSE(service.CurrentBannerFactory()->IsInitialized());
    ASSERT_EQ(ads.networkTwo->banners().size(), 1u) << "the machine does not wait for the start";
    const auto& banner = *ads.networkTwo->banners()[0];
    // 1000 pixels of safe width at two pixels per dp.
    EXPECT_EQ(banner.size, (Platform::Ads::BannerSize{500, 50}));
    EXPECT_EQ(banner.unitId, "unit-two");
    EXPECT_EQ(banner.position, "Bottom");

    ASSERT_TRUE(ads.networkTwo->CompleteInitialization());
    EXPECT_TRUE(service.CurrentBannerFactory()->IsInitialized());
    Step();
    // The second step finds the network already started and does not start it again.
    EXPECT_EQ(ads.networkTwo->initializeCalls(), 1);
    EXPECT_TRUE(oneBanners().empty());
}

TEST_F(AdsBannerServiceTest, RefreshOnlyAfterAnImpressionAndTheWait)
{
    Step();
    auto first = oneBanners()[0];
    first->CompleteLoad();
    Step();
    ASSERT_EQ(service.CurrentState(), BannerUpdateState::WaitNewBanner);

    Run(29.0f);
    EXPECT_EQ(oneBanners().size(), 1u) << "the refresh time has not run out";
    // Now 34 s have passed, more than the 30 needed, so only the missing impression holds the
    // refresh back.
    Run(5.0f);
    EXPECT_EQ(oneBanners().size(), 1u) << "no impression yet";

    first->RecordImpression();
    // With the time already over, the impression takes effect on the very next step.
    Step();
    ASSERT_EQ(oneBanners().size(), 2u);
    auto second = oneBanners()[1];
    Step();
    EXPECT_EQ(oneBanners().size(), 2u) << "one refresh at a time";
    // The old banner stays until its replacement has loaded, so a slow or failed refresh leaves no
    // gap.
    EXPECT_FALSE(first->destroyed);

    second->CompleteLoad();
    Step();
    EXPECT_TRUE(first->destroyed) << "the loaded refresh replaces the old banner";
    EXPECT_EQ(service.CurrentBanner()->State(), BannerState::Loaded);
    EXPECT_EQ(service.NewBanner(), nullptr);
    // The wait is back at its full length, counted for the new banner.
    EXPECT_FLOAT_EQ(service.CurrentNewBannerTime(), 30.0f);
    second->RecordImpression();
    Run(10.0f);
    EXPECT_EQ(oneBanners().size(), 2u) << "the refresh time runs again";
}

TEST_F(AdsBannerServiceTest, RetriesWaitTheAttemptsAndEndAfterTheLast)
{
    Step();
    oneBanners()[0]->FailLoad("no fill");
    EXPECT_TRUE(ads.world.log().Contains("NetworkOne: banner failed to load: no fill", LogLevel::Info));
    const auto statuses = ads.MetricEvents<Metrics::Events::AdRequestStatusEvent>();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_FALSE(statuses[0]->isLoaded);
    // The callback logged and reported the failure; this step destroys the banner and starts the
    // wait for a retry.
    Step();
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::BannerFailed);
    EXPECT_TRUE(oneBanners()[0]->destroyed);

    Run(4.5f);
    EXPECT_EQ(oneBanners().size(), 1u) << "the first retry waits 5 s";
    // 6 s in all since the failure was noticed, past the wait of 5 s.
    Run(1.5f);
    ASSERT_EQ(oneBanners().size(), 2u);
    EXPECT_EQ(service.AttemptIndex(), 1);

    // A success in between does not give the used retry back.
    oneBanners()[1]->CompleteLoad();
    Step();
    oneBanners()[1]->RecordImpression();
    // Long enough for the refresh time of 30 s, so the third banner is a refresh and not a retry.
    Run(31.0f);
    ASSERT_EQ(oneBanners().size(), 3u);
    oneBanners()[2]->FailLoad("timeout");
    Step();
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::BannerFailed);
    // A failed refresh goes back to waiting for the next one, because the banner in use is still
    // there. A failed first banner is requested again as soon as its wait ends.
    EXPECT_EQ(service.OnAttemptSuccessState(), BannerUpdateState::WaitNewBanner);
    Run(9.5f);
    EXPECT_EQ(oneBanners().size(), 3u) << "the second retry waits 10 s";
    Run(1.5f);
    // The end of this wait uses up the second retry but requests nothing yet.
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::WaitNewBanner);
    EXPECT_EQ(service.AttemptIndex(), 2);
    // No new impression is recorded: the one on the banner in use still counts.
    Run(31.0f);
    ASSERT_EQ(oneBanners().size(), 4u) << "after the retry wait the refresh time runs again";

    oneBanners()[3]->FailLoad("timeout");
    Step();
    // The first step notices the failure, the second finds both retries used and stops the
    // machine.
    Step();
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::SystemInactive);
    Run(100.0f);
    EXPECT_EQ(oneBanners().size(), 4u) << "no retry is left";
    EXPECT_FALSE(oneBanners()[1]->destroyed) << "the banner in use stays";
}

TEST_F(AdsBannerServiceTest, WithoutAttemptsAFailureNeverRetries)
{
    // Same refresh time as the default, but an empty list of retry waits.
    ads.SetControl(true, true, AdsProvider::NetworkOne, 30.0f, {});
    Step();
    // The largest float stands for a wait that no run of frames uses up.
    EXPECT_EQ(service.CurrentAttemptTime(), std::numeric_limits<float>::max());
    oneBanners()[0]->FailLoad("no fill");
    Step();
    Run(200.0f);
    EXPECT_EQ(oneBanners().size(), 1u);
    // The machine keeps waiting here and does not become inactive, as it does once its retries are
    // used.
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::BannerFailed);
}

TEST_F(AdsBannerServiceTest, AProviderChangeStartsOverOnTheNewNetworkWithFreshRetries)
{
    Step();
    oneBanners()[0]->FailLoad("no fill");
    // Covers the step that notices the failure and the 5 s of the first retry, which leaves one
    // retry used.
    Run(6.5f);
    ASSERT_EQ(service.AttemptIndex(), 1);
    oneBanners()[1]->CompleteLoad();
    ASSERT_TRUE(service.BannerActive());

    service.UpdateBannerProvider();
    EXPECT_FALSE(oneBanners()[1]->destroyed) << "the same provider changes nothing";

    ads.SetControl(true, true, AdsProvider::NetworkTwo);
    service.UpdateBannerProvider();
    EXPECT_TRUE(oneBanners()[1]->destroyed);
    // The old factory is dropped at once; the new one is made by the next step.
    EXPECT_EQ(service.CurrentBannerFactory(), nullptr);
    // The flag alone therefore does not tell that a banner exists, as the old one is already
    // destroyed.
    EXPECT_TRUE(service.BannerActive()) << "the provider change leaves bannerActive";

    Step();
    EXPECT_EQ(service.CurrentBannerFactory()->AdsProvider(), AdsProvider::NetworkTwo);
    // The retry used on the old network is not held against the new one.
    EXPECT_EQ(service.AttemptIndex(), 0);
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::InitializeBanner);
    EXPECT_EQ(ads.networkTwo->banners().size(), 1u) << "requested at once";
}

TEST_F(AdsBannerServiceTest, ProviderNoneWaitsAndShowsNothing)
{
    ads.SetControl(true, true, AdsProvider::None);
    // Twice the refresh time, so neither a refresh nor a retry slips in.
    Run(60.0f);
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::InitializeBanner);
    // There is still a banner object to ask, but it never begins to load.
    EXPECT_EQ(service.CurrentBanner()->State(), BannerState::None);
    service.ShowBanner();
    EXPECT_TRUE(oneBanners().empty());
    EXPECT_TRUE(ads.networkTwo->banners().empty());
}

TEST_F(AdsBannerServiceTest, ShowAndHideActOnceAndRemoveKeepsTheState)
{
    Step();
    auto banner = oneBanners()[0];
    banner->CompleteLoad();
    Step();
    EXPECT_EQ(banner->shows, 2) << "the loaded callback and the load itself";
    service.ShowBanner();
    // The banner is already active, so asking again does not reach the network's banner.
    EXPECT_EQ(banner->shows, 2);
    service.HideBanner();
    service.HideBanner();
    // The second call finds the banner hidden and does nothing.
    EXPECT_EQ(banner->hides, 1);
    EXPECT_FALSE(banner->visible);

    service.RemoveBanner();
    EXPECT_TRUE(banner->destroyed);
    EXPECT_FALSE(service.BannerActive());
    // Removing takes the banner away but does not send the machine back to its first request.
    EXPECT_EQ(service.CurrentState(), BannerUpdateState::WaitNewBanner);
    Run(60.0f);
    EXPECT_EQ(oneBanners().size(), 1u) << "waiting for a refresh of no banner requests nothing";
}

} // namespace
