/*
 * Moves fingers over touchable entities and checks the swipe direction, the count of rub reversals
 * and the rub speed parts that result. A swipe starts once the finger is far enough from its down
 * point and gets its direction at the lift. A rub gathers squared step lengths and time until a
 * part is complete, then counts that part as fast or slow. Events last for one frame and are
 * caught through the look callback, while running state such as the swiping flag can be read
 * between frames. Distances are in pixels and are scaled by the screen's dpi.
 */
#include "Systems/ReactionSystems/GestureWorld.h"
#include "Systems/ReactionSystems/Swipe/StartSwipeSystem.h"
#include "Tools/ScreenResolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Vorek::Testing::Gestures;
using Vorek::Systems::ReactionSystems::Swipe::StartSwipeSystem;

namespace {

const Vector2 centre{540.0f, 960.0f};

// What one finger's stroke on one entity made in its lift frame.
struct StrokeResult {
    // An empty field means that the lift frame had no such event.
    std::optional<SwipeDirection> swipe;
    std::optional<int> rubSwitches;
};

// Finger 0 down at the centre of a touchable entity, moves through `points`
// (offsets from the centre, one a frame), lifts at `lift`.
StrokeResult Stroke(GestureWorld& w, const std::vector<Vector2>& points, Vector2 lift)
{
    GameEntity& a = w.Touchable();
    StrokeResult result;
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    // The finger's last offset from the centre. Each step is the difference from it, so positions
    // and deltas always agree.
    Vector2 at{};
    for (Vector2 point : points) {
        w.Put(0, TouchPhase::Moved, centre + point, &a, point - at);
        w.Frame();
        at = point;
    }
    // Set just before the lift, so the result holds what the lift frame made and nothing from the
    // moves.
    w.look = [&] {
        if (a.hasSwipeEvent()) result.swipe = a.swipeEvent().Direction;
        if (a.hasRubEvent()) result.rubSwitches = a.rubEvent().RubSwitches;
    };
    w.Put(0, TouchPhase::Ended, centre + lift, &a, lift - at);
    w.Frame();
    // The callback refers to locals of this function, so it must be removed before they go out of
    // scope.
    w.look = nullptr;
    EXPECT_FALSE(a.hasSwipeEvent());
    EXPECT_FALSE(a.hasRubEvent());
    EXPECT_FALSE(a.isSwipingObject());
    return result;
}

struct SwipeCase {
    std::string name;
    std::vector<Vector2> points;
    Vector2 lift;
    std::optional<SwipeDirection> expected;
};

class SwipeDirectionTest : public ::testing::TestWithParam<SwipeCase> {};

// At 400 dpi the start threshold of 0.03 inch is 12 px.
TEST_P(SwipeDirectionTest, TheLiftGivesTheDirectionFromTheDownPoint)
{
    GestureWorld w;
    const SwipeCase& c = GetParam();
    const StrokeResult result = Stroke(w, c.points, c.lift);
    EXPECT_EQ(result.swipe, c.expected);
    // No stroke here counts as a rub, not even the one that goes 100 px out and comes back in the
    // lift frame.
    EXPECT_FALSE(result.rubSwitches);
}

// A stroke of 12 px (0.03 inch) does not start a swipe, one of 20 px (0.05 inch) does. When both
// axes are equal the vertical one wins, so (20, 20) is Up. A lift exactly at the down point has no
// direction and falls through to Down, although the 100 px before it did start the swipe. gtest
// uses the names as parts of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Strokes, SwipeDirectionTest,
    ::testing::Values(SwipeCase{"Short", {{8, 0}}, {8, 0}, std::nullopt},
                      SwipeCase{"JustBelowThreshold", {{12, 0}}, {12, 0}, std::nullopt},
                      SwipeCase{"Right", {{20, 0}}, {20, 0}, SwipeDirection::Right},
                      SwipeCase{"Left", {{-20, 3}}, {-20, 3}, SwipeDirection::Left},
                      SwipeCase{"Up", {{2, 30}}, {2, 30}, SwipeDirection::Up},
                      SwipeCase{"Down", {{-2, -30}}, {-2, -30}, SwipeDirection::Down},
                      SwipeCase{"DiagonalUp", {{20, 20}}, {20, 20}, SwipeDirection::Up},
                      SwipeCase{"DiagonalDown", {{-20, -20}}, {-20, -20}, SwipeDirection::Down},
                      SwipeCase{"LiftAtTheDownPoint", {{100, 0}}, {0, 0}, SwipeDirection::Down}),
    [](const auto& info) { return info.param.name; });

TEST(SwipeAndRubTest, ReversalsAreCountedAndTheRubEndsAtTheLift)
{
    GestureWorld w;
    // Out, back, out, back: three reversals, each at 40 px.
    const StrokeResult result =
        Stroke(w, {{40, 0}, {80, 0}, {40, 0}, {0, 0}, {40, 0}, {80, 0}, {40, 0}}, {40, 0});
    EXPECT_EQ(result.rubSwitches, 3);
    EXPECT_EQ(result.swipe, SwipeDirection::Right) << "the finger is 0.1 inch away at the lift";
    // Whatever stayed here would flow into the next stroke on the same entity.
    for (GameEntity* entity : w.game().GetEntities()) {
        EXPECT_FALSE(entity->hasRubDistance());
        EXPECT_FALSE(entity->hasRubDistanceCountingPoint());
        EXPECT_FALSE(entity->hasRubSwitchDirectionCount());
        EXPECT_FALSE(entity->hasRubSpeed());
        EXPECT_FALSE(entity->hasRubPathData());
    }
}

TEST(SwipeAndRubTest, AStillFingerCountsNoReversalAndKeepsSwiping)
{
    GestureWorld w;
    // So large that no part is completed. A completed part would reset the distance that is
    // compared below.
    w.config.rubPartDistance = 1000.0f;
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    w.Put(0, TouchPhase::Moved, centre + Vector2{30, 0}, &a, {30, 0});
    w.Frame();
    ASSERT_TRUE(a.isSwipingObject());
    const float speed = a.rubSpeed().Distance;
    // The value matches the squared step over the dpi: 30 * 30 / 400 = 2.25.
    EXPECT_EQ(speed, 2.25f);
    for (int i = 0; i < 3; ++i) {
        w.Put(0, TouchPhase::Stationary, centre + Vector2{30, 0}, &a);
        w.Frame();
    }
    EXPECT_TRUE(a.isSwipingObject());
    EXPECT_FALSE(a.hasRubSwitchDirectionCount());
    EXPECT_EQ(a.rubSpeed().Distance, speed);
}

TEST(SwipeAndRubTest, EachFrameOfTenPixelsIsOneSlowPart)
{
    GestureWorld w;
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    // Each step adds 10 * 10 / 400 = 0.25, which is already enough for a part. Over 1/60 s that is
    // a speed of 15, well on the slow side.
    for (int i = 1; i <= 4; ++i) {
        w.Put(0, TouchPhase::Moved, centre + Vector2{10.0f * static_cast<float>(i), 0}, &a, {10, 0});
        w.Frame();
    }
    ASSERT_TRUE(a.hasRubPathData());
    EXPECT_EQ(a.rubPathData().FastParts, 0);
    EXPECT_EQ(a.rubPathData().SlowParts, 4);
    EXPECT_EQ(a.rubSpeed().Distance, 0.0f) << "each part starts afresh";

    w.config.rubPartDistance = 0.3f; // two frames of 0.25 make one part
    w.config.rubFastSpeedEdge = 10.0f;
    // The first frame brings the distance to 0.25, below 0.3, and the second to 0.5, which
    // completes one part. Its speed of 0.5 / (2/60) = 15 is above the new edge of 10, so the part
    // is fast and the four slow ones stay as they were.
    for (int i = 5; i <= 6; ++i) {
        w.Put(0, TouchPhase::Moved, centre + Vector2{10.0f * static_cast<float>(i), 0}, &a, {10, 0});
        w.Frame();
    }
    EXPECT_EQ(a.rubPathData().FastParts, 1);
    EXPECT_EQ(a.rubPathData().SlowParts, 4);
}

TEST(SwipeAndRubTest, ASwipeEndsOnlyAtTheLiftOfItsOwnFingerAndPointsThere)
{
    GestureWorld w;
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Put(1, TouchPhase::Began, {100, 1800}, nullptr);
    w.Frame();
    w.Put(0, TouchPhase::Moved, centre + Vector2{40, 0}, &a, {40, 0});
    // A frame knows only the touches put down for it, so the resting finger has to be repeated
    // each time.
    w.Put(1, TouchPhase::Stationary, {100, 1800}, nullptr);
    w.Frame();
    w.Put(0, TouchPhase::Moved, centre + Vector2{80, 0}, &a, {40, 0});
    w.Put(1, TouchPhase::Stationary, {100, 1800}, nullptr);
    w.Frame();
    // Out to 80 and back to 40 is the single reversal that the rub reports below.
    w.Put(0, TouchPhase::Moved, centre + Vector2{40, 0}, &a, {-40, 0});
    w.Put(1, TouchPhase::Stationary, {100, 1800}, nullptr);
    w.Frame();
    ASSERT_TRUE(a.isSwipingObject());

    // The other finger, up and to the left, is lifted: the rub ends, the swipe runs on.
    bool swiped = false;
    std::optional<int> rub;
    w.look = [&] {
        swiped = swiped || a.hasSwipeEvent();
        if (a.hasRubEvent()) rub = a.rubEvent().RubSwitches;
    };
    w.Put(0, TouchPhase::Moved, centre + Vector2{30, -40}, &a, {-10, -40});
    w.Put(1, TouchPhase::Ended, {100, 1800}, nullptr);
    w.Frame();
    EXPECT_FALSE(swiped);
    EXPECT_EQ(rub, 1);
    EXPECT_TRUE(a.isSwipingObject());

    std::optional<SwipeDirection> direction;
    w.look = [&] {
        if (a.hasSwipeEvent()) direction = a.swipeEvent().Direction;
    };
    w.Put(0, TouchPhase::Ended, centre + Vector2{30, -40}, &a);
    w.Frame();
    // Measured from its own down point the finger is at (30, -40), so the vertical part wins and
    // points down. The lift point of the other finger, at (-440, 840) from there, would have given
    // Up.
    EXPECT_EQ(direction, SwipeDirection::Down);
    EXPECT_FALSE(a.isSwipingObject());
}

TEST(SwipeAndRubTest, ASwipingFlagDoesNotOutliveIdsClearedWithoutASwipe)
{
    GestureWorld w;
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    w.Put(0, TouchPhase::Moved, centre + Vector2{60, 0}, &a, {60, 0});
    w.Frame();
    ASSERT_TRUE(a.isSwipingObject());
    // Lifted over an entity the input ignores: no input entity, no swipe.
    w.Put(0, TouchPhase::Ended, centre + Vector2{400, 0}, nullptr, {340, 0}, 1.0f / 60.0f, true);
    w.Frame();
    // The flag has to go together with the ids. If it stayed, the tap below would end as a swipe.
    EXPECT_FALSE(a.isSwipingObject());

    // A plain tap later is no swipe.
    bool swiped = false;
    w.look = [&] { swiped = swiped || a.hasSwipeEvent(); };
    w.Put(1, TouchPhase::Began, centre, &a);
    w.Frame();
    w.Put(1, TouchPhase::Ended, centre, &a);
    w.Frame();
    EXPECT_FALSE(swiped);
}

TEST(SwipeAndRubTest, AMoveTouchAddsToTheRubSpeedOnlyInItsOwnFrame)
{
    GestureWorld w;
    w.config.rubPartDistance = 1000.0f; // no part is cut: the sums stay visible
    GameEntity& a = w.Touchable();
    GameEntity& b = w.Touchable();
    std::vector<float> distances;
    // Records one value a frame, with -1 for no rub speed at all.
    w.look = [&] { distances.push_back(a.hasRubSpeed() ? a.rubSpeed().Distance : -1.0f); };
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    w.Put(0, TouchPhase::Moved, centre + Vector2{10, 0}, &a, {10, 0});
    w.Frame();
    // Slid off onto B, moving and holding there, then lifted.
    w.Put(0, TouchPhase::Moved, centre + Vector2{300, 0}, &b, {290, 0});
    w.Frame();
    w.Put(0, TouchPhase::Stationary, centre + Vector2{300, 0}, &b);
    w.Frame();
    w.Put(0, TouchPhase::Ended, centre + Vector2{300, 0}, &b);
    w.Frame();
    // Down, move, slide onto B, hold, lift. A keeps its move id after the slide, but that old
    // touch must not be added again, so 0.25 stands still. The last value is read before the end
    // of the lift frame clears it.
    EXPECT_EQ(distances, (std::vector<float>{-1.0f, 0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_FALSE(a.hasRubSpeed()) << "the lift clears every rub speed";
    EXPECT_FALSE(b.hasRubSpeed());
}

TEST(SwipeAndRubTest, AScreenWithoutDensityFallsBackToAFixedOne)
{
    using Vorek::Tools::ScreenResolution;
    {
        // The scope replaces the screen for as long as it lives, so each density gets its own
        // block.
        Vorek::Platform::Engine::Screen::Scope noDensity{{1080, 1920, 0.0f}};
        EXPECT_EQ(ScreenResolution::Dpi(), ScreenResolution::FallbackDpi);
        // 20 px at 160 dpi is 0.125 inch.
        EXPECT_TRUE(StartSwipeSystem::IsSwipeAction({20, 0}, {0, 0}, 0.1f));
        EXPECT_FALSE(StartSwipeSystem::IsSwipeAction({20, 0}, {0, 0}, 0.13f));
    }
    {
        Vorek::Platform::Engine::Screen::Scope negative{{1080, 1920, -3.0f}};
        EXPECT_EQ(ScreenResolution::Dpi(), ScreenResolution::FallbackDpi);
    }
    Vorek::Platform::Engine::Screen::Scope real{{1080, 1920, 400.0f}};
    EXPECT_EQ(ScreenResolution::Dpi(), 400.0f);
}

TEST(SwipeAndRubTest, ARubPartIsJudgedOnlyOnceTimeHasPassed)
{
    GestureWorld w;
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    // The step of 40 * 40 / 400 = 4 is long enough for a part, but no time has passed and a speed
    // would mean dividing by zero. The distance is kept and judged with the next step.
    w.Put(0, TouchPhase::Moved, centre + Vector2{40, 0}, &a, {40, 0}, 0.0f);
    w.Frame();
    ASSERT_TRUE(a.hasRubSpeed());
    EXPECT_FALSE(a.hasRubPathData());
    EXPECT_TRUE(std::isfinite(a.rubSpeed().Value));
    EXPECT_EQ(a.rubSpeed().Distance, 4.0f);

    w.Put(0, TouchPhase::Moved, centre + Vector2{50, 0}, &a, {10, 0}, 0.01f);
    w.Frame();
    ASSERT_TRUE(a.hasRubPathData());
    // (4 + 0.25) / 0.01 = 425: slow against 500.
    EXPECT_EQ(a.rubPathData().SlowParts, 1);
    EXPECT_EQ(a.rubPathData().FastParts, 0);
}

} // namespace
