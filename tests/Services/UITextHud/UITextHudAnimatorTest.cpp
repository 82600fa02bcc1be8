// The text HUD animator: the queue of texts and its timing, queues that wait their
// turn, the completion event, GameBlocked over a queue, the screen blocker and its
// requesters, the mark a queue cut short leaves for the next start, and the story's
// block kept apart from a queue's.

#include "Services/UITextHud/UITextHudRig.h"

#include "Platform/Text/TextComponent.h"
#include "Services/UITextHud/GameBlocks.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Systems/UISystems/ScreenBlockersListenerSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Services::UITextHud::UITextHudAnimator;

// A fade-in, a delay and the next part hand over at frame boundaries: each may end up
// to a frame late or early.
constexpr double kSlack = 3.0 * UITextHudRig::kFrame + 1e-4;

bool Logged(FrameTestWorld& world, const std::string& text)
{
    const auto& records = world.log().records();
    return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.text == text; });
}

TEST(UITextHudAnimator, ShowsEachPartAfterTheFadeInAndDelayOfTheOneBeforeAndEndsThemTogether)
{
    UITextHudRig rig;
    const auto parts = UITextHudRig::MakeParts({{0.15f, 1.0f}, {0.15f, 2.0f}, {0.15f, 0.0f}});

    rig.animator->SetAnimation(parts);
    ASSERT_EQ(rig.ShownTexts(), std::vector<std::string>{"part 1"});
    EXPECT_TRUE(rig.gameBlocked());
    EXPECT_TRUE(rig.animator->running());
    // The first text fades in from transparent white.
    EXPECT_EQ(rig.animator->texts[0]->TextMesh->color, (Platform::Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));

    std::vector<double> shownAt{0.0};
    std::optional<double> endedAt;
    std::vector<std::string> lastShown = rig.ShownTexts();
    bool blockedThroughout = true;
    while (!endedAt && rig.time < 10.0) {
        rig.Frame();
        const std::vector<std::string> shown = rig.ShownTexts();
        if (shown.size() > lastShown.size()) {
            // Every part stays while the next ones come.
            EXPECT_TRUE(std::equal(lastShown.begin(), lastShown.end(), shown.begin()));
            shownAt.push_back(rig.time);
            // The text before is opaque by now.
            EXPECT_EQ(rig.animator->texts[shown.size() - 2]->TextMesh->color.a, 1.0f);
        }
        if (!rig.raised.empty()) endedAt = rig.time;
        else if (!rig.gameBlocked()) blockedThroughout = false;
        lastShown = shown;
    }

    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 1.15, kSlack);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 2.15, kSlack);
    ASSERT_TRUE(endedAt);
    EXPECT_NEAR(*endedAt - shownAt[2], 0.15, kSlack);
    // All leave together, in the frame the completion is raised, and go back to the pool.
    EXPECT_TRUE(rig.ShownTexts().empty());
    EXPECT_EQ(rig.pool.IdleCount(typeid(Services::UITextHud::UIText), rig.animator->uiTextSample->PoolGroupId()), 3);
    // GameBlocked spans the queue exactly.
    EXPECT_TRUE(blockedThroughout);
    EXPECT_FALSE(rig.gameBlocked());
    EXPECT_FALSE(rig.animator->running());

    // One completion, naming the handler.
    ASSERT_EQ(rig.raised.size(), 1u);
    EXPECT_EQ(rig.raised[0].type, ::GameLogicEvent::HudAnimationActionComplete);
    EXPECT_EQ(rig.raised[0].target, rig.handlerId());
    EXPECT_TRUE(rig.animator->CompleteEventHandler->isHudTextAnimationCallbackHandler());
    EXPECT_EQ(rig.animator->CompleteEventHandler->tag().Value, "UITextHudAnimator");
    for (int frame = 0; frame < 100; ++frame) rig.Frame();
    EXPECT_EQ(rig.raised.size(), 1u);
}

TEST(UITextHudAnimator, AnEmptyQueueCompletesAtOnceAndLeavesTheGameUnblocked)
{
    UITextHudRig rig;
    rig.animator->SetAnimation(std::make_shared<UITextHudRig::Parts>());
    ASSERT_EQ(rig.raised.size(), 1u);
    EXPECT_EQ(rig.raised[0].target, rig.handlerId());
    EXPECT_FALSE(rig.gameBlocked());
    EXPECT_FALSE(rig.animator->running());
    EXPECT_TRUE(rig.animator->texts.empty());
    EXPECT_FALSE(rig.world.engine().preferences().HasKey(std::string(UITextHudAnimator::LegacyRunningQueuePreference)));
}

TEST(UITextHudAnimator, AQueueAskedForWhileOneRunsWaitsItsTurnAndRaisesItsOwnCompletion)
{
    UITextHudRig rig;
    rig.animator->SetAnimation(UITextHudRig::MakeParts({{0.15f, 0.5f}, {0.15f, 0.5f}}));
    auto second = UITextHudRig::MakeParts({{0.15f, 0.25f}});
    (*second)[0]->LocalizedText = "second queue";
    rig.animator->SetAnimation(second);
    EXPECT_EQ(rig.animator->waitingQueues(), 1u);
    EXPECT_EQ(rig.ShownTexts(), std::vector<std::string>{"part 1"});

    std::optional<double> secondShownAt;
    bool blockedThroughout = true;
    while (rig.raised.size() < 2 && rig.time < 10.0) {
        rig.Frame();
        const auto shown = rig.ShownTexts();
        if (!secondShownAt && !shown.empty() && shown[0] == "second queue") {
            secondShownAt = rig.time;
            // The first queue's texts are gone: the second starts on its own.
            EXPECT_EQ(shown.size(), 1u);
            ASSERT_EQ(rig.raised.size(), 1u);
        }
        if (rig.raised.size() < 2 && !rig.gameBlocked()) blockedThroughout = false;
    }

    ASSERT_EQ(rig.raised.size(), 2u);
    ASSERT_TRUE(secondShownAt);
    // The first queue lasts 1.3 s; the second starts after it and lasts 0.4 s.
    EXPECT_NEAR(rig.raised[0].time, 1.3, 2 * kSlack);
    EXPECT_GT(*secondShownAt, rig.raised[0].time);
    EXPECT_NEAR(rig.raised[1].time - *secondShownAt, 0.4, kSlack);
    EXPECT_EQ(rig.raised[0].target, rig.handlerId());
    EXPECT_EQ(rig.raised[1].target, rig.handlerId());
    // Blocked until the last queue ended, and not after.
    EXPECT_TRUE(blockedThroughout);
    EXPECT_FALSE(rig.gameBlocked());
    EXPECT_EQ(rig.animator->waitingQueues(), 0u);
}

TEST(UITextHudAnimator, StartRegistersItselfWithoutOwnershipAndMakesAnUnsavedHandler)
{
    UITextHudRig rig;
    ServicesContext& services = *rig.world.contexts.services;
    ASSERT_TRUE(services.hasUITextHudAnimator());
    EXPECT_EQ(services.uITextHudAnimator().Value.get(), static_cast<::UITextHudAnimator*>(rig.animator));
    EXPECT_EQ(services.uITextHudAnimator().Value.use_count(), 0);
    ASSERT_TRUE(services.hasScreenBlockerServices());
    EXPECT_EQ(services.screenBlockerServices().Value.get(), static_cast<::IScreenBlocker*>(rig.animator));

    GameEntity* handler = rig.animator->CompleteEventHandler;
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->hasUnsavableId());
    EXPECT_FALSE(handler->isSavableEntity());
    ASSERT_NE(rig.animator->SortedTextsContainer, nullptr);
    EXPECT_EQ(&rig.animator->SortedTextsContainer->transform(), rig.animator->layoutGroup);
    ASSERT_NE(rig.animator->ZoomFrameContainer, nullptr);
    EXPECT_EQ(&rig.animator->ZoomFrameContainer->transform(), rig.animator->zoomFramePlace);

    rig.animator->OnDestroy();
    EXPECT_FALSE(services.hasUITextHudAnimator());
    EXPECT_FALSE(services.hasScreenBlockerServices());
}

TEST(UITextHudAnimator, TheBlackBackgroundIsShownAndHiddenOnRequest)
{
    UITextHudRig rig;
    auto& background = rig.animator->blackBackground->sceneObject();
    EXPECT_FALSE(background.activeSelf());
    rig.animator->SetActiveBlackBackground(true);
    EXPECT_TRUE(background.activeSelf());
    rig.animator->SetActiveBlackBackground(false);
    EXPECT_FALSE(background.activeSelf());
    rig.animator->blackBackground = nullptr;
    rig.animator->SetActiveBlackBackground(true); // nothing to show: no failure
}

// --- The screen blocker ---------------------------------------------------------------

class UITextHudBlockerTest : public ::testing::Test {
protected:
    GameEntity& Blocking()
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.isScreenBlock(true);
        return entity;
    }
    bool shown() { return rig.blocker().shown(); }

    UITextHudRig rig;
    Systems::UISystems::ScreenBlockersListenerSystem listener{rig.world.contexts, rig.animator};
};

TEST_F(UITextHudBlockerTest, StaysShownUntilEveryRequesterHasLetGo)
{
    EXPECT_FALSE(shown());
    GameEntity& first = Blocking();
    GameEntity& second = Blocking();
    EXPECT_EQ(rig.animator->requesterCount(), 2u);
    EXPECT_TRUE(shown());
    // Shown, it stands for an entity of its own, bound to its view controller.
    ASSERT_NE(rig.blocker().Entity(), nullptr);
    EXPECT_TRUE(rig.blocker().Entity()->hasView());
    EXPECT_EQ(rig.blocker().GetViewController(), rig.blocker().Entity()->view().Value.get());

    first.isScreenBlock(false);
    EXPECT_TRUE(shown());
    second.isScreenBlock(false);
    EXPECT_FALSE(shown());
    EXPECT_EQ(rig.blocker().Entity(), nullptr);
    EXPECT_EQ(rig.animator->requesterCount(), 0u);
}

TEST_F(UITextHudBlockerTest, ARequesterAddedTwiceNeedsOneRemoval)
{
    GameEntity& entity = Blocking();
    rig.animator->AddUIBlockRequester(entity);
    EXPECT_EQ(rig.animator->requesterCount(), 1u);
    rig.animator->RemoveUIBlockRequester(entity);
    EXPECT_FALSE(shown());
    // Removing one that is not there changes nothing.
    rig.animator->RemoveUIBlockRequester(entity);
    EXPECT_EQ(rig.animator->requesterCount(), 0u);
}

TEST_F(UITextHudBlockerTest, ADestroyedRequesterLetsGo)
{
    GameEntity& entity = Blocking();
    EXPECT_TRUE(shown());
    entity.Destroy();
    EXPECT_FALSE(shown());
    EXPECT_EQ(rig.animator->requesterCount(), 0u);
}

TEST_F(UITextHudBlockerTest, GameBlockedAloneShowsIt)
{
    rig.uiRoot().isGameBlocked(true);
    // The GameBlocked listeners hear of it in the custom event systems.
    EXPECT_FALSE(shown());
    rig.Frame();
    EXPECT_TRUE(shown());
    EXPECT_NE(rig.blocker().Entity(), nullptr);

    // A requester coming and going meanwhile does not hide it.
    GameEntity& entity = Blocking();
    entity.isScreenBlock(false);
    EXPECT_TRUE(shown());

    rig.uiRoot().isGameBlocked(false);
    rig.Frame();
    EXPECT_FALSE(shown());
    EXPECT_EQ(rig.blocker().Entity(), nullptr);
}

TEST_F(UITextHudBlockerTest, ARunningQueueShowsItUntilItEnds)
{
    rig.animator->SetAnimation(UITextHudRig::MakeParts({{0.15f, 0.2f}}));
    rig.Frame();
    EXPECT_TRUE(shown());
    for (int frame = 0; frame < 100 && rig.animator->running(); ++frame) rig.Frame();
    ASSERT_FALSE(rig.animator->running());
    rig.Frame();
    EXPECT_FALSE(shown());
}

TEST(UITextHudBlocker, AnEntityFlaggedScreenBlockRestoredFromTheSaveRequestsIt)
{
    UITextHudRig saved;
    Services::SaveLoadService::SaveLoadService service;
    {
        GameEntity& entity = saved.world.contexts.game->CreateEntity();
        entity.isScreenBlock(true);
        entity.isSavableEntity(true);
        service.SaveState(saved.world.contexts, "MainState");
        service.WaitUntilWritten();
    }

    // A fresh run over the same data folder: the listener is built before the load.
    Contexts restored;
    restored.services->ReplaceIdentifier(saved.world.identifiers, nullptr);
    Platform::Engine::Scene scene{1, "Game"};
    UITextHudAnimator& animator = Services::UITextHud::BuildTextHud(scene, restored, saved.pool, saved.templates);
    Systems::UISystems::ScreenBlockersListenerSystem listener(restored, &animator);
    EXPECT_FALSE(animator.blockerObj->shown());
    service.LoadState(restored, "MainState");
    EXPECT_EQ(animator.requesterCount(), 1u);
    EXPECT_TRUE(animator.blockerObj->shown());
    // The animator starts after the load, and keeps the request.
    animator.Start();
    EXPECT_TRUE(animator.blockerObj->shown());
}

// --- A queue cut short, and the blocks kept apart ------------------------------------

// What the executor does with a pass's game events once the pass has run.
void DestroyGameEvents(UITextHudRig& rig)
{
    for (GameEntity* event : rig.world.contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
        event->Destroy();
}

TEST(UITextHudAnimator, ARunningQueueIsMarkedOnTheUIRootUntilTheStoryHasHadItsCompletion)
{
    UITextHudRig rig;
    auto& preferences = rig.world.engine().preferences();
    const auto written = [&preferences] {
        std::error_code error;
        return std::filesystem::last_write_time(preferences.file(), error);
    };
    const auto before = written();
    rig.animator->SetAnimation(UITextHudRig::MakeParts({{0.15f, 0.1f}}));
    EXPECT_TRUE(rig.uiRoot().isTextHudQueueRunning());

    for (int frame = 0; frame < 100 && rig.animator->running(); ++frame) rig.Frame();
    // The mark is saved with the game: the preferences are neither changed nor written.
    EXPECT_FALSE(preferences.HasKey(std::string(UITextHudAnimator::LegacyRunningQueuePreference)));
    EXPECT_EQ(written(), before);
    ASSERT_EQ(rig.raised.size(), 1u);
    EXPECT_FALSE(rig.gameBlocked());
    // A state saved before the completion is heard must still bring it to the next start.
    EXPECT_TRUE(rig.uiRoot().isTextHudQueueRunning());
    DestroyGameEvents(rig);
    EXPECT_FALSE(rig.uiRoot().isTextHudQueueRunning());
}

TEST(UITextHudAnimator, TheNextStartRaisesTheCompletionOfAQueueCutShortAndSaysSo)
{
    // The mark as the save restores it, and as earlier builds left it in the preferences.
    for (const bool inPreferences : {false, true}) {
        SCOPED_TRACE(inPreferences ? "marked in the preferences" : "marked on the uI root");
        UITextHudRig rig(false);
        const std::string key(UITextHudAnimator::LegacyRunningQueuePreference);
        rig.world.contexts.uI->isUIRoot(true);
        rig.uiRoot().isGameBlocked(true);
        if (inPreferences)
            rig.world.engine().preferences().SetInt(key, 1);
        else
            rig.uiRoot().isTextHudQueueRunning(true);

        rig.Start();
        EXPECT_TRUE(
            Logged(rig.world, "A text HUD queue was cut short when the game last ended: its completion is raised again."));
        EXPECT_FALSE(rig.world.engine().preferences().HasKey(key));
        EXPECT_TRUE(rig.gameBlocked()) << "blocked until the completion is raised";
        EXPECT_TRUE(rig.raised.empty());

        rig.Frame();
        ASSERT_EQ(rig.raised.size(), 1u);
        EXPECT_EQ(rig.raised[0].type, ::GameLogicEvent::HudAnimationActionComplete);
        EXPECT_EQ(rig.raised[0].target, rig.handlerId());
        EXPECT_FALSE(rig.gameBlocked());
        rig.Frame();
        EXPECT_FALSE(rig.blocker().shown());
        DestroyGameEvents(rig);
        EXPECT_FALSE(rig.uiRoot().isTextHudQueueRunning());
        for (int frame = 0; frame < 10; ++frame) rig.Frame();
        EXPECT_EQ(rig.raised.size(), 1u);
    }
}

TEST(UITextHudAnimator, TheStoryBlockAndAQueueBlockLetGoApart)
{
    UITextHudRig rig;
    UIEntity& root = rig.uiRoot();
    const auto runQueue = [&rig] {
        rig.animator->SetAnimation(UITextHudRig::MakeParts({{0.15f, 0.1f}}));
        EXPECT_TRUE(rig.gameBlocked());
        for (int frame = 0; frame < 100 && rig.animator->running(); ++frame) rig.Frame();
    };

    // A queue ends while the story blocks the game: the story's block stands.
    Services::UITextHud::GameBlocks::SetStoryBlock(root, true);
    runQueue();
    EXPECT_TRUE(rig.gameBlocked());
    Services::UITextHud::GameBlocks::SetStoryBlock(root, false);
    EXPECT_FALSE(rig.gameBlocked());

    // The story lifts its block while a queue shows: the queue's block stands.
    rig.animator->SetAnimation(UITextHudRig::MakeParts({{0.15f, 0.5f}}));
    Services::UITextHud::GameBlocks::SetStoryBlock(root, true);
    Services::UITextHud::GameBlocks::SetStoryBlock(root, false);
    EXPECT_TRUE(rig.gameBlocked());
    for (int frame = 0; frame < 100 && rig.animator->running(); ++frame) rig.Frame();
    EXPECT_FALSE(rig.gameBlocked());
}

TEST(UITextHudAnimator, TheNextStartKeepsTheStorysBlockAndLiftsOneNothingHolds)
{
    struct Case {
        const char* what;
        bool storyBlock;
        bool queueMark;
        bool blockedAfterTheCompletion;
    };
    for (const Case& c : {Case{"the story's block", true, false, true},
                          Case{"the story's block and a queue cut short", true, true, true},
                          Case{"a view's block of the last run", false, false, false}}) {
        SCOPED_TRACE(c.what);
        UITextHudRig rig(false);
        rig.world.contexts.uI->isUIRoot(true);
        rig.uiRoot().isGameBlocked(true);
        rig.uiRoot().isStoryGameBlocked(c.storyBlock);
        rig.uiRoot().isTextHudQueueRunning(c.queueMark);
        rig.Start();
        rig.Frame();
        EXPECT_EQ(rig.raised.size(), c.queueMark ? 1u : 0u);
        EXPECT_EQ(rig.gameBlocked(), c.blockedAfterTheCompletion);
        // The blocker takes the state it finds.
        EXPECT_EQ(rig.blocker().shown(), c.blockedAfterTheCompletion);
    }
}

} // namespace
} // namespace Vorek::Testing
