#include "Systems/CameraControlSystems/CameraWorld.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::Vector2;
using Vorek::Testing::Camera::CameraWorld;
using Vorek::Tools::Math::Range;

// Each shake draws its duration, power and pause in that order; the shaker shakes
// with the first two, the phone vibrates for the duration in whole milliseconds, and
// the next shake comes once duration + pause have been counted down.
TEST(ShakeCameraSystem, ShakesWithTheDrawsInOrderAndVibrates)
{
    CameraWorld world;
    Vorek::Testing::ScriptedRandom random;
    random.Floats({1.5f, 0.25f, 0.5f, 1.0f, 0.125f, 0.0f});
    world.engine().random().SetSource(&random);
    world.Start(false);
    world.frameSeconds = 0.5f;
    world.contexts.game->SetCameraShakeController(Range<float>(1.0f, 2.0f), Range<float>(0.125f, 0.5f),
                                                  Range<float>(0.0f, 1.0f), 0.0f);

    world.Frame();
    EXPECT_EQ(world.shaker->shakes, (std::vector<Vector2>{{1.5f, 0.25f}}));
    EXPECT_FLOAT_EQ(world.contexts.game->cameraShakeController().CurrentPauseTimer, 2.0f);
    EXPECT_EQ(world.vibrator->calls, (std::vector<std::string>{"Cancel", "Vibrate 1500"}));

    for (int i = 0; i < 4; ++i) world.Frame();
    EXPECT_EQ(world.shaker->shakes.size(), 1u);
    EXPECT_FLOAT_EQ(world.contexts.game->cameraShakeController().CurrentPauseTimer, 0.0f);

    world.Frame();
    EXPECT_EQ(world.shaker->shakes, (std::vector<Vector2>{{1.5f, 0.25f}, {1.0f, 0.125f}}));
    EXPECT_EQ(world.vibrator->calls.back(), "Vibrate 1000");
    EXPECT_TRUE(random.exhausted());
    world.engine().random().SetSource(nullptr);
}

} // namespace
