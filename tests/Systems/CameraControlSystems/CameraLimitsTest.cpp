// The camera's limits and switch processes, with the fingers dragging the camera
// frame by frame. The camera's view is 5.625 x 10 world units (size 5) and one
// pixel of finger travel is 10 / 1920 world units.

#include "Systems/CameraControlSystems/CameraWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "Platform/Core/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::Vector2;
using Vorek::Testing::Camera::CameraWorld;

constexpr Vector2 kCentre{540.0f, 960.0f};
// The hard limit: camera x in [-2.1875, 2.1875], y in [-5, 5].
constexpr Rect kHard{-5.0f, -10.0f, 10.0f, 20.0f};
// The soft limit: camera x in [-1.1875, 1.1875], y in [-5, 5].
constexpr Rect kSoft{-4.0f, -10.0f, 8.0f, 20.0f};

class CameraLimits : public ::testing::Test {
protected:
    CameraLimits()
    {
        world.camera->ReplaceCameraMoveLimit(kHard);
        world.camera->ReplaceCameraStartSwitchLimit(kSoft);
        world.Start(false);
    }

    // One drag of the finger from the centre by `pixels` (world units: pixels x the
    // unit; the camera goes the other way), held down afterwards.
    void Drag(Vector2 pixels)
    {
        world.fingers.Down(0, kCentre);
        world.fingers.Move(0, {kCentre.x - pixels.x, kCentre.y - pixels.y});
    }
    float Pixels(float world_) const { return world_ / world.unitsPerPixel(); }

    GameEntity* Process(SwitchDirection direction)
    {
        return ContextsExtensions::GetEntityWithSwitchDirection(*world.contexts.game, direction);
    }
    void StartTransition(SwitchDirection direction)
    {
        world.contexts.game->ReplaceRoomState("Room1_3", RoomsType::Black);
        world.contexts.game->roomStateEntity()->AddSwitchToDirectionTransition(direction, "Room1_3", "Room1_1", 0.0f,
                                                                              true);
    }
    void Block(std::initializer_list<SwitchDirection> directions)
    {
        auto set = std::make_shared<Vorek::Platform::Core::OrderedSet<SwitchDirection>>();
        for (SwitchDirection direction : directions) set->insert(direction);
        world.contexts.game->SetCameraBlock(set);
        world.camera->AddCameraBlockLimit({-0.5f, -0.5f}, {0.5f, 0.5f});
    }

    CameraWorld world;
};

// The soft range, and the progress of the side the camera is pulled beyond, from 0 at
// the soft edge to 1 at the hard edge; a drag beyond the hard edge is clamped back in
// the same frame, its process at 1.
TEST_F(CameraLimits, ProcessProgressRunsFromTheSoftToTheHardEdge)
{
    struct Case {
        float to;
        float progress;
        float at;
    };
    for (const Case c : {Case{1.6875f, 0.5f, 1.6875f}, Case{3.0f, 1.0f, 2.1875f}, Case{40.0f, 1.0f, 2.1875f}}) {
        SCOPED_TRACE(c.to);
        world.camera->ReplacePosition({0.0f, 0.0f, -10.0f});
        Drag({Pixels(c.to), 0.0f});
        EXPECT_EQ(world.camera->cameraStartSwitchLimitPositions().Maximum, (Vector2{1.1875f, 5.0f}));
        GameEntity* right = Process(SwitchDirection::Right);
        ASSERT_NE(right, nullptr);
        EXPECT_NEAR(right->switchDirectionProgress().Value, c.progress, 1e-4f);
        EXPECT_NEAR(world.position().x, c.at, 1e-4f);
        EXPECT_EQ(Process(SwitchDirection::Left), nullptr);
        world.fingers.Up(0);
    }
    // Back inside the soft range, the process is gone at once.
    world.camera->RemoveCameraCloser();
    Drag({Pixels(-2.1875f), 0.0f});
    EXPECT_EQ(Process(SwitchDirection::Right), nullptr);
}

// A limit no wider than the view pins the camera's x to the limit's centre; y stays free.
TEST_F(CameraLimits, ALimitNarrowerThanTheViewPinsThatAxis)
{
    world.camera->ReplaceCameraMoveLimit({-2.0f, -10.0f, 4.0f, 20.0f});
    world.camera->RemoveCameraStartSwitchLimit();
    Drag({Pixels(1.0f), 0.0f});
    EXPECT_FLOAT_EQ(world.position().x, 0.0f);
    world.fingers.Up(0);
    Drag({0.0f, Pixels(1.0f)});
    EXPECT_FLOAT_EQ(world.position().x, 0.0f);
    EXPECT_NEAR(world.position().y, 1.0f, 1e-4f);
}

// Equal soft and hard bounds: the process exists while the camera is beyond the soft
// edge, its progress held at 0.
TEST_F(CameraLimits, EqualBoundsHoldTheProgressAtZero)
{
    world.camera->ReplaceCameraStartSwitchLimit(kHard);
    Drag({Pixels(3.0f), 0.0f});
    GameEntity* right = Process(SwitchDirection::Right);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->switchDirectionProgress().Value, 0.0f);
    EXPECT_NEAR(world.position().x, 2.1875f, 1e-4f);
}

// During a switch to the right the right side is open, the left one is not.
TEST_F(CameraLimits, ASwitchOpensOnlyItsOwnSide)
{
    StartTransition(SwitchDirection::Right);
    Drag({Pixels(6.0f), 0.0f});
    EXPECT_NEAR(world.position().x, 6.0f, 1e-3f);
    world.fingers.Up(0);
    world.camera->RemoveCameraCloser();
    world.camera->ReplacePosition({0.0f, 0.0f, -10.0f});
    Drag({Pixels(-6.0f), 0.0f});
    EXPECT_NEAR(world.position().x, -2.1875f, 1e-4f);
}

// Blocked directions hold after the hard clamp, during a switch too: Right keeps x
// at or below the block's maximum x; Up keeps y at or above the block's minimum y
// (the vertical pair closes the opposite side) and leaves the way up to the hard limit.
TEST_F(CameraLimits, BlockedDirectionsHoldAlsoDuringASwitch)
{
    StartTransition(SwitchDirection::Right);
    Block({SwitchDirection::Right, SwitchDirection::Up});
    Drag({Pixels(6.0f), 0.0f});
    EXPECT_FLOAT_EQ(world.position().x, 0.5f);
    world.fingers.Up(0);
    world.camera->RemoveCameraCloser();

    world.camera->ReplacePosition({0.0f, 0.0f, -10.0f});
    Drag({0.0f, Pixels(-3.0f)});
    EXPECT_FLOAT_EQ(world.position().y, -0.5f);
    world.fingers.Up(0);
    world.camera->RemoveCameraCloser();

    world.camera->ReplacePosition({0.0f, 0.0f, -10.0f});
    Drag({0.0f, Pixels(8.0f)});
    EXPECT_FLOAT_EQ(world.position().y, 5.0f);
}

// An empty block set clamps nothing.
TEST_F(CameraLimits, AnEmptyBlockSetClampsNothing)
{
    Block({});
    Drag({Pixels(1.5f), Pixels(0.0f)});
    EXPECT_NEAR(world.position().x, 1.5f, 1e-4f);
}

} // namespace
