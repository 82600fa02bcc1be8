/*
 * Plays recorded touches through the feedback rig frame by frame and checks the marks that fingers
 * leave on screen: a tap mark, or a streak once a finger has moved far enough. The fixture's tests
 * load a recording, advance some frames, look a mark up by its finger and read its components and
 * widget. Frame counts are tied to the recordings, so a change to either shifts the moment a test
 * looks at. The last test uses no touches and checks how a streak is placed on bare entities.
 */
#include "Services/UITutorialPointers/FeedbackWidgetsRig.h"

#include "Contexts/ContextsExtensions.h"
#include "Systems/LogicSystems/Feedback/FeedbackControlSystem.h"
#include "Systems/LogicSystems/Feedback/FeedbackPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Systems::LogicSystems::Feedback {
namespace {

using Platform::Clips::ClipController;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Services::UITutorialPointers::SwipeFeedbackViewWidget;
using Services::UITutorialPointers::TapFeedbackWidget;
using Testing::FeedbackWidgetsRig;
using Testing::TouchWorld;

// Allows 1e-5 world units per axis, about 0.002 px at 192 px a unit, for values that went through
// the pixel division. A failure is reported at a line in here, not at the call.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// World x of a screen x: the centre column is 0, 192 px a unit; marks stand at z -9.
float WorldX(float pixels) { return (pixels - 540.0f) / TouchWorld::kPixelsPerUnit; }

// The framework builds a new fixture for each test, so no marks or touches carry over from one
// test to the next.
class FeedbackControlTouches : public ::testing::Test {
protected:
    // The lookup goes through the touch component's finger id: a mark that has lost that component
    // no longer answers for its finger, even while it is alive. Tests check for null before they
    // read the result.
    GameEntity* FingerMark(int finger)
    {
        return ContextsExtensions::GetEntityWithTouchFeedback(*rig.world.contexts.game, finger);
    }

    FeedbackWidgetsRig rig;
};

TEST_F(FeedbackControlTouches, AShortTapLeavesOneMarkThatPlaysOnceAndGoes)
{
    // A later pass of the same frame finds the frame's touches handled.
    FeedbackControlSystem secondPass(rig.world.contexts, rig.views.get(), &rig.reactions);
    std::size_t afterSecondPass = 0;
    // Runs inside the frame, after the regular logic pass, so the second system meets the same
    // touches. A touch handled twice would show as a second mark.
    rig.afterLogicPass = [&] {
        secondPass.Execute();
        afterSecondPass = rig.Marks().size();
    };
    rig.touch.Load("tap.touches");
    rig.TouchFrame();
    // Only the first frame gets the extra pass; the hook also refers to locals of this test.
    rig.afterLogicPass = nullptr;
    EXPECT_EQ(afterSecondPass, 1u);
    ASSERT_EQ(rig.Marks().size(), 1u);
    GameEntity& mark = *rig.Marks().front();
    ASSERT_EQ(FingerMark(0), &mark);
    EXPECT_EQ(mark.touchFeedback().FeedbackType, ::PointerType::TapFeedBack);
    EXPECT_EQ(mark.touchFeedback().startPoint, (Vector2{540.0f, 960.0f}));
    EXPECT_EQ(mark.position().Value, (Vector3{0.0f, 0.0f, -9.0f}));
    EXPECT_EQ(mark.scale().Value, (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(mark.rotation().Value, (Vector3{0.0f, 0.0f, 0.0f}));
    // A finger's mark sorts at 100 and has no reaction speed; the character's own marks take 14
    // and the speed of the gesture.
    EXPECT_EQ(mark.sortingGroupMember().Order, 100);
    EXPECT_EQ(mark.vorekFeedbackSpeed().SpeedType, ::ReactionSpeedType::None);
    EXPECT_EQ(mark.colorMapUnit().UnitId, ::ColorUnit::Feedbacks);
    EXPECT_EQ(mark.color().Value, (Platform::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    auto* widget = FeedbackWidgetsRig::WidgetOf<TapFeedbackWidget>(mark);
    ASSERT_NE(widget, nullptr);
    ClipController& clip = FeedbackWidgetsRig::ClipNamed(*widget, "Common/TapCommon");
    EXPECT_TRUE(clip.isPlaying());
    int stops = 0;
    // Attached while the first play is running, so that play's end is counted too.
    clip.OnStop.Add([&stops](ClipController&) { ++stops; });

    rig.TouchFrames(30);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(mark.isEnabled());
    EXPECT_TRUE(rig.Marks().empty());
    // The mark's entity is gone, but its widget object still exists and is merely switched off.
    EXPECT_FALSE(widget->sceneObject().activeSelf());
}

TEST_F(FeedbackControlTouches, AHeldFingerKeepsItsMarkReplayingUntilItLifts)
{
    rig.touch.Load("hold.touches");
    rig.TouchFrame();
    GameEntity* mark = FingerMark(0);
    ASSERT_NE(mark, nullptr);
    auto* widget = FeedbackWidgetsRig::WidgetOf<TapFeedbackWidget>(*mark);
    ASSERT_NE(widget, nullptr);
    int stops = 0;
    FeedbackWidgetsRig::ClipNamed(*widget, "Common/TapCommon").OnStop.Add([&stops](ClipController&) { ++stops; });

    // Down until 0.5 s, moved 5 px (less than a swipe) at 0.3 s.
    while (rig.touch.now() < 0.49f) rig.TouchFrame();
    // The loop ends short of the lift at 0.5 s, so the finger is still down. Two stops on a living
    // mark mean that the clip was started again after it ended.
    ASSERT_TRUE(mark->isEnabled());
    EXPECT_EQ(FingerMark(0), mark);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(mark->touchFeedback().FeedbackType, ::PointerType::TapFeedBack);
    // The current point follows the finger to 545, while the mark stays at the start point, 540 px
    // or world x 0.
    EXPECT_EQ(mark->touchFeedback().currentPoint, (Vector2{545.0f, 960.0f}));
    EXPECT_EQ(mark->position().Value, (Vector3{0.0f, 0.0f, -9.0f}));

    rig.TouchFrames(40);
    // The play under way at the lift runs to its end, the third stop, and no other follows.
    EXPECT_EQ(stops, 3);
    EXPECT_FALSE(mark->isEnabled());
    EXPECT_TRUE(rig.Marks().empty());
}

TEST_F(FeedbackControlTouches, AFingerThatComesBackStartsANewStreakWhereItTurned)
{
    rig.touch.Load("feedback-reverse.touches");
    rig.TouchFrames(7);
    // At 200 px: one streak from the start point.
    GameEntity* first = FingerMark(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->touchFeedback().FeedbackType, ::PointerType::SwipeFeedback);
    // Squared pixels: 200 * 200.
    EXPECT_EQ(first->touchFeedback().lastSwipeDistance, 40000.0f);
    EXPECT_NE(FeedbackWidgetsRig::WidgetOf<SwipeFeedbackViewWidget>(*first), nullptr);
    // The centre lies midway between 540 and 740 px, at 640: 100 / 192 = 0.52 units. The x scale
    // is a quarter of the length: 200 / 192 / 4 = 0.26.
    EXPECT_NEAR(first->position().Value.x, WorldX(640.0f), 1e-5f);
    EXPECT_NEAR(first->scale().Value.x, WorldX(740.0f) / 4.0f, 1e-5f);

    // Back to 150 px: the first streak is let go, a new one of no length starts there.
    rig.TouchFrames(3);
    GameEntity* turned = FingerMark(0);
    ASSERT_NE(turned, nullptr);
    ASSERT_NE(turned, first);
    ASSERT_TRUE(first->isEnabled());
    // Without the touch component the old streak is cut off from the finger but lives on until its
    // clip ends, hence two marks.
    EXPECT_FALSE(first->hasTouchFeedback());
    EXPECT_EQ(rig.Marks().size(), 2u);
    EXPECT_EQ(turned->touchFeedback().startPoint, (Vector2{690.0f, 960.0f}));
    EXPECT_EQ(turned->touchFeedback().FeedbackType, ::PointerType::SwipeFeedback);
    ExpectNear(turned->position().Value, {WorldX(690.0f), 0.0f, -9.0f});
    // Start and end coincide, so the x scale is zero; y and z stay at 1.
    EXPECT_EQ(turned->scale().Value, (Vector3{0.0f, 1.0f, 1.0f}));
    EXPECT_NE(FeedbackWidgetsRig::WidgetOf<SwipeFeedbackViewWidget>(*turned), nullptr);
    EXPECT_EQ(turned->touchFeedback().TouchId, 0);

    // It grows away from its own start; the first streak ends with its clip.
    rig.TouchFrames(3);
    // The length is counted from the turning point: 50 px, so 50 / 192 / 4 = 0.065.
    EXPECT_NEAR(turned->scale().Value.x, (WorldX(740.0f) - WorldX(690.0f)) / 4.0f, 1e-5f);
    rig.TouchFrames(6);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(turned->isEnabled());
    rig.TouchFrames(40);
    EXPECT_TRUE(rig.Marks().empty());
}

TEST_F(FeedbackControlTouches, TwoFingersHaveTwoMarksKeyedByFinger)
{
    rig.touch.Load("two-fingers.touches");
    rig.TouchFrames(4);
    GameEntity* first = FingerMark(0);
    GameEntity* second = FingerMark(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(rig.Marks().size(), 2u);
    ExpectNear(first->position().Value, {WorldX(520.0f), 0.0f, -9.0f});
    // World y is 0 at 960 px, so 40 / 192 = 0.21 units stands for 1000 px.
    ExpectNear(second->position().Value, {WorldX(580.0f), 40.0f / TouchWorld::kPixelsPerUnit, -9.0f});
    rig.TouchFrames(60);
    EXPECT_TRUE(rig.Marks().empty());
}

TEST_F(FeedbackControlTouches, AFourUnitStreakHasScaleOne)
{
    rig.touch.Load("feedback-long.touches");
    rig.TouchFrames(7);
    GameEntity* mark = FingerMark(0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->touchFeedback().FeedbackType, ::PointerType::SwipeFeedback);
    // Scale 1 is a length of 4 units, 768 px; centred on the origin and turned by 90 degrees, the
    // streak spans y -2 to 2.
    ExpectNear(mark->scale().Value, {1.0f, 1.0f, 1.0f});
    ExpectNear(mark->position().Value, {0.0f, 0.0f, -9.0f});
    ExpectNear(mark->rotation().Value, {0.0f, 0.0f, 90.0f});
}

struct StreakCase {
    Vector3 from;
    Vector3 to;
    Vector3 position;
    float scaleX;
    float angle;
};

TEST(FeedbackPlacementTest, AStreakLiesMidwayScaledByAQuarterOfItsLengthAndTurnedAlongIt)
{
    // For the end (3, -3) the length is 4.24264, a quarter of it 1.06066, and the direction of -45
    // degrees is given as 315. Equal ends have no direction and must yield scale 0 and angle 0.
    const StreakCase cases[] = {
        {{0, 0, -9}, {4, 0, -9}, {2, 0, -9}, 1.0f, 0.0f},
        {{0, 0, -9}, {0, 2, -9}, {0, 1, -9}, 0.5f, 90.0f},
        {{1, 1, -9}, {-1, 1, -9}, {0, 1, -9}, 0.5f, 180.0f},
        {{0, 0, -9}, {0, -8, -9}, {0, -4, -9}, 2.0f, 270.0f},
        {{0, 0, -9}, {3, -3, -9}, {1.5f, -1.5f, -9}, 1.06066f, 315.0f},
        {{2, 2, -9}, {2, 2, -9}, {2, 2, -9}, 0.0f, 0.0f},
    };
    Contexts contexts;
    for (const StreakCase& c : cases) {
        GameEntity& entity = contexts.game->CreateEntity();
        PlaceStreak(entity, c.from, c.to);
        EXPECT_EQ(entity.position().Value, c.position);
        EXPECT_NEAR(entity.scale().Value.x, c.scaleX, 1e-5f);
        EXPECT_EQ(entity.scale().Value.y, 1.0f);
        EXPECT_NEAR(entity.rotation().Value.z, c.angle, 1e-4f);
        // Angles are kept in [0, 360): straight down is 270, not -90.
        EXPECT_GE(entity.rotation().Value.z, 0.0f);
        EXPECT_LT(entity.rotation().Value.z, 360.0f);
    }
}

} // namespace
} // namespace Vorek::Systems::LogicSystems::Feedback
