// The pinch zoom through the touch layer: two fingers, an active portal set directly.

#include "Systems/CameraControlSystems/CameraWorld.h"

#include "Input/InputEntity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Vorek::Platform::Engine::Vector2;
using Vorek::Testing::Camera::CameraWorld;

class CameraZoom : public ::testing::Test {
protected:
    CameraZoom() { world.Start(false); }

    void ActivatePortal() { world.contexts.game->CreateEntity().isPortalActive(true); }
    // Two fingers 400 px apart, then `apart` px apart in one frame.
    void Pinch(float apart)
    {
        world.fingers.Down(0, {340.0f, 960.0f});
        world.fingers.Down(1, {740.0f, 960.0f});
        world.fingers.Move({{0, {540.0f - apart / 2.0f, 960.0f}}, {1, {540.0f + apart / 2.0f, 960.0f}}});
    }
    float size() const { return world.camera->cameraOrthographicSize().Value; }

    CameraWorld world;
};

// Spreading the fingers by 200 px over frames of equal length shrinks the size by
// 200 x 0.006; the frame the second finger lands changes nothing.
TEST_F(CameraZoom, TwoFingersOnAnActivePortalZoom)
{
    ActivatePortal();
    world.fingers.Down(0, {340.0f, 960.0f});
    world.fingers.Down(1, {740.0f, 960.0f});
    EXPECT_TRUE(world.contexts.input->cameraZoomDataEntity()->isActive());
    EXPECT_FLOAT_EQ(size(), 5.0f);
    world.fingers.Move({{0, {240.0f, 960.0f}}, {1, {840.0f, 960.0f}}});
    EXPECT_NEAR(size(), 5.0f - 1.2f, 1e-4f);
    EXPECT_FALSE(world.camera->hasCameraZoom());
    // Two fingers do not drag.
    EXPECT_EQ(world.position(), (Vorek::Platform::Engine::Vector3{0.0f, 0.0f, -10.0f}));
}

// No zoom without an active portal, nor with three fingers.
TEST_F(CameraZoom, NoZoomWithoutAPortalOrWithThreeFingers)
{
    Pinch(600.0f);
    EXPECT_FLOAT_EQ(size(), 5.0f);
    world.fingers.Up(0);
    world.fingers.Up(1);

    ActivatePortal();
    world.fingers.Down(0, {340.0f, 960.0f});
    world.fingers.Down(1, {740.0f, 960.0f});
    world.fingers.Down(2, {540.0f, 300.0f});
    world.fingers.Move({{0, {240.0f, 960.0f}}, {1, {840.0f, 960.0f}}});
    EXPECT_FALSE(world.contexts.input->cameraZoomDataEntity()->isActive());
    EXPECT_FLOAT_EQ(size(), 5.0f);
}

// The size is clamped into the zoom limit: out to the maximum, in to the minimum.
TEST_F(CameraZoom, TheSizeStaysInsideTheZoomLimit)
{
    ActivatePortal();
    Pinch(100.0f);
    EXPECT_FLOAT_EQ(size(), 5.0f);
    world.fingers.Up(0);
    world.fingers.Up(1);

    world.camera->ReplaceCameraZoomLimit(4.5f, 5.0f);
    Pinch(700.0f);
    EXPECT_FLOAT_EQ(size(), 4.5f);
}

// A pinch frame on a clock that stood still (no engine time since the last sample)
// gives no zoom: the size stays finite and unchanged.
TEST_F(CameraZoom, AFrameWithoutEngineTimeGivesNoZoom)
{
    ActivatePortal();
    world.fingers.Down(0, {340.0f, 960.0f});
    world.fingers.Down(1, {740.0f, 960.0f});
    world.frameSeconds = 0.0f;
    world.fingers.Move({{0, {240.0f, 960.0f}}, {1, {840.0f, 960.0f}}});
    EXPECT_TRUE(std::isfinite(size()));
    EXPECT_FLOAT_EQ(size(), 5.0f);
}

} // namespace
