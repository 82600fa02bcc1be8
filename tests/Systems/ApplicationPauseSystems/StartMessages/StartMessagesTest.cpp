// Start messages: the batch rebuilt on a resume, shown one at a time by the
// executor, each at most once per saved state, and the answers of their views.

#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageAnswers.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageExecutor.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageGDPR.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageRequestIgnoreBatteryOptimizations.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessagesPauseForegroundPauseSystem.h"

#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Android/AndroidPowerManager.h"
#include "Platform/Android/AndroidRuntime.h"
#include "Services/Permissions/AndroidPermissionsService.h"
#include "Services/Permissions/IPermissionsService.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Systems::ApplicationPauseSystems::StartMessageGDPR;
using Systems::ApplicationPauseSystems::StartMessageRequestIgnoreBatteryOptimizations;
using Systems::ApplicationPauseSystems::StartMessages::StartMessageAnswers;
using Systems::ApplicationPauseSystems::StartMessages::StartMessageExecutor;
using Systems::ApplicationPauseSystems::StartMessages::StartMessagesPauseForegroundPauseSystem;

// Lets a test choose whether the exemption is already granted, and counts the requests. A request
// does not change the exemption, so granting it is left to the test.
class FakePermissions final : public IPermissionsService {
public:
    void RequestIgnoringBatteryOptimizations() override { ++requests; }
    bool IsIgnoringBatteryOptimizations() override { return exempt; }

    bool exempt = false;
    int requests = 0;
};

// Puts the two halves of the flow in one world: the resume pass works out the due messages and
// leaves a command entity, and a frame lets the executor turn that command into a message on
// screen. Between calls a test can inspect the batch, the commands and the saved list of shown
// messages.
class StartMessagesWorld {
public:
    explicit StartMessagesWorld(Platform::Engine::RuntimePlatform platform = Platform::Engine::RuntimePlatform::Desktop)
        : world(platform)
    {
        // False means the application is in the foreground, the state in which a resume pass
        // rebuilds the batch. Tests about other states replace it or destroy its entity.
        world.contexts.game->SetApplicationPauseState(false);
        world.contexts.services->ReplacePermissionService(permissions);
    }

    // The resume pass of the pause list.
    void Resume() { pauseSystem.Execute(); }
    // One frame: the executor, then the end-of-frame destroy of Destructed entities.
    void Frame()
    {
        static_cast<Platform::Ecs::IExecuteSystem&>(executor).Execute();
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::Destructed()).GetEntities())
            if (entity != nullptr) entity->Destroy();
    }

    // Leaves out entities already marked for destruction, so an answered message stops counting as
    // on screen even before the frame that removes it.
    std::vector<GameEntity*> Live(const Platform::Ecs::Matcher& matcher)
    {
        std::vector<GameEntity*> live;
        for (GameEntity* entity : world.contexts.game->GetGroup(matcher).GetEntities())
            if (entity != nullptr && !entity->isDestructed()) live.push_back(entity);
        return live;
    }
    std::vector<GameEntity*> Messages() { return Live(GameMatcher::StartMessage()); }
    // Counts the group directly, without the filter for marked entities that Live applies, so a
    // command left behind in any state is noticed.
    std::size_t Commands() { return world.contexts.game->GetGroup(GameMatcher::ExecuteStartMessageCommand()).GetEntities().size(); }

    std::vector<std::string> Shown()
    {
        const auto& shown =
            Extentions::CalculationsExtensions::GetStartMessagesInfo(*world.contexts.calculations).startMessagesInfo().ShownMessages;
        return shown ? *shown : std::vector<std::string>{};
    }
    void SetShown(std::vector<std::string> shown)
    {
        Extentions::CalculationsExtensions::GetStartMessagesInfo(*world.contexts.calculations)
            .ReplaceStartMessagesInfo(std::make_shared<std::vector<std::string>>(std::move(shown)));
    }
    // The message ids of the batch, in order.
    std::vector<std::string> Batch()
    {
        std::vector<std::string> ids;
        // A missing batch and an empty one both come back as an empty list. A test that must tell
        // them apart asks the context whether the component exists.
        if (!world.contexts.calculations->hasStartMessageBatchLogic()) return ids;
        for (const auto& message : *world.contexts.calculations->startMessageBatchLogic().MessagesLogic) {
            if (dynamic_cast<StartMessageGDPR*>(message.get()) != nullptr) ids.emplace_back(StartMessageGDPR::MessageId);
            else if (dynamic_cast<StartMessageRequestIgnoreBatteryOptimizations*>(message.get()) != nullptr)
                ids.emplace_back(StartMessageRequestIgnoreBatteryOptimizations::MessageId);
            else ids.emplace_back("?");
        }
        return ids;
    }

    FrameTestWorld world;
    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    StartMessagesPauseForegroundPauseSystem pauseSystem{world.contexts};
    StartMessageExecutor executor{world.contexts};
};

const std::string Consent = StartMessageGDPR::MessageId;
// Besides identifying the message in the batch and the saved list, this text is the tag on its
// entity, which is how a request already on screen is recognised.
const std::string Battery = StartMessageRequestIgnoreBatteryOptimizations::MessageId;

TEST(StartMessagesTest, AFirstStartShowsTheConsentThenTheBatteryRequestOneAtATime)
{
    StartMessagesWorld w;
    w.Resume();
    EXPECT_EQ(w.Batch(), (std::vector<std::string>{Consent, Battery}));
    // One command for the whole batch, not one per message: the next message is asked for by the
    // answer to the one before.
    EXPECT_EQ(w.Commands(), 1u);

    w.Frame();
    auto messages = w.Messages();
    ASSERT_EQ(messages.size(), 1u);
    GameEntity& consent = *messages[0];
    EXPECT_TRUE(consent.isSavableEntity());
    EXPECT_EQ(consent.poolObjectSamplePath().Path, "StartMessageGDPR");
    EXPECT_EQ(consent.sortingGroupMember().Order, 180);
    EXPECT_EQ(consent.orderInLayer().Value, 0);
    EXPECT_FALSE(consent.hasTag());
    // The message is saved as shown when it appears, before any answer. Closing the game without
    // answering therefore does not bring it back.
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{Consent}));
    EXPECT_EQ(w.Commands(), 0u);

    // Nothing asks for the next one while the consent is on screen.
    w.Frame();
    EXPECT_EQ(w.Messages().size(), 1u);

    // The answer marks the consent for removal and asks for the next message; the frame that
    // follows does both, which leaves the battery request alone on screen.
    StartMessageAnswers::AcceptGDPR(w.world.contexts, consent, true);
    w.Frame();
    messages = w.Messages();
    ASSERT_EQ(messages.size(), 1u);
    GameEntity& battery = *messages[0];
    EXPECT_EQ(battery.poolObjectSamplePath().Path, "StartMessageRequestIgnoreBatteryPermission");
    ASSERT_TRUE(battery.hasTag());
    EXPECT_EQ(battery.tag().Value, "IgnoreBatteryOptimizations");
    EXPECT_EQ(battery.sortingGroupMember().Order, 180);
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{Consent, Battery}));

    StartMessageAnswers::AcceptBatteryRequest(w.world.contexts, battery, *w.permissions);
    EXPECT_EQ(w.permissions->requests, 1);
    w.Frame();
    EXPECT_TRUE(w.Messages().empty());
    EXPECT_EQ(w.Commands(), 0u);
    // The index has moved past the last of the two messages, so the command raised by the final
    // answer was consumed with nothing left to show.
    EXPECT_EQ(w.world.contexts.calculations->startMessageBatchLogic().Index, 2);

    // Both shown: later resumes show nothing and ask for nothing.
    w.Resume();
    EXPECT_TRUE(w.Batch().empty());
    EXPECT_EQ(w.Commands(), 0u);
    w.Frame();
    EXPECT_TRUE(w.Messages().empty());
}

TEST(StartMessagesTest, WhichMessagesAreDue)
{
    struct Case {
        const char* name;
        bool exempt;
        std::vector<std::string> shown;
        bool taggedEntity;
        std::vector<std::string> due;
    };
    // The consent depends on the saved list alone; the battery request also needs a missing
    // exemption and no entity carrying its tag. Once shown it does not return, even if the
    // exemption is later withdrawn, and the order of the saved list plays no part.
    const Case cases[] = {
        {"fresh, not exempt", false, {}, false, {Consent, Battery}},
        {"fresh, exempt", true, {}, false, {Consent}},
        {"consent shown", false, {Consent}, false, {Battery}},
        {"battery shown, exemption withdrawn", false, {Battery}, false, {Consent}},
        {"battery message already on screen", false, {}, true, {Consent}},
        {"both shown", false, {Battery, Consent}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMessagesWorld w;
        w.permissions->exempt = c.exempt;
        w.SetShown(c.shown);
        if (c.taggedEntity) w.world.contexts.game->CreateEntity().AddTag(Battery);
        w.Resume();
        EXPECT_EQ(w.Batch(), c.due);
        // The number of commands does not follow the number of messages: two due messages still
        // give one, and an empty batch gives none.
        EXPECT_EQ(w.Commands(), c.due.empty() ? 0u : 1u);
    }
}

TEST(StartMessagesTest, OnlyAResumeWithPauseStateRebuildsTheBatch)
{
    StartMessagesWorld paused;
    paused.world.contexts.game->ReplaceApplicationPauseState(true);
    paused.Resume();
    EXPECT_FALSE(paused.world.contexts.calculations->hasStartMessageBatchLogic());
    EXPECT_EQ(paused.Commands(), 0u);

    StartMessagesWorld noState;
    // With the state's entity gone the pass has nothing to read, and must do nothing rather than
    // assume the foreground.
    noState.world.contexts.game->applicationPauseStateEntity()->Destroy();
    noState.Resume();
    EXPECT_FALSE(noState.world.contexts.calculations->hasStartMessageBatchLogic());

    // Without a batch the executor consumes the command and shows nothing.
    StartMessagesWorld noBatch;
    // The command is placed by hand, because the resume pass would have created a batch along with
    // it.
    noBatch.world.contexts.game->CreateEntity().isExecuteStartMessageCommand(true);
    noBatch.Frame();
    EXPECT_EQ(noBatch.Commands(), 0u);
    EXPECT_TRUE(noBatch.Messages().empty());
}

TEST(StartMessagesTest, AResumeWhileTheConsentIsOnScreenWaitsForItAndLeavesNoCommandBehind)
{
    StartMessagesWorld w;
    w.Resume();
    w.Frame();
    ASSERT_EQ(w.Messages().size(), 1u);
    GameEntity& consent = *w.Messages()[0];

    // Two resumes before a frame: two commands collected in one run.
    w.Resume();
    w.Resume();
    // The consent was saved as shown when it appeared, so the rebuilt batch holds just the battery
    // request although the consent is still unanswered.
    EXPECT_EQ(w.Batch(), (std::vector<std::string>{Battery}));
    EXPECT_EQ(w.Commands(), 2u);
    w.Frame();
    EXPECT_EQ(w.Messages().size(), 1u);
    // Compared by address: the same entity must still be there, not a new consent that replaced
    // it.
    EXPECT_EQ(w.Messages()[0], &consent);
    // Both commands are used up although no message could be shown. A leftover one would bring up
    // the battery request without waiting for the answer.
    EXPECT_EQ(w.Commands(), 0u);
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{Consent}));

    StartMessageAnswers::AcceptGDPR(w.world.contexts, consent, true);
    w.Frame();
    ASSERT_EQ(w.Messages().size(), 1u);
    EXPECT_EQ(w.Messages()[0]->tag().Value, Battery);
    EXPECT_EQ(w.Commands(), 0u);
}

TEST(StartMessagesTest, TheConsentAnswerIsStoredAndReported)
{
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        StartMessagesWorld w;
        // With the exemption granted the consent is the only message due, so the screen must be
        // empty after the answer.
        w.permissions->exempt = true;
        w.Resume();
        w.Frame();
        ASSERT_EQ(w.Messages().size(), 1u);
        StartMessageAnswers::AcceptGDPR(w.world.contexts, *w.Messages()[0], answer);

        CalculationsEntity& info = Extentions::CalculationsExtensions::GetStartMessagesInfo(*w.world.contexts.calculations);
        // A refusal is stored as well: the component exists with false in it, which differs from
        // not having been asked.
        ASSERT_TRUE(info.hasPersonalizedAds());
        EXPECT_EQ(info.personalizedAds().Enabled, answer);
        EXPECT_TRUE(info.isSavableEntity());
        const auto& events = w.world.contexts.calculations->metricEvents().Events;
        ASSERT_TRUE(events);
        ASSERT_EQ(events->size(), 1u);
        const auto* event = dynamic_cast<const Metrics::Events::StartMessageEvent*>(events->at(0).get());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->startMessageId, "gdpr_accept");
        // The event id and the log line are the same for both answers; this field alone carries
        // the choice.
        EXPECT_EQ(event->adsPersonalized, answer);
        EXPECT_TRUE(w.world.log().Contains("GDPR accepted", Platform::Engine::LogLevel::Info));

        w.Frame();
        EXPECT_TRUE(w.Messages().empty());
    }
}

TEST(StartMessagesTest, TheBatteryAcceptIsReported)
{
    StartMessagesWorld w;
    // With the consent already saved as shown, the battery request is the first message of the
    // batch, and its event is the only one in the list.
    w.SetShown({Consent});
    w.Resume();
    w.Frame();
    ASSERT_EQ(w.Messages().size(), 1u);
    StartMessageAnswers::AcceptBatteryRequest(w.world.contexts, *w.Messages()[0], *w.permissions);
    const auto& events = w.world.contexts.calculations->metricEvents().Events;
    ASSERT_EQ(events->size(), 1u);
    const auto* event = dynamic_cast<const Metrics::Events::StartMessageBatteryEvent*>(events->at(0).get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->startMessageId, "battery_optimizations_accept");
}

TEST(StartMessagesTest, WhereTheBatteryRequestIsUnavailableOnlyTheConsentIsShown)
{
    using Platform::Android::AndroidPowerManager;
    using Platform::Android::AndroidRuntime;
    struct Case {
        Platform::Engine::RuntimePlatform platform;
        int apiLevel;
        std::vector<std::string> due;
    };
    // Either side of API level 23, where Android introduced the battery optimization exemption,
    // plus a desktop with a high level to show that the number counts for nothing off Android.
    const Case cases[] = {
        {Platform::Engine::RuntimePlatform::Android, 22, {Consent}},
        {Platform::Engine::RuntimePlatform::Android, 23, {Consent, Battery}},
        {Platform::Engine::RuntimePlatform::Desktop, 33, {Consent}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apiLevel);
        // The headless power manager and the SDK level are shared by the whole process, so both
        // are set for each case before its world is built.
        AndroidPowerManager::headless().Reset();
        AndroidRuntime::SetHeadlessSdkInt(c.apiLevel);
        StartMessagesWorld w(c.platform);
        // Replaces the fake that the constructor registered, so that platform and API level decide
        // here and not a preset flag.
        w.world.contexts.services->ReplacePermissionService(std::make_shared<Services::AndroidPermissionsService>());
        w.Resume();
        EXPECT_EQ(w.Batch(), c.due);
    }
    // Restores the shared SDK level, which would otherwise stay at the last case's 33 for tests
    // that run later in the same process.
    AndroidRuntime::SetHeadlessSdkInt(AndroidRuntime::DefaultSdkInt);
}

} // namespace
} // namespace Vorek::Testing
