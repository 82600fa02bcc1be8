/*
 * Drives the shake counter system one simulated frame at a time and checks when it flags a
 * detector entity. Each frame sets an accelerometer reading, advances the clock, runs Execute,
 * reads the flag, then runs Cleanup, which has to clear it again. The detector component carries
 * the state between frames: a low-pass value that follows the reading by 1/60 of the gap per frame
 * at these frame times, and a cool-down that holds back further shakes. A shake depends on how far
 * the reading lies from the filtered value, so the tests choose the starting filter to control the
 * outcome.
 */
#include "Systems/ShakeSystems/ShakeCounterSystem.h"

#include "Platform/Input/Input.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::ShakeSystems::ShakeCounterSystem;
using Vorek::Testing::FrameTestWorld;

namespace {

constexpr Vector3 AtRest{0.0f, 0.0f, -1.0f};

class ShakeCounterTest : public ::testing::Test {
protected:
    // The default zero filter makes a resting reading look like a deviation of almost 1 until the
    // filter catches up. Passing AtRest starts the detector already settled. The cool-down starts
    // at 0, so the first frame can shake.
    GameEntity& Detector(Vector3 lowPass = {})
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddShakeDetector(lowPass, 0.0f);
        return entity;
    }
    // One frame reading `acceleration`; whether `entity` was flagged during it.
    bool Frame(Vector3 acceleration, GameEntity& entity, float seconds = 1.0f / 60.0f)
    {
        // The reading and the clock must be in place before Execute, and the flag must be read
        // before Cleanup removes it.
        world.engine().input().acceleration = acceleration;
        world.Advance(seconds);
        system.Execute();
        const bool shaked = entity.isShakedEvent();
        system.Cleanup();
        EXPECT_FALSE(entity.isShakedEvent()) << "the flag outlived its frame";
        return shaked;
    }
    int ShakeLogs()
    {
        int count = 0;
        for (const auto& record : world.log().records())
            count += record.level == LogLevel::Info && record.text == "ShakeEvent!!!" ? 1 : 0;
        return count;
    }

    // Declaration order matters: the reference and the system are initialised from the world, so
    // it has to come first.
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    ShakeCounterSystem system{contexts};
};

TEST_F(ShakeCounterTest, APhoneAtRestNeverShakesWhileTheFilterConverges)
{
    GameEntity& detector = Detector();
    for (int frame = 0; frame < 120; ++frame) EXPECT_FALSE(Frame(AtRest, detector)) << frame;
    EXPECT_EQ(ShakeLogs(), 0);
    // 1 - (59/60)^120: about two time constants of 60 frames.
    const float expected = -(1.0f - std::pow(59.0f / 60.0f, 120.0f));
    // Starting at 0, the filter closes 1/60 of its gap to -1 in each frame, which gives about
    // -0.867 after 120 frames.
    EXPECT_NEAR(detector.shakeDetector().LowPassValue.z, expected, 1e-4f);
    EXPECT_FLOAT_EQ(detector.shakeDetector().LowPassValue.x, 0.0f);
    EXPECT_FLOAT_EQ(detector.shakeDetector().LastShakeCd, 0.0f);
}

TEST_F(ShakeCounterTest, OneSpikeAfterConvergenceShakesForExactlyThatFrame)
{
    GameEntity& detector = Detector(AtRest);
    EXPECT_FALSE(Frame(AtRest, detector));

    EXPECT_TRUE(Frame({2.0f, 0.0f, -1.0f}, detector));
    // The filter moves from 0 towards 2 by (2 - 0) / 60, about 0.033. The z axis stays at -1
    // because its reading equals its filtered value.
    EXPECT_NEAR(detector.shakeDetector().LowPassValue.x, 2.0f / 60.0f, 1e-6f);
    EXPECT_FLOAT_EQ(detector.shakeDetector().LowPassValue.z, -1.0f);
    EXPECT_FLOAT_EQ(detector.shakeDetector().LastShakeCd, 0.2f);
    EXPECT_EQ(ShakeLogs(), 1);

    EXPECT_FALSE(Frame(AtRest, detector));
    EXPECT_EQ(ShakeLogs(), 1);
}

// Violent shaking: a shake, then 0.2 s of cool-down counted down by frame time, then
// one frame that tests again. At 0.03 s a frame the cool-down runs out in the 7th
// frame after the shake, so shakes come every 8 frames.
TEST_F(ShakeCounterTest, TheCoolDownSpacesShakesOfViolentShaking)
{
    GameEntity& detector = Detector(AtRest);
    std::vector<int> shakeFrames;
    for (int frame = 0; frame < 40; ++frame) {
        // The alternating sign keeps the filtered x near 0, so the readings stay far from it. With
        // a constant 3 the filter would drift towards the reading and the deviation would shrink.
        const float x = frame % 2 == 0 ? 3.0f : -3.0f;
        if (Frame({x, 0.0f, -1.0f}, detector, 0.03f)) shakeFrames.push_back(frame);
    }
    EXPECT_EQ(shakeFrames, (std::vector<int>{0, 8, 16, 24, 32}));
    EXPECT_EQ(ShakeLogs(), 5);
}

TEST_F(ShakeCounterTest, EachDetectorFiltersAndFiresOnItsOwnAndADestructedOneIsSkipped)
{
    GameEntity& fresh = Detector();
    GameEntity& converged = Detector(AtRest);
    GameEntity& destructed = Detector();
    destructed.isDestructed(true);

    // Against a zero filter the reading deviates by about 1.97 g, against a settled one by about 0.98 g.
    world.engine().input().acceleration = {0.0f, 0.0f, -2.0f};
    world.Advance(1.0f / 60.0f);
    // Execute is called directly rather than through Frame, because all three flags must be read
    // after the same run and before Cleanup.
    system.Execute();
    EXPECT_TRUE(fresh.isShakedEvent());
    EXPECT_FALSE(converged.isShakedEvent());
    EXPECT_FALSE(destructed.isShakedEvent());
    EXPECT_NEAR(fresh.shakeDetector().LowPassValue.z, -2.0f / 60.0f, 1e-6f);
    // The settled filter starts at -1 and moves by (-2 + 1) / 60.
    EXPECT_NEAR(converged.shakeDetector().LowPassValue.z, -1.0f - 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(destructed.shakeDetector().LowPassValue, Vector3{});
    EXPECT_FLOAT_EQ(fresh.shakeDetector().LastShakeCd, 0.2f);
    EXPECT_FLOAT_EQ(converged.shakeDetector().LastShakeCd, 0.0f);
    system.Cleanup();
    EXPECT_FALSE(fresh.isShakedEvent());
}

} // namespace
