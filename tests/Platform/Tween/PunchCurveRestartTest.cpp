// The punch, the authored-curve ease, sequence inserts at absolute times and restarts.

#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vorek::Platform::Tween {
namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::SceneObject;
using Engine::Vector3;

// Time moves only when a test calls Update or Run, so each test decides which instants are
// sampled. The callbacks of a test write to the shared log in the order they run.
class TweenExtras : public ::testing::Test {
protected:
    // Steps the manager `count` times by `step` seconds.
    void Run(int count, float step)
    {
        for (int i = 0; i < count; ++i) manager.Update(step);
    }
    TweenManager manager;
    SceneObject object{"Target"};
    std::vector<std::string> log;
};

TEST_F(TweenExtras, APunchSwingsOutShrinksAndEndsWhereItStarted)
{
    object.transform().localPosition({1.0f, 2.0f, 0.0f});
    // 1 s at 4 swings a second: out to +punch at 0.25 s, back to -2/3 of it at 0.5 s,
    // +1/3 at 0.75 s, home at 1 s.
    manager.PunchPosition(object.transform(), {0.0f, 3.0f, 0.0f}, 1.0f, 4, 1.0f);
    // The target starts at y = 2, so the offsets +3, -2, +1 and 0 give these heights.
    const float expected[] = {5.0f, 0.0f, 3.0f, 2.0f};
    for (const float y : expected) {
        // Sixteen steps of 1/64 s make exactly 0.25 s in binary floating point, so each sample
        // falls on a turning point of the swing.
        Run(16, 1.0f / 64.0f);
        EXPECT_NEAR(object.transform().localPosition().y, y, 1e-4f);
        EXPECT_EQ(object.transform().localPosition().x, 1.0f) << "only the punched axis moves";
    }
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenExtras, APunchWithoutElasticityNeverGoesBackPastItsStartAndKeepsOthersMoves)
{
    manager.PunchPosition(object.transform(), {2.0f, 0.0f, 0.0f}, 1.0f, 6, 0.0f);
    float lowest = 0.0f;
    for (int i = 0; i < 64; ++i) {
        manager.Update(1.0f / 64.0f);
        lowest = std::min(lowest, object.transform().localPosition().x);
        // The final z of 5 holds only if the punch adds its own change to the current position;
        // writing start plus offset would undo this move.
        if (i == 10) {
            Vector3 at = object.transform().localPosition();
            at.z += 5.0f; // someone else moves the target meanwhile
            object.transform().localPosition(at);
        }
    }
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(object.transform().localPosition().x, 0.0f);
    EXPECT_EQ(object.transform().localPosition().z, 5.0f);
}

TEST_F(TweenExtras, AnAuthoredCurveEasesTheProgressUnclampedAndTheEndIsExact)
{
    float value = 0.0f;
    // Up to 2 half way, then down to 1: an overshooting curve.
    AnimationCurve curve({Keyframe{0.0f, 0.0f}, Keyframe{0.5f, 2.0f}, Keyframe{1.0f, 1.0f}});
    manager.To([&value] { return value; }, [&value](float v) { value = v; }, 10.0f, 1.0f).SetEase(curve);
    // Half the duration gives a progress of 2, hence 10 * 2 = 20. A progress clamped to 1 would
    // stop at 10.
    Run(50, 0.01f);
    EXPECT_NEAR(value, 10.0f * curve.Evaluate(0.5f), 1e-3f);
    EXPECT_NEAR(value, 20.0f, 1e-3f);
    Run(50, 0.01f);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenExtras, InsertPlacesTweensAndCallbacksAtAbsoluteTimes)
{
    Sequence& sequence = manager.CreateSequence();
    sequence.AppendInterval(1.0f);
    sequence.InsertCallback(2.5f, [this] { log.push_back("at 2.5"); });
    sequence.Insert(0.5f, TransformTweens::DelayedCall(manager, 0.0f, [this] { log.push_back("at 0.5"); }));
    sequence.Insert(2.0f, TransformTweens::DelayedCall(manager, 0.0f, [this] { log.push_back("at 2"); }));
    // The interval ends at 1 s and the inserts at 0.5 and 2 have no length, so the callback at 2.5
    // sets the duration.
    EXPECT_FLOAT_EQ(sequence.duration(), 2.5f);
    std::vector<std::string> seen;
    for (int i = 1; i <= 30; ++i) {
        manager.Update(0.1f);
        // Prefixing the frame number and emptying the log each frame pins every entry to its
        // frame: 0.5 s is frame 5 of 0.1 s.
        for (const std::string& line : log) seen.push_back(std::to_string(i) + " " + line);
        log.clear();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5 at 0.5", "20 at 2", "25 at 2.5"}));
}

TEST_F(TweenExtras, RestartRewindsATimerSoItNeverGetsPastItsHoldWhileRestarted)
{
    float level = 1.0f;
    bool ended = false;
    Sequence& timer = manager.CreateSequence();
    timer.Append(TransformTweens::Value(manager, 0.0f, 0.0f, 0.1f, [](float) {}));
    timer.Append(TransformTweens::Value(manager, 1.0f, 0.0f, 0.5f, [&level](float v) { level = v; }).SetEase(Ease::Linear));
    timer.AppendCallback([&ended] { ended = true; });
    // Fifty steps add up to 2.5 s, well past the 0.6 s timer, but each restart comes after only
    // half of the 0.1 s hold.
    for (int i = 0; i < 50; ++i) {
        manager.Update(0.05f);
        timer.Restart();
    }
    EXPECT_EQ(level, 1.0f) << "the fade never started";
    // Once the fade has begun, a restart puts it back at its start value.
    Run(4, 0.1f);
    // The 0.4 s cover the hold and 0.3 s of the 0.5 s fade, which leaves the level near 0.4.
    EXPECT_LT(level, 1.0f);
    timer.Restart();
    EXPECT_EQ(level, 1.0f);
    Run(7, 0.1f);
    EXPECT_TRUE(ended);
    timer.Restart(); // ended: nothing happens
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(TweenExtras, ARestartedSequenceRunsItsCallbacksAgainAndWaitsItsDelayAnew)
{
    Sequence& sequence = manager.CreateSequence();
    sequence.AppendInterval(0.5f).AppendCallback([this] { log.push_back("end of hold"); }).AppendInterval(1.0f);
    sequence.SetDelay(0.25f);
    // Delay and hold take 0.25 + 0.5 = 0.75 s, which is exactly six steps.
    Run(6, 0.125f);
    ASSERT_EQ(log.size(), 1u);
    sequence.Restart();
    // Five steps make 0.625 s. A restart that skipped the delay would have called back after 0.5
    // s.
    Run(5, 0.125f);
    EXPECT_EQ(log.size(), 1u) << "still within delay and hold";
    Run(1, 0.125f);
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
} // namespace Vorek::Platform::Tween
