// The one-finger drag through the whole touch layer: fingers move frame by frame and
// the camera feature runs after the touch pipeline. The camera's limit is far away,
// so only the drag moves it while a finger is down.

#include "Systems/CameraControlSystems/CameraWorld.h"

#include "Input/InputEntity.h"

#include <gtest/gtest.h>

namespace {

using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::CameraControlSystems::CameraMoveStabilizationSystem;
using Vorek::Testing::Camera::CameraWorld;
using Axis = CameraMoveStabilizationSystem::StabilizationAxis;

constexpr Vector2 kCentre{540.0f, 960.0f};

class CameraDrag : public ::testing::Test {
protected:
    CameraDrag() { world.Start(false); }

    void ExpectAt(Vector2 expected, float tolerance = 1e-4f)
    {
        EXPECT_NEAR(world.position().x, expected.x, tolerance);
        EXPECT_NEAR(world.position().y, expected.y, tolerance);
        EXPECT_FLOAT_EQ(world.position().z, -10.0f);
    }

    CameraWorld world;
};

// The scene follows the finger: the camera moves the other way, by the finger's
// pixels in world units at the camera's size; the landing frame moves nothing.
TEST_F(CameraDrag, MovesAgainstTheFingerByItsPixelsAtTheCurrentSize)
{
    for (const float size : {5.0f, 2.5f}) {
        SCOPED_TRACE(size);
        world.camera->ReplacePosition({0.0f, 0.0f, -10.0f});
        world.camera->ReplaceCameraOrthographicSize(size);
        const float unit = world.unitsPerPixel();
        world.fingers.Down(0, kCentre);
        ExpectAt({0.0f, 0.0f});
        world.fingers.Move(0, {kCentre.x - 1.0f, kCentre.y});
        ExpectAt({unit, 0.0f}, 1e-6f);
        world.fingers.Move(0, {kCentre.x - 101.0f, kCentre.y});
        ExpectAt({101.0f * unit, 0.0f});
        world.fingers.Up(0);
        world.camera->RemoveCameraCloser();
    }
}

// Before the lock the camera follows both axes; once the x part of the drag reaches
// 0.15 the drag is horizontal and later frames move only along x, however much the
// finger goes up. The accumulated displacement goes on along both axes.
TEST_F(CameraDrag, LocksHorizontallyAtTheThresholdAndKeepsOnlyX)
{
    const float unit = world.unitsPerPixel();  // 0.15 is 28.8 px
    world.fingers.Down(0, kCentre);
    world.fingers.Move(0, {kCentre.x - 24.0f, kCentre.y - 8.0f}, 4);
    ExpectAt({24.0f * unit, 8.0f * unit});
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::None);

    world.fingers.Move(0, {kCentre.x - 30.0f, kCentre.y - 10.0f});
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::Horizontal);
    ExpectAt({30.0f * unit, 8.0f * unit});

    world.fingers.Path(0, {{kCentre.x - 31.0f, kCentre.y - 60.0f}, {kCentre.x - 32.0f, kCentre.y - 110.0f}});
    ExpectAt({32.0f * unit, 8.0f * unit});
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::Horizontal);
    EXPECT_NEAR(world.camera->cameraStabilization().CameraSquarePosition.y, 110.0f * unit, 1e-4f);
}

// A drag that reaches the threshold first on y locks vertically; a jerk that crosses
// it on both axes in one frame locks vertically too.
TEST_F(CameraDrag, LocksVerticallyAlsoWhenBothAxesCrossInOneFrame)
{
    const float unit = world.unitsPerPixel();
    world.fingers.Down(0, kCentre);
    world.fingers.Move(0, {kCentre.x, kCentre.y + 40.0f});
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::Vertical);
    world.fingers.Move(0, {kCentre.x + 50.0f, kCentre.y + 45.0f});
    ExpectAt({0.0f, -45.0f * unit});
    world.fingers.Up(0);
    EXPECT_FALSE(world.camera->hasCameraStabilization());

    world.camera->RemoveCameraCloser();
    world.camera->ReplacePosition({0.0f, 0.0f, -10.0f});
    world.fingers.Down(0, kCentre);
    world.fingers.Move(0, {kCentre.x - 40.0f, kCentre.y - 40.0f});
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::Vertical);
    // The locked frame moves along y only, by the y part of the direction x the distance.
    ExpectAt({0.0f, 40.0f * unit});
}

// A finger held on an object of the scene does not drag the camera, however far it
// slides across it; the same slide beside the object does.
TEST_F(CameraDrag, AFingerHeldOnAnObjectDoesNotMoveTheCamera)
{
    world.touch.AddTouchable({-1.0f, -1.0f, 2.0f, 2.0f});
    world.fingers.Down(0, kCentre);
    world.fingers.Move(0, {kCentre.x - 150.0f, kCentre.y}, 5);
    ExpectAt({0.0f, 0.0f});
    EXPECT_FALSE(world.moveData().isActive());
    world.fingers.Up(0);

    world.fingers.Down(0, {kCentre.x + 300.0f, kCentre.y});
    world.fingers.Move(0, {kCentre.x + 150.0f, kCentre.y}, 5);
    ExpectAt({150.0f * world.unitsPerPixel(), 0.0f});
}

// A frame without finger motion changes neither the camera, nor the lock, nor the
// consumed position and time.
TEST_F(CameraDrag, AStillFrameChangesNothing)
{
    world.fingers.Down(0, kCentre);
    world.fingers.Move(0, {kCentre.x - 40.0f, kCentre.y - 5.0f}, 2);
    const Vector3 at = world.position();
    const Vector3 square = world.camera->cameraStabilization().CameraSquarePosition;
    const Vector2 last = world.moveData().eventLastPosition().Value;
    const float lastTime = world.moveData().eventLastTime().Value;

    world.fingers.Hold(3);
    EXPECT_EQ(world.position(), at);
    EXPECT_EQ(world.camera->cameraStabilization().CameraSquarePosition, square);
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::Horizontal);
    EXPECT_EQ(world.moveData().eventLastPosition().Value, last);
    EXPECT_EQ(world.moveData().eventLastTime().Value, lastTime);
    EXPECT_FALSE(world.camera->hasCameraMoveDirection());
    EXPECT_FALSE(world.camera->hasCameraMoveSpeed());
}

// A second finger ends the drag and its lock; when it lifts, the remaining finger
// drags again, unlocked, from where it is now: what it moved meanwhile is not applied.
TEST_F(CameraDrag, ASecondFingerEndsTheLockAndTheDragResumesWithoutAJump)
{
    const float unit = world.unitsPerPixel();
    world.fingers.Down(0, kCentre);
    world.fingers.Move(0, {kCentre.x - 60.0f, kCentre.y});
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::Horizontal);

    world.fingers.Down(1, {200.0f, 200.0f});
    EXPECT_FALSE(world.moveData().isActive());
    EXPECT_FALSE(world.camera->hasCameraStabilization());
    world.fingers.Move(0, {kCentre.x - 260.0f, kCentre.y - 200.0f}, 3);
    world.fingers.Up(1);
    const Vector3 resumed = world.position();
    EXPECT_FALSE(world.camera->hasCameraCloser());

    world.fingers.Move(0, {kCentre.x - 270.0f, kCentre.y - 210.0f});
    ASSERT_TRUE(world.camera->hasCameraStabilization());
    EXPECT_EQ(world.camera->cameraStabilization().Axis, Axis::None);
    ExpectAt({resumed.x + 10.0f * unit, resumed.y + 10.0f * unit});
}

} // namespace
