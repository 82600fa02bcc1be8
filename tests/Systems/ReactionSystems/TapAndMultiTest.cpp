/*
 * Feeds scripted touches to the gesture systems frame by frame and checks when taps, multitaps and
 * multiswipes appear on an entity. A test queues touch states with Put, and the next Frame
 * advances the clock and runs on them. A tap lasts a single frame, so the tests collect what they
 * compare in the `look` callback, which runs once in each Frame. A multi gesture is closed by a
 * pause rather than by a touch, so the tests for those end in an Idle longer than the wait.
 */
#include "Systems/ReactionSystems/GestureWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Vorek::Testing::Gestures;

namespace {

// The helpers advance in steps of this length, so the times worked out in the tests, such as a
// first up at 0.10, shift if it changes.
constexpr float frame = 0.05f;

class TapAndMultiTest : public ::testing::Test {
protected:
    // Down in one frame, up in the next, on `target`.
    void Tap(GameEntity& target, int finger = 0)
    {
        w.Put(finger, TouchPhase::Began, centre, &target);
        w.Frame(frame);
        w.Put(finger, TouchPhase::Ended, centre, &target);
        w.Frame(frame);
    }
    // Down, one move far to the right, up.
    void Swipe(GameEntity& target)
    {
        w.Put(0, TouchPhase::Began, centre, &target);
        w.Frame(frame);
        // The delta is passed separately from the position, so both have to describe the same 100
        // px move.
        w.Put(0, TouchPhase::Moved, centre + Vector2{100, 0}, &target, {100, 0}, frame);
        w.Frame(frame);
        w.Put(0, TouchPhase::Ended, centre + Vector2{100, 0}, &target);
        w.Frame(frame);
    }
    void Idle(float seconds)
    {
        // The 1e-4 margin keeps rounding in the summed floats from adding a frame: Idle(0.1f) runs
        // at t = 0 and 0.05 and stops at about 0.10.
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame) w.Frame(frame);
    }
    float Now() { return static_cast<float>(w.world.engine().time().timeSinceStart()); }

    GestureWorld w;
    const Vector2 centre{540.0f, 960.0f};
};

TEST_F(TapAndMultiTest, DownAndUpOnOneEntityTapsInTheUpFrameWhateverHappenedBetween)
{
    GameEntity& a = w.Touchable();
    std::vector<bool> tapped;
    // Starts at -1 so that the 0 expected below can only come from a tap that was seen.
    float holdingTime = -1.0f;
    w.look = [&] {
        tapped.push_back(a.hasTapped());
        if (a.hasTapped()) holdingTime = a.tapped().TapHoldingTime;
    };
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame(frame);
    w.Put(0, TouchPhase::Moved, centre + Vector2{60, 0}, &a, {60, 0});
    w.Frame(frame);
    w.Put(0, TouchPhase::Stationary, centre + Vector2{60, 0}, &a);
    w.Frame(2.0f);
    w.Put(0, TouchPhase::Ended, centre, &a);
    w.Frame(frame);
    w.Frame(frame);
    // One entry per frame: down, move, 2 s hold, up, empty. Neither the 60 px move nor the hold
    // cancels the tap, and one frame later it is gone.
    EXPECT_EQ(tapped, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(holdingTime, 0.0f);
    EXPECT_FALSE(a.hasTapped());
}

TEST_F(TapAndMultiTest, ThreeCloseTapsMakeOneMultitapWithTheirMeanInterval)
{
    GameEntity& a = w.Touchable();
    std::vector<float> tapTimes;
    std::optional<float> completedAt;
    int events = 0;
    w.look = [&] {
        if (a.hasTapped()) tapTimes.push_back(Now());
        if (a.hasMultitapEvent()) {
            ++events;
            completedAt = Now();
            EXPECT_EQ(a.multitapEvent().TapsTouch, 3);
            // A failed ASSERT leaves only this call of the callback, not the test; it keeps the
            // speed from being read when it is absent.
            ASSERT_TRUE(a.hasMultitapSpeed());
            EXPECT_EQ(a.multitapSpeed().TapDeltaCount, 2);
            // Ups at 0.10, 0.30 and 0.60 leave two gaps, 0.2 + 0.3 = 0.5, and their mean is 0.5 /
            // 2 = 0.25.
            EXPECT_NEAR(a.multitapSpeed().AllTapDelta, 0.5f, 1e-4f);
            EXPECT_NEAR(a.multitapSpeed().MultitapSpeed, 0.25f, 1e-4f);
            EXPECT_NEAR(a.multitapSpeed().LastTapTime, tapTimes.back(), 1e-5f);
        }
    };
    Tap(a);      // up at 0.10
    Idle(0.1f);  // 0.20
    Tap(a);      // up at 0.30
    Idle(0.2f);  // 0.50
    Tap(a);      // up at 0.60
    ASSERT_EQ(tapTimes.size(), 3u);
    EXPECT_EQ(a.multitapCount().Value, 3);
    Idle(0.6f);
    EXPECT_EQ(events, 1);
    ASSERT_TRUE(completedAt);
    // The wait of 0.4 s counts the tap's own frame.
    EXPECT_NEAR(*completedAt, tapTimes.back() + 0.4f - frame, frame + 1e-4f);
    EXPECT_FALSE(Extentions::ReactionExtentions::HasMultitapProcess(a));
    EXPECT_FALSE(a.hasMultitapSpeed());
    EXPECT_FALSE(a.isMultitapComplete());
}

TEST_F(TapAndMultiTest, OneTapOrTapsTooFarApartMakeNoMultitap)
{
    GameEntity& a = w.Touchable();
    int events = 0;
    bool sawSingle = false;
    w.look = [&] {
        events += a.hasMultitapEvent() ? 1 : 0;
        if (a.hasTapped() && a.hasMultitapSpeed()) {
            // Each tap overwrites this flag, so it is checked straight after the first one. A
            // first tap has no gap behind it, hence the zero count, sum and mean.
            sawSingle = a.multitapCount().Value == 1 && a.multitapSpeed().TapDeltaCount == 0 &&
                        a.multitapSpeed().AllTapDelta == 0.0f && a.multitapSpeed().MultitapSpeed == 0.0f &&
                        a.multitapSpeed().LastTapTime == Now();
        }
    };
    Tap(a);
    EXPECT_TRUE(sawSingle);
    Idle(0.5f);
    EXPECT_FALSE(Extentions::ReactionExtentions::HasMultitapProcess(a));
    // This tap's up falls at 0.70, 0.6 s after the first, when the first process has already ended
    // without an event.
    Tap(a);
    Idle(0.5f);
    EXPECT_EQ(events, 0);
}

TEST_F(TapAndMultiTest, TapsOnTwoEntitiesRunTwoProcesses)
{
    GameEntity& a = w.Touchable();
    GameEntity& b = w.Touchable();
    std::vector<int> counts;
    w.look = [&] {
        if (a.hasMultitapEvent()) counts.push_back(a.multitapEvent().TapsTouch);
        // The factor of ten tells b's events from a's in the one list.
        if (b.hasMultitapEvent()) counts.push_back(10 * b.multitapEvent().TapsTouch);
    };
    Tap(a, 0);
    Tap(b, 1);
    Tap(a, 0);
    Tap(b, 1);
    Tap(b, 1);
    Idle(0.6f);
    // The last up is at 0.30 on a and at 0.50 on b, so a's wait runs out first. The taps on b in
    // between do not break a's count.
    EXPECT_EQ(counts, (std::vector<int>{2, 30}));
}

TEST_F(TapAndMultiTest, CloseSwipesMakeAMultiswipeUpWithTheLatestStrokesParts)
{
    GameEntity& a = w.Touchable();
    std::vector<std::pair<int, SwipeDirection>> events;
    w.look = [&] {
        if (a.hasMultiswipeEvent()) events.emplace_back(a.multiswipeEvent().Swipes, a.multiswipeEvent().Direction);
    };
    Swipe(a);
    ASSERT_TRUE(a.hasMultiswipeRubPathData());
    // 100 px at 400 dpi in 0.05 s: one part of speed 500, fast.
    EXPECT_EQ(a.multiswipeRubPathData().FastParts, 1);
    EXPECT_EQ(a.multiswipeRubPathData().SlowParts, 0);
    Idle(0.1f);
    Swipe(a);
    EXPECT_EQ(a.multiswipeCount().Value, 2);
    Idle(0.6f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, 2);
    EXPECT_EQ(events[0].second, SwipeDirection::Up);
    // The event closes the process, so the parts and the count must be gone before another series
    // starts.
    EXPECT_FALSE(a.hasMultiswipeRubPathData());
    EXPECT_FALSE(a.hasMultiswipeCount());
}

TEST_F(TapAndMultiTest, SwipesTooFarApartMakeNoMultiswipe)
{
    GameEntity& a = w.Touchable();
    int events = 0;
    w.look = [&] { events += a.hasMultiswipeEvent() ? 1 : 0; };
    Swipe(a);
    // The two strokes end 0.60 s apart here, against 0.25 s in the test above.
    Idle(0.45f);
    Swipe(a);
    Idle(0.6f);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(a.hasMultiswipeCount());
}

} // namespace
