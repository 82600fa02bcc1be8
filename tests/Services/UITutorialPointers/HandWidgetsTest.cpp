/*
 * Makes tutorial pointer entities in a rig world, runs frames, and checks which clips their hand
 * widgets show and how those clips behave. A test gets its entity from the rig's Pointer, which
 * already runs one frame, and then reads the widget out of the entity's pool object. Component
 * changes reach the widget through the event systems of a frame, so a frame stands between each
 * change and the checks on it. Waits are counted in the widget's own update, which runs when the
 * widget is passed to that frame. The table-driven tests build a new rig for each row, while the
 * others share the fixture's.
 */
#include "Services/UITutorialPointers/PointerWidgetsRig.h"

#include "Services/UITutorialPointers/ClipHandWidget.h"
#include "Services/UITutorialPointers/ReplayingHandWidget.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Vorek::Services::UITutorialPointers {
namespace {

using Platform::Clips::ClipController;
using Platform::Engine::Color;
using Testing::PointerWidgetsRig;

// The colour the rig gives a new pointer, and so the tint expected of a clip that ignores later
// colour changes.
const Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// GoogleTest builds a new fixture object for each test, so no widget or pool content carries over
// from one test to the next.
class PointerWidgets : public ::testing::Test {
protected:
    PointerWidgetsRig rig;
};

// One row of the table: type, speed and direction are the input, the fields after them the
// expected result.
struct WidgetCase {
    std::string label;
    ::PointerType type;
    ::ReactionSpeedType speed;
    ::SwipeDirection direction;
    // The clip shown; empty for none.
    std::string clip;
    // The play rate of that clip.
    float rate;
    // The wait before the clip plays again after its end; none when it plays once.
    std::optional<float> replay;
    // Whether the clip's tint follows the entity's colour. Not read for rows without a clip.
    bool takesColour;
};

// Speed acts in two ways here. Multitap has one clip whose rate changes (0.5 slow, 1.15 fast),
// while rub and swipe pick another clip and keep the rate at 1. Pull ignores speed and folds four
// directions into two clips: left and up give PullUp, right and down give PullDown.
const WidgetCase WidgetCases[] = {
    {"tap", ::PointerType::TapGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::None, "Tap", 1.0f, {}, false},
    {"zoom in", ::PointerType::ZoomIn, ::ReactionSpeedType::Slow, ::SwipeDirection::None, "ZoomIn", 1.0f, {}, false},
    {"multitap slow", ::PointerType::MultitapGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::None, "Multitap",
     0.5f, {}, false},
    {"multitap fast", ::PointerType::MultitapGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::None, "Multitap",
     1.15f, {}, false},
    {"multitap none", ::PointerType::MultitapGesture, ::ReactionSpeedType::None, ::SwipeDirection::None, "Multitap",
     1.0f, {}, false},
    {"zoom", ::PointerType::ZoomGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::None, "", 1.0f, {}, false},
    {"pull right", ::PointerType::PullGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Right, "PullDown", 1.0f,
     {}, true},
    {"pull left", ::PointerType::PullGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Left, "PullUp", 1.0f, {},
     true},
    {"pull up", ::PointerType::PullGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Up, "PullUp", 1.0f, {}, true},
    {"pull down", ::PointerType::PullGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Down, "PullDown", 1.0f, {},
     true},
    {"rub slow", ::PointerType::RubGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::None, "RubSlow", 1.0f, 1.0f,
     false},
    {"rub fast", ::PointerType::RubGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::None, "RubFast", 1.0f, 1.0f,
     false},
    {"rub none", ::PointerType::RubGesture, ::ReactionSpeedType::None, ::SwipeDirection::None, "Rub", 1.0f, 1.0f,
     false},
    {"swipe left slow", ::PointerType::SwipeGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Left, "LeftSlow",
     1.0f, 0.8f, false},
    {"swipe left fast", ::PointerType::SwipeGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::Left, "LeftFast",
     1.0f, 0.5f, false},
    {"swipe left none", ::PointerType::SwipeGesture, ::ReactionSpeedType::None, ::SwipeDirection::Left, "LeftNone",
     1.0f, {}, false},
    {"swipe left any", ::PointerType::SwipeGesture, ::ReactionSpeedType::Any, ::SwipeDirection::Left, "LeftNone",
     1.0f, {}, false},
    {"swipe right fast", ::PointerType::SwipeGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::Right, "RightFast",
     1.0f, 0.5f, false},
    {"swipe up slow", ::PointerType::SwipeGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Up, "UpSlow", 1.0f,
     0.8f, false},
    {"swipe down fast", ::PointerType::SwipeGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::Down, "DownFast",
     1.0f, 0.5f, false},
    // No clip for the speed, or no direction yet: nothing shows and nothing replays.
    {"swipe up fast", ::PointerType::SwipeGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::Up, "", 1.0f, {},
     false},
    {"swipe without direction", ::PointerType::SwipeGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::None, "",
     1.0f, {}, false},
    {"rub any", ::PointerType::RubGesture, ::ReactionSpeedType::Any, ::SwipeDirection::None, "", 1.0f, {}, false},
};

TEST_F(PointerWidgets, EachKindAndSpeedShowsItsClipWithItsRateReplayAndColour)
{
    for (const WidgetCase& c : WidgetCases) {
        SCOPED_TRACE(c.label);
        // A new rig for each row, since a pooled widget can carry state such as its play rate into
        // its next use.
        PointerWidgetsRig fresh;
        GameEntity& entity = fresh.Pointer(c.type, c.speed, c.direction);
        TutorialPointerView* widget = PointerWidgetsRig::WidgetOf(entity);
        // A failed ASSERT leaves the whole test function, so the rows after this one are not run
        // either.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->Type(), c.type);
        // Loading the view uses up the flag; it stays set only while no widget could be made.
        EXPECT_FALSE(entity.isInNeedView());
        EXPECT_TRUE(widget->sceneObject().activeSelf());
        // Comparing the whole list also proves that no second clip is running beside the expected
        // one.
        const std::vector<std::string> expected = c.clip.empty() ? std::vector<std::string>{} : std::vector{c.clip};
        EXPECT_EQ(PointerWidgetsRig::Playing(*widget), expected);

        // Only the pull hint takes the entity's colour.
        entity.ReplaceColor(Red);
        // A frame of zero seconds delivers the colour without moving any wait forward.
        fresh.Frame();
        if (c.clip.empty()) {
            // Null for a widget that is not of the replaying kind; the check on the wait is then
            // skipped.
            auto* replaying = dynamic_cast<ReplayingHandWidget*>(widget);
            // Thirty frames of 0.1 s make 3 s, well past the longest wait in the table (1 s), so a
            // replay that was wrongly started would show by now.
            for (int i = 0; i < 30; ++i) fresh.Frame(0.1f, widget);
            if (replaying != nullptr) {
                EXPECT_FALSE(replaying->isDelaying());
            }
            EXPECT_TRUE(PointerWidgetsRig::Playing(*widget).empty());
            continue;
        }
        ClipController& clip = PointerWidgetsRig::ClipNamed(*widget, c.clip);
        EXPECT_EQ(clip.clip->tint, c.takesColour ? Red : White);
        EXPECT_FLOAT_EQ(clip.rateScale, c.rate);

        // The end of the clip is what starts the wait, so the times below count from here.
        clip.RunToEnd();
        if (!c.replay) {
            for (int i = 0; i < 30; ++i) fresh.Frame(0.1f, widget);
            // A looped one-clip hint never ends; a swipe without a replay stays stopped.
            if (clip.loopMode == Platform::Clips::LoopMode::Once) {
                EXPECT_FALSE(clip.isPlaying());
            }
            continue;
        }
        EXPECT_FALSE(clip.sceneObject().activeSelf()) << "the clip vanishes during the wait";
        // Stops 0.1 s short of the wait, and the next frame goes 0.05 s beyond it. For a wait of
        // 0.8 s the widget has counted 0.7 s here and 0.85 s after the next frame. The margins
        // keep float rounding from deciding the result.
        fresh.Frame(*c.replay - 0.1f, widget);
        EXPECT_FALSE(clip.isPlaying());
        fresh.Frame(0.15f, widget);
        EXPECT_TRUE(clip.isPlaying()) << "replayed after " << *c.replay << " s";
        EXPECT_TRUE(clip.sceneObject().activeSelf());
        EXPECT_EQ(clip.currentFrame(), 0);

        // And again after the next end.
        clip.RunToEnd();
        // One frame longer than the whole wait is enough, which shows that the wait is set up anew
        // at each end and not just once.
        fresh.Frame(*c.replay + 0.05f, widget);
        EXPECT_TRUE(clip.isPlaying());
    }
}

TEST_F(PointerWidgets, AMultitapHintKeepsItsRateForSpeedNoneAndAcrossPooling)
{
    GameEntity& entity = rig.Pointer(::PointerType::MultitapGesture, ::ReactionSpeedType::Fast);
    auto* widget = PointerWidgetsRig::WidgetOf<MultitapHandWidget>(entity);
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->swfClipController->rateScale, 1.15f);
    entity.ReplaceTutorialPointer(true, ::PointerType::MultitapGesture, ::ReactionSpeedType::Slow);
    rig.Frame();
    // The rate is set, not multiplied: slow after fast gives 0.5, not 1.15 * 0.5 = 0.575.
    EXPECT_FLOAT_EQ(widget->swfClipController->rateScale, 0.5f);
    entity.ReplaceTutorialPointer(true, ::PointerType::MultitapGesture, ::ReactionSpeedType::None);
    rig.Frame();
    EXPECT_FLOAT_EQ(widget->swfClipController->rateScale, 0.5f);

    // The pooled widget reused for a pointer without a speed keeps the rate it had.
    entity.isDestructed(true);
    // The destroyed pointer's widget goes back to the pool during this frame, so it has to run
    // before the next pointer is made.
    rig.Frame();
    GameEntity& next = rig.Pointer(::PointerType::MultitapGesture, ::ReactionSpeedType::None);
    // The same address proves that the widget came from the pool; with a new widget the rate check
    // below would say nothing about reuse.
    EXPECT_EQ(PointerWidgetsRig::WidgetOf<MultitapHandWidget>(next), widget);
    EXPECT_FLOAT_EQ(widget->swfClipController->rateScale, 0.5f);
}

TEST_F(PointerWidgets, AnInactivePointerHidesItsWidgetAndAnActiveOneShowsItAgain)
{
    GameEntity& entity = rig.Pointer(::PointerType::TapGesture, ::ReactionSpeedType::None);
    TutorialPointerView* widget = PointerWidgetsRig::WidgetOf(entity);
    ASSERT_NE(widget, nullptr);
    ClipController& clip = PointerWidgetsRig::ClipNamed(*widget, "Tap");
    // Moves the clip off its first frame, so that finding frame 0 after the hiding proves a
    // rewind.
    clip.StepFrames(2);

    entity.ReplaceTutorialPointer(false, ::PointerType::TapGesture, ::ReactionSpeedType::None);
    rig.Frame();
    EXPECT_FALSE(widget->sceneObject().activeSelf());
    EXPECT_FALSE(clip.sceneObject().activeSelf());
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 0);

    entity.ReplaceTutorialPointer(true, ::PointerType::TapGesture, ::ReactionSpeedType::None);
    rig.Frame();
    EXPECT_TRUE(widget->sceneObject().activeSelf());
    EXPECT_EQ(PointerWidgetsRig::Playing(*widget), std::vector<std::string>{"Tap"});
}

TEST_F(PointerWidgets, HidingASwipeOrRubHintDuringItsWaitCancelsTheReplay)
{
    struct Case {
        ::PointerType type;
        ::ReactionSpeedType speed;
        ::SwipeDirection direction;
        std::string clip;
    };
    for (const Case& c : {Case{::PointerType::SwipeGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Left,
                               "LeftSlow"},
                          Case{::PointerType::RubGesture, ::ReactionSpeedType::Fast, ::SwipeDirection::None,
                               "RubFast"}}) {
        SCOPED_TRACE(c.clip);
        PointerWidgetsRig fresh;
        GameEntity& entity = fresh.Pointer(c.type, c.speed, c.direction);
        // The typed lookup gives null if the widget is not a ReplayingHandWidget, so the assertion
        // below checks the kind as well.
        auto* widget = PointerWidgetsRig::WidgetOf<ReplayingHandWidget>(entity);
        ASSERT_NE(widget, nullptr);
        ClipController& clip = PointerWidgetsRig::ClipNamed(*widget, c.clip);
        clip.RunToEnd();
        // 0.3 s is shorter than both waits (0.8 s for the slow swipe, 1 s for the rub), so the
        // widget is caught in the middle of its wait.
        fresh.Frame(0.3f, widget);
        ASSERT_TRUE(widget->isDelaying());

        // Only the pointer component is replaced. The swipe direction is a component of its own
        // and stays, so showing the hint again finds the same clip.
        entity.ReplaceTutorialPointer(false, c.type, c.speed);
        // With zero seconds the wait cannot simply run out, so only the hiding can have ended it.
        fresh.Frame(0.0f, widget);
        EXPECT_FALSE(widget->isDelaying());
        EXPECT_FALSE(widget->sceneObject().activeSelf());
        // Shown again, it starts from the first frame and the old wait never fires.
        entity.ReplaceTutorialPointer(true, c.type, c.speed);
        fresh.Frame(0.0f, widget);
        EXPECT_EQ(PointerWidgetsRig::Playing(*widget), std::vector<std::string>{c.clip});
        EXPECT_EQ(clip.currentFrame(), 0);
        EXPECT_FALSE(widget->isDelaying()) << "a restart is not an end that asks for a replay";
        // Away from frame 0 a restart becomes visible, as it would set the frame back to 0.
        clip.StepFrames(1);
        // The old waits had 0.5 s (swipe) and 0.7 s (rub) left, so one second would have fired
        // either. The rig's frames do not step the clip itself, which is why it stays at exactly
        // frame 1.
        fresh.Frame(1.0f, widget);
        EXPECT_EQ(clip.currentFrame(), 1) << "no replay restarted the clip";
    }
}

TEST_F(PointerWidgets, APointerWithoutInNeedViewGetsNoWidgetUntilItIsAdded)
{
    // The last argument leaves InNeedView off; the entity otherwise has the same components as any
    // rub pointer.
    GameEntity& entity =
        rig.Pointer(::PointerType::RubGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::None, false);
    rig.Frame();
    EXPECT_FALSE(entity.hasPoolObjectSample());
    EXPECT_FALSE(entity.hasView());

    entity.isInNeedView(true);
    rig.Frame();
    ASSERT_NE(PointerWidgetsRig::WidgetOf(entity), nullptr);
    EXPECT_TRUE(entity.hasView());
    EXPECT_FALSE(entity.isInNeedView());
    EXPECT_EQ(PointerWidgetsRig::Playing(*PointerWidgetsRig::WidgetOf(entity)), std::vector<std::string>{"RubSlow"});
}

TEST_F(PointerWidgets, AKindWithoutATemplateIsLoggedAndLeftAsItIs)
{
    // The rig's views configuration has no entry for ShakeGesture. Pointer runs the frame itself,
    // so the error is already in the log when it returns.
    GameEntity& entity = rig.Pointer(::PointerType::ShakeGesture, ::ReactionSpeedType::None);
    EXPECT_TRUE(rig.world.log().Contains("Can't find pointer view: ShakeGesture", Platform::Engine::LogLevel::Error));
    EXPECT_FALSE(entity.hasPoolObjectSample());
    EXPECT_FALSE(entity.hasView());
    // The flag survives the failure, so its mere presence must not trigger another try, or the
    // error would be logged in each frame.
    EXPECT_TRUE(entity.isInNeedView());
    EXPECT_TRUE(entity.hasTutorialPointer());

    // Tried again only when InNeedView or TutorialPointer is added again.
    rig.world.log().Clear();
    rig.Frame();
    EXPECT_TRUE(rig.world.log().records().empty());
    // The flag is still set from the first try, so it has to go off before it can count as added
    // again.
    entity.isInNeedView(false);
    entity.isInNeedView(true);
    rig.Frame();
    EXPECT_TRUE(rig.world.log().Contains("Can't find pointer view: ShakeGesture", Platform::Engine::LogLevel::Error));
}

TEST_F(PointerWidgets, TheOrderInLayerReachesTheClips)
{
    // This pull shows PullUp and the swipe below LeftSlow, but the checks read PullDown and
    // DownFast: the order must also reach the clips that are not on show.
    GameEntity& pull = rig.Pointer(::PointerType::PullGesture, ::ReactionSpeedType::None, ::SwipeDirection::Up);
    GameEntity& swipe = rig.Pointer(::PointerType::SwipeGesture, ::ReactionSpeedType::Slow, ::SwipeDirection::Left);
    GameEntity& zoom = rig.Pointer(::PointerType::ZoomGesture, ::ReactionSpeedType::None);
    for (GameEntity* entity : {&pull, &swipe, &zoom}) entity->ReplaceOrderInLayer(2548, 0);
    rig.Frame();
    auto* pullWidget = PointerWidgetsRig::WidgetOf(pull);
    auto* swipeWidget = PointerWidgetsRig::WidgetOf(swipe);
    EXPECT_EQ(pullWidget->OrderInLayer(), 2548);
    EXPECT_EQ(PointerWidgetsRig::ClipNamed(*pullWidget, "PullDown").clip->sortingOrder, 2548);
    EXPECT_EQ(swipeWidget->OrderInLayer(), 2548);
    EXPECT_EQ(PointerWidgetsRig::ClipNamed(*swipeWidget, "DownFast").clip->sortingOrder, 2548);
    // The zoom template names no clip, so the widget's own value is all there is to check.
    EXPECT_EQ(PointerWidgetsRig::WidgetOf(zoom)->OrderInLayer(), 2548);
}

} // namespace
} // namespace Vorek::Services::UITutorialPointers
