/*
 * Drives the tap, swipe and rub feedback widgets through whole frames and checks which clips play,
 * when a mark lives on and when it is destroyed. A mark is an entity; the rig binds a pooled
 * widget to it, the widget plays the clips of its speed, and the end of a play is put on the
 * entity for the logic pass to handle. Clips step last in a frame, so an end raised in one frame
 * is acted on in the next, and many tests run a further frame of zero seconds for that. The last
 * test leaves the rig's frames aside and reads broken template descriptions.
 */
#include "Services/UITutorialPointers/FeedbackWidgetsRig.h"

#include "Configs/ContentError.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Core/Json.h"
#include "Services/UITutorialPointers/FeedbackViewTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Services::UITutorialPointers {
namespace {

using Platform::Clips::ClipController;
using Platform::Engine::Color;
using Testing::FeedbackWidgetsRig;
using Names = std::vector<std::string>;

const Color Red{1.0f, 0.0f, 0.0f, 1.0f};
const Color White{1.0f, 1.0f, 1.0f, 1.0f};

class FeedbackWidgets : public ::testing::Test {
protected:
    FeedbackWidgetsRig rig;
};

// One mark to make and the clips it should start. The names are compared as a whole list, so their
// order counts and an extra playing clip fails the row.
struct SpeedCase {
    ::PointerType type;
    ::ReactionSpeedType speed;
    Names playing;
};

TEST_F(FeedbackWidgets, EachSpeedPlaysItsClipsOnceAndNoneAndAnyPlayCommon)
{
    const SpeedCase cases[] = {
        {::PointerType::TapFeedBack, ::ReactionSpeedType::None, {"Common/TapCommon"}},
        {::PointerType::TapFeedBack, ::ReactionSpeedType::Any, {"Common/TapCommon"}},
        {::PointerType::TapFeedBack, ::ReactionSpeedType::Slow, {"Slow/TapSlow"}},
        {::PointerType::TapFeedBack, ::ReactionSpeedType::Fast, {"Fast/TapFast"}},
        {::PointerType::SwipeFeedback, ::ReactionSpeedType::None, {"Common/SwipeCommon"}},
        {::PointerType::SwipeFeedback, ::ReactionSpeedType::Slow, {"Slow/SwipeSlow"}},
        {::PointerType::RubFeedback, ::ReactionSpeedType::Any, {"Common/RubCommon", "Common/RubDust"}},
        {::PointerType::RubFeedback, ::ReactionSpeedType::Fast, {"Fast/RubFast"}},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " speed " + std::to_string(static_cast<int>(c.speed)));
        GameEntity& mark = rig.Mark(c.type, c.speed);
        VorekFeedbackView* widget = FeedbackWidgetsRig::WidgetOf(mark);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->Type(), c.type);
        EXPECT_TRUE(widget->sceneObject().activeSelf());
        EXPECT_EQ(FeedbackWidgetsRig::Playing(*widget), c.playing);
        for (const std::string& name : c.playing)
            EXPECT_EQ(FeedbackWidgetsRig::ClipNamed(*widget, name).loopMode, Platform::Clips::LoopMode::Once);
        // Destroys the mark and lets a frame release its widget, so no clip of this row is left
        // playing when the next one starts.
        mark.isDestructed(true);
        rig.Frame();
    }
}

// While touched, a mark survives the end of its clip and plays it again; without a touch, the next
// end destroys it.
TEST_F(FeedbackWidgets, AMarkReplaysWhileTouchedAndIsDestroyedAtTheFirstEndAfterwards)
{
    GameEntity& mark = rig.Mark(::PointerType::TapFeedBack, ::ReactionSpeedType::None);
    auto* widget = FeedbackWidgetsRig::WidgetOf(mark);
    ASSERT_NE(widget, nullptr);
    ClipController& clip = FeedbackWidgetsRig::ClipNamed(*widget, "Common/TapCommon");
    int stops = 0;
    // Counts beside the widget's own handling. The counter is captured by reference and is local
    // to this test.
    clip.OnStop.Add([&stops](ClipController&) { ++stops; });

    // Held through three ends: each end is handed in and the clip plays again.
    for (int end = 1; end <= 3; ++end) {
        // The touch flag does not last beyond a frame, so it is set again before each one. Leaving
        // it out is what the lifted finger amounts to further down.
        mark.isTouched(true);
        // The full clip length in one step. The clip ends after this frame's logic pass, so the
        // completion is still on the entity for the checks below.
        rig.Frame(FeedbackWidgetsRig::ClipSeconds);
        ASSERT_EQ(stops, end);
        ASSERT_TRUE(mark.hasTouchFeedbackAnimationComplete());
        EXPECT_EQ(widget->completeController(), &clip);
        mark.isTouched(true);
        // A frame of zero seconds: the logic pass handles the completion and restarts the clip
        // without moving it forward.
        rig.Frame();
        ASSERT_TRUE(mark.isEnabled());
        EXPECT_FALSE(mark.hasTouchFeedbackAnimationComplete());
        EXPECT_TRUE(clip.isPlaying());
    }
    // Lifted: the running play finishes, then the mark goes and its widget is released.
    rig.Frame(FeedbackWidgetsRig::ClipSeconds / 2.0f);
    EXPECT_TRUE(clip.isPlaying());
    // The second half brings the play to 0.1 + 0.1 = 0.2 s, its full length; the zero-second frame
    // after it acts on that end.
    rig.Frame(FeedbackWidgetsRig::ClipSeconds / 2.0f);
    rig.Frame();
    EXPECT_FALSE(mark.isEnabled());
    // Three ends while held and one after lifting. Releasing the widget adds no fifth stop.
    EXPECT_EQ(stops, 4);
    EXPECT_FALSE(widget->sceneObject().activeSelf());
    // Back in the pool: the next mark of the kind takes it.
    GameEntity& next = rig.Mark(::PointerType::TapFeedBack, ::ReactionSpeedType::None);
    EXPECT_EQ(FeedbackWidgetsRig::WidgetOf(next), widget);
}

TEST_F(FeedbackWidgets, ANewSpeedRestartsWithItsClipAndDropsTheEarlierPlaysEnd)
{
    GameEntity& mark = rig.Mark(::PointerType::SwipeFeedback, ::ReactionSpeedType::None);
    auto* widget = FeedbackWidgetsRig::WidgetOf<SwipeFeedbackViewWidget>(mark);
    ASSERT_NE(widget, nullptr);
    // Stops halfway, so the common clip is still playing when the speed changes and has to be cut
    // off.
    rig.Frame(FeedbackWidgetsRig::ClipSeconds / 2.0f);
    mark.ReplaceVorekFeedbackSpeed(::ReactionSpeedType::Slow);
    rig.Frame();
    EXPECT_EQ(widget->speedType(), ::ReactionSpeedType::Slow);
    EXPECT_EQ(FeedbackWidgetsRig::Playing(*widget), Names{"Slow/SwipeSlow"});
    EXPECT_FALSE(FeedbackWidgetsRig::ClipNamed(*widget, "Common/SwipeCommon").sceneObject().activeSelf());
    // The frame that delivered the new speed had zero seconds, so the slow clip stands at its very
    // start.
    EXPECT_EQ(FeedbackWidgetsRig::ClipNamed(*widget, "Slow/SwipeSlow").time(), 0.0f);

    // The slow clip ends, and a new speed reaches the widget before the logic passes
    // handle that end: the end belongs to the play that was replaced and ends nothing.
    FeedbackWidgetsRig::ClipNamed(*widget, "Slow/SwipeSlow").RunToEnd();
    ASSERT_TRUE(mark.hasTouchFeedbackAnimationComplete());
    // Called on the widget directly because a replaced component would reach it only with the view
    // events, after the logic pass of the next frame had already taken the end.
    widget->OnVorekFeedbackSpeed(mark, ::ReactionSpeedType::Fast);
    rig.Frame();
    ASSERT_TRUE(mark.isEnabled());
    EXPECT_FALSE(mark.isDestructed());
    // The completion is gone although the mark still lives, so the stale end was dropped and
    // cannot destroy the mark later.
    EXPECT_FALSE(mark.hasTouchFeedbackAnimationComplete());
    EXPECT_EQ(FeedbackWidgetsRig::Playing(*widget), Names{"Fast/SwipeFast"});
    // The new play ends the mark in its turn.
    rig.Frame(FeedbackWidgetsRig::ClipSeconds);
    rig.Frame();
    EXPECT_FALSE(mark.isEnabled());
}

TEST_F(FeedbackWidgets, TapAndSwipeTakeTheColourRubKeepsItsOwnAndAllTakeTheOrder)
{
    GameEntity& tap = rig.Mark(::PointerType::TapFeedBack, ::ReactionSpeedType::None);
    GameEntity& rub = rig.Mark(::PointerType::RubFeedback, ::ReactionSpeedType::None);
    auto* tapWidget = FeedbackWidgetsRig::WidgetOf<TapFeedbackWidget>(tap);
    auto* rubWidget = FeedbackWidgetsRig::WidgetOf<RubFeedbackViewWidget>(rub);
    ASSERT_NE(tapWidget, nullptr);
    ASSERT_NE(rubWidget, nullptr);
    // The template's own order, until the entity's order reaches the view.
    auto* rubTemplate = dynamic_cast<RubFeedbackViewWidget*>(rig.Template(::PointerType::RubFeedback).get());
    ASSERT_NE(rubTemplate, nullptr);
    EXPECT_EQ(rubTemplate->OrderInLayer(), 3);
    EXPECT_EQ(rubTemplate->allClips.front()->clip->sortingOrder, 3);

    // Both marks get the same red, so the different tints below come from the widgets and not from
    // their entities. The two orders differ so that a mix-up between the widgets would show.
    tap.ReplaceColor(Red);
    rub.ReplaceColor(Red);
    tap.ReplaceOrderInLayer(1810, 0);
    rub.ReplaceOrderInLayer(1811, 0);
    rig.Frame();
    for (ClipController* clip : tapWidget->allClips) {
        EXPECT_EQ(clip->clip->tint, Red);
        EXPECT_EQ(clip->clip->sortingOrder, 1810);
    }
    for (ClipController* clip : rubWidget->allClips) {
        // Rub clips stay white, although their entity is red.
        EXPECT_EQ(clip->clip->tint, White);
        EXPECT_EQ(clip->clip->sortingOrder, 1811);
    }
    EXPECT_EQ(tapWidget->OrderInLayer(), 1810);
    // Two common clips, one fast and one slow. The order reached all four, including those of
    // speeds that are not playing.
    EXPECT_EQ(rubWidget->allClips.size(), 4u);
}

TEST_F(FeedbackWidgets, AWidgetReleasedInMidPlayStopsHidesAndForgetsItsClips)
{
    GameEntity& first = rig.Mark(::PointerType::RubFeedback, ::ReactionSpeedType::Slow);
    auto* widget = FeedbackWidgetsRig::WidgetOf<RubFeedbackViewWidget>(first);
    ASSERT_NE(widget, nullptr);
    // Half a play, so the release meets a clip that is still running.
    rig.Frame(FeedbackWidgetsRig::ClipSeconds / 2.0f);
    first.isDestructed(true);
    rig.Frame();
    EXPECT_FALSE(first.isEnabled());
    EXPECT_FALSE(widget->sceneObject().activeSelf());
    // Every clip is checked, not just the slow one that ran, because the widget may next be bound
    // with any speed.
    for (ClipController* clip : widget->allClips) {
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_FALSE(clip->sceneObject().activeSelf());
        EXPECT_EQ(clip->currentFrame(), 0);
        // A handler left here would let a clip of the old play report an end to the next mark that
        // uses this widget.
        EXPECT_TRUE(clip->OnStop.empty());
    }

    // Reused with another speed: only the list of that speed is watched, and a stop of
    // the earlier play's clip reaches nobody.
    GameEntity& second = rig.Mark(::PointerType::RubFeedback, ::ReactionSpeedType::None);
    // Fatal, because the rest of the test is about what a reused widget still remembers.
    ASSERT_EQ(FeedbackWidgetsRig::WidgetOf<RubFeedbackViewWidget>(second), widget);
    ClipController& slow = FeedbackWidgetsRig::ClipNamed(*widget, "Slow/RubSlow");
    // Played and stopped by hand, as this clip is not in the list of the current speed.
    slow.Play();
    slow.StopAndRewind();
    EXPECT_FALSE(second.hasTouchFeedbackAnimationComplete());
    // The second clip of the list ends unobserved; the first one completes.
    FeedbackWidgetsRig::ClipNamed(*widget, "Common/RubDust").RunToEnd();
    EXPECT_FALSE(second.hasTouchFeedbackAnimationComplete());
    FeedbackWidgetsRig::ClipNamed(*widget, "Common/RubCommon").RunToEnd();
    EXPECT_TRUE(second.hasTouchFeedbackAnimationComplete());
}

struct BrokenTemplate {
    const char* json;
    const char* field;
};

// Each row has one fault: an unknown clip, a missing speed, an empty list, a list entry that is no
// string, or an unknown view. Entries are counted from zero, so the 4 after "RubFast" is reported
// as Fast[1].
TEST(FeedbackViewTemplatesTest, BrokenDescriptionsNameTheFieldAndRegisterNothing)
{
    const BrokenTemplate cases[] = {
        {R"({"Templates": {"T": {"View": "TapFeedback", "Common": "TapCommon", "Fast": "Nope", "Slow": "TapSlow"}}})",
         "Templates.T.Fast"},
        {R"({"Templates": {"T": {"View": "TapFeedback", "Common": "TapCommon", "Fast": "TapFast"}}})",
         "Templates.T.Slow"},
        {R"({"Templates": {"R": {"View": "RubFeedback", "Common": [], "Fast": ["RubFast"], "Slow": ["RubSlow"]}}})",
         "Templates.R.Common"},
        {R"({"Templates": {"R": {"View": "RubFeedback", "Common": ["RubCommon"], "Fast": ["RubFast", 4],
             "Slow": ["RubSlow"]}}})",
         "Templates.R.Fast[1]"},
        {R"({"Templates": {"X": {"View": "ZoomFeedback"}}})", "Templates.X.View"},
    };
    // The rig's own catalogue is used, so the ordinary clip names in the rows resolve and only the
    // intended fault remains.
    const auto clips = Platform::Clips::ClipCatalogue::Read(FeedbackWidgetsRig::Clips(), "Clips.json");
    for (const BrokenTemplate& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh registry for each row, so the emptiness check at the end speaks for that row
        // alone.
        Configs::ViewTemplates templates;
        try {
            FeedbackViewTemplates::Register(nlohmann::ordered_json::parse(c.json), "FeedbackViews.json", clips,
                                            templates);
            ADD_FAILURE() << "accepted";
        } catch (const Configs::ContentError& error) {
            // Only the field path and the file name must appear in the message; the wording around
            // them is free to change.
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("FeedbackViews.json"), std::string::npos) << error.what();
        }
        EXPECT_TRUE(templates.empty());
    }
}

} // namespace
} // namespace Vorek::Services::UITutorialPointers
