/*
 * Checks how an orthographic camera turns viewport and pixel points into world points and back.
 * The screen gives the aspect, the camera's size gives half the visible height, and the transform
 * gives the centre; together they fix the visible rectangle. The camera hangs under a moved and
 * scaled parent, so a conversion that used the local position would give other numbers.
 */
#include "Platform/Engine/Camera.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Screen.h"

#include <gtest/gtest.h>

using Vorek::Platform::Engine::Camera;
using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Screen;
using Vorek::Platform::Engine::ScreenSettings;
using Vorek::Platform::Engine::Vector3;

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A camera on an object under a moved and scaled rig, so that its world position
// differs from its local one.
struct CameraRig {
    SceneObject rig{"Rig"};
    SceneObject object{"Camera"};
    // Initialized from `object`, so it must stay declared after it.
    Camera& camera = object.AddPart<Camera>();

    explicit CameraRig(Vector3 worldPosition, float size)
    {
        rig.transform().position({100.0f, -50.0f, 0.0f});
        rig.transform().localScale({2.0f, 3.0f, 1.0f});
        object.transform().SetParent(&rig.transform(), false);
        // Set after parenting, so that it is the final world position; for (4, -2) the local one
        // is (-48, 16) under this rig.
        object.transform().position(worldPosition);
        camera.orthographicSize = size;
    }
};

} // namespace

TEST(Camera, ViewportPointsMapOntoTheViewAroundTheWorldPosition)
{
    // A 1000 x 500 screen: aspect 2, so a size of 3 sees 12 x 6 world units.
    Screen::Scope screen({1000, 500, 160.0f});
    CameraRig rig({4.0f, -2.0f, -10.0f}, 3.0f);
    EXPECT_FLOAT_EQ(rig.camera.aspect(), 2.0f);

    struct Case {
        Vector3 viewport;
        Vector3 world;
    };
    // The view spans x from 4 - 6 to 4 + 6 and y from -2 - 3 to -2 + 3. Viewport x 0.25 is thus -2
    // + 0.25 * 12 = 1, and z is added to the camera's depth: -10 + 1 = -9.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {-2.0f, -5.0f, -10.0f}},
        {{1.0f, 1.0f, 0.0f}, {10.0f, 1.0f, -10.0f}},
        {{0.5f, 0.5f, 10.0f}, {4.0f, -2.0f, 0.0f}},
        {{0.25f, 1.0f, 1.0f}, {1.0f, 1.0f, -9.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z);
        ExpectNear(rig.camera.ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(rig.camera.WorldToViewportPoint(c.world), c.viewport);
        // In pixels the viewport scales by the screen size.
        const Vector3 pixels{c.viewport.x * 1000.0f, c.viewport.y * 500.0f, c.viewport.z};
        ExpectNear(rig.camera.ScreenToWorldPoint(pixels), c.world);
        ExpectNear(rig.camera.WorldToScreenPoint(c.world), pixels);
    }
}

TEST(Camera, TheViewFollowsTheTransformAndTheScreen)
{
    Screen::Scope screen({1080, 1920, 420.0f});
    CameraRig rig({0.0f, 0.0f, -10.0f}, 5.0f);
    const Rect portrait = rig.camera.ViewportWorldRect();
    // Twice the size of 5. The width follows from the aspect: 10 * 1080 / 1920 = 5.625.
    EXPECT_FLOAT_EQ(portrait.height, 10.0f);
    EXPECT_FLOAT_EQ(portrait.width, 10.0f * 1080.0f / 1920.0f);

    // Moving the rig moves the camera's view with it.
    rig.rig.transform().position(rig.rig.transform().position() + Vector3{6.0f, 1.0f, 0.0f});
    // Read again, as `portrait` is a value taken before the move.
    const Rect moved = rig.camera.ViewportWorldRect();
    EXPECT_FLOAT_EQ(moved.center().x, 6.0f);
    EXPECT_FLOAT_EQ(moved.center().y, 1.0f);
    ExpectNear(rig.camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f}), {moved.xMin(), moved.yMin(), -10.0f});
    ExpectNear(rig.camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f}), {moved.xMax(), moved.yMax(), -10.0f});

    // Turning the screen changes only the aspect, so the same camera now sees about 17.78 units
    // across without being told.
    Screen::Set({1920, 1080, 420.0f});
    EXPECT_FLOAT_EQ(rig.camera.ViewportWorldRect().width, 10.0f * 1920.0f / 1080.0f);
}
