// The text HUD in the running game: the scene's animator serves the story, a block the
// story set survives a restart, and a queue cut short by the end of the game completes
// at the next start without taking the story's block with it.

#include "GameApplication.h"
#include "support/SampleGame.h"

#include "Contexts/Contexts.h"
#include "EcsController.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/DateTime.h"
#include "Services/UITextHud/GameBlocker.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/UIText.h"
#include "Systems/LogicSystems/Actions/SetGameBlockedActionSystem.h"
#include "UI/UIEntity.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Services::UITextHud::UITextHudAnimator;
constexpr float kFrame = 1.0f / 60.0f;

// Frames until the game scene has run its first frame.
UITextHudAnimator& StartGame(GameApplication& app)
{
    // The controller is tested for null before its systems are asked for. The loop gives up after
    // 200 frames, and the frame after it runs with the systems in place.
    for (int frame = 0; frame < 200 && (app.controller() == nullptr || app.controller()->systems() == nullptr); ++frame)
        app.Frame(kFrame);
    app.Frame(kFrame);
    ServicesContext& services = *app.contexts().services;
    // Throws because ASSERT macros work only in functions returning void; GoogleTest reports the
    // exception as a failure of the test.
    if (!services.hasUITextHudAnimator()) throw std::logic_error("the game has no text HUD animator");
    // The services keep the animator, so the returned reference is good only while the application
    // lives.
    auto* animator = dynamic_cast<UITextHudAnimator*>(services.uITextHudAnimator().Value.get());
    if (animator == nullptr) throw std::logic_error("the text HUD animator is not the scene's");
    return *animator;
}

bool Logged(GameApplication& app, std::string_view text)
{
    // Compares the whole record, not a part of it, so callers must give the message in full, to
    // the last full stop.
    const auto& records = app.engine().log().records();
    return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.text == text; });
}

// The story's SetGameBlockedAction, as its command runs.
void SetStoryBlock(Contexts& contexts, bool blocked)
{
    // Builds the command by hand and runs the system once, outside the game's own frames, so the
    // block is set before this returns. Destroying the command afterwards keeps the game's next
    // frame from finding it and running it again.
    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    command.ExecuteReactionActions(true);
    command.AddSetGameBlockedAction(blocked);
    Systems::LogicSystems::SetGameBlockedActionSystem(contexts).Execute();
    command.Destroy();
}

// The folder belongs to the fixture and not to a game, so a test can start two games on it, one
// after the other.
class TextHudGameTest : public ::testing::Test {
protected:
    ~TextHudGameTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-hud-game");
};

TEST_F(TextHudGameTest, TheSceneAnimatorIsTheScreenBlockerAndPlaysAQueueToItsCompletion)
{
    GameApplication app(SampleGameOptions(folder));
    UITextHudAnimator& hud = StartGame(app);
    Contexts& contexts = app.contexts();
    ASSERT_TRUE(contexts.services->hasScreenBlockerServices());
    // The cast turns the animator into the interface's pointer before comparing, so this checks
    // that one object serves as both the animator and the screen blocker.
    EXPECT_EQ(contexts.services->screenBlockerServices().Value.get(), static_cast<::IScreenBlocker*>(&hud));
    ASSERT_NE(hud.uiTextSample, nullptr);
    ASSERT_NE(hud.blockerObj, nullptr);

    auto parts = std::make_shared<::UITextHudAnimator::Parts>();
    auto part = std::make_shared<::UITextHudAnimationPartInfo>();
    part->LocalizedText = "Hello";
    // At 60 frames a second 0.2 seconds are 12 frames, far below the 120 allowed to the loop that
    // waits for the queue.
    part->TimeDelay = 0.2f;
    parts->push_back(part);
    hud.SetAnimation(parts);
    app.Frame(kFrame);
    EXPECT_TRUE(contexts.uI->uIRootEntity()->isGameBlocked());
    EXPECT_TRUE(hud.blockerObj->shown());
    ASSERT_EQ(hud.texts.size(), 1u);
    EXPECT_EQ(hud.texts[0]->transform().parent(), hud.layoutGroup);

    for (int frame = 0; frame < 120 && hud.running(); ++frame) app.Frame(kFrame);
    EXPECT_FALSE(hud.running());
    // The queue has stopped by now; the block and the blocker object are checked only after one
    // more frame.
    app.Frame(kFrame);
    EXPECT_FALSE(contexts.uI->uIRootEntity()->isGameBlocked());
    EXPECT_FALSE(hud.blockerObj->shown());
}

TEST_F(TextHudGameTest, ABlockTheStorySetIsSavedAndKeptByTheNextStart)
{
    {
        // The inner scope destroys the first game before the second opens the same folder, so the
        // two never use it together.
        GameApplication first(SampleGameOptions(folder));
        UITextHudAnimator& hud = StartGame(first);
        Contexts& contexts = first.contexts();
        EXPECT_FALSE(contexts.uI->uIRootEntity()->isGameBlocked());
        SetStoryBlock(contexts, true);
        first.Frame(kFrame);
        EXPECT_TRUE(hud.blockerObj->shown());
        // Quit comes while the block still stands, so the second game has to find it in what the
        // first left in the folder.
        first.Quit();
    }

    GameApplication second(SampleGameOptions(folder));
    UITextHudAnimator& hud = StartGame(second);
    ASSERT_NE(second.contexts().uI->uIRootEntity(), nullptr);
    EXPECT_TRUE(second.contexts().uI->uIRootEntity()->isGameBlocked());
    EXPECT_TRUE(hud.blockerObj->shown());
    // No queue ran in the first game, so the block found at the start must not be taken for one
    // that a queue left behind.
    EXPECT_FALSE(Logged(second, "A text HUD queue was cut short when the game last ended: its completion is raised "
                                "again."));
}

TEST_F(TextHudGameTest, AQueueCutShortByTheEndOfTheGameCompletesAtTheNextStartAndTheStorysBlockStands)
{
    // Both rounds cut a queue short; only the second also has the story's block, so the
    // expectations below can use storyBlock as the expected value.
    for (const bool storyBlock : {false, true}) {
        SCOPED_TRACE(storyBlock ? "with the story's block" : "alone");
        // Clears what the round before saved; otherwise the second round would start from the
        // first one's game and not a fresh one.
        fs::remove_all(folder);
        {
            GameApplication first(SampleGameOptions(folder));
            UITextHudAnimator& hud = StartGame(first);
            // Set before the queue starts, so at Quit the game is blocked for two reasons and the
            // next start has to drop only the queue's.
            if (storyBlock) SetStoryBlock(first.contexts(), true);
            auto parts = std::make_shared<::UITextHudAnimator::Parts>();
            auto part = std::make_shared<::UITextHudAnimationPartInfo>();
            part->LocalizedText = "A long one";
            // A minute is far longer than the single frame played before Quit, so the queue is
            // certain to be cut short.
            part->TimeDelay = 60.0f;
            parts->push_back(part);
            hud.SetAnimation(parts);
            first.Frame(kFrame);
            EXPECT_TRUE(hud.running());
            first.Quit();
        }

        GameApplication second(SampleGameOptions(folder));
        UITextHudAnimator& hud = StartGame(second);
        EXPECT_TRUE(Logged(second, "A text HUD queue was cut short when the game last ended: its completion is "
                                   "raised again."));
        UIEntity& root = *second.contexts().uI->uIRootEntity();
        // The message is logged by the time StartGame returns, but the running flag and the
        // blocker are checked after this further frame.
        second.Frame(kFrame);
        EXPECT_FALSE(root.isTextHudQueueRunning()) << "the executor's pass had the completion";
        // Alone, the completion must leave the game unblocked; with the story's block it must stay
        // blocked, although the queue is over.
        EXPECT_EQ(root.isGameBlocked(), storyBlock);
        EXPECT_EQ(hud.blockerObj->shown(), storyBlock);
        if (!storyBlock) continue;
        // Lifting the story's block must free the game within one frame, which shows that nothing
        // from the cut queue was still holding it.
        SetStoryBlock(second.contexts(), false);
        second.Frame(kFrame);
        EXPECT_FALSE(root.isGameBlocked());
        EXPECT_FALSE(hud.blockerObj->shown());
    }
}

} // namespace
} // namespace Vorek::Testing
