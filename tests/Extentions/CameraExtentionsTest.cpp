/*
 * Checks that the rectangle an orthographic camera sees is centred on the camera, twice
 * orthographicSize tall, and as wide as the current screen's aspect ratio makes it. The camera
 * tests put screen settings in force through a Screen::Scope, build a camera on a scene object,
 * and compare the rectangle with hand arithmetic, with CameraTools or with the camera's own
 * viewport corners. A last test covers the conversion that drops z.
 */
#include "Extentions/CameraExtentions.h"

#include "Extentions/VectorExtentions.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Screen.h"
#include "Tools/CameraTools.h"

#include <gtest/gtest.h>

using Vorek::Extentions::CameraExtentions;
using Vorek::Extentions::VectorExtentions;
using Vorek::Platform::Engine::Camera;
using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Screen;
using Vorek::Platform::Engine::ScreenSettings;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Tools::CameraTools;

namespace {

const ScreenSettings screens[] = {{1080, 1920, 420.0f}, {1920, 1080, 160.0f}, {800, 800, 96.0f}};

float AspectOf(const ScreenSettings& screen)
{
    // The casts come before the division, so 1080 over 1920 gives 0.5625 and not a truncated 0.
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

} // namespace

TEST(CameraExtentions, TheViewportRectIsTheViewOfTheCameraAtItsPosition)
{
    for (const ScreenSettings& settings : screens) {
        Screen::Scope screen(settings);
        SceneObject object("Camera");
        Camera& camera = object.AddPart<Camera>();
        const Vector3 position{4.0f, -2.0f, -10.0f};
        object.transform().position(position);
        camera.orthographicSize = 3.5f;

        const Rect rect = CameraExtentions::GetCameraViewportRect(camera);
        EXPECT_FLOAT_EQ(rect.height, 2.0f * camera.orthographicSize);
        EXPECT_FLOAT_EQ(rect.width / rect.height, AspectOf(settings));
        // x and y are the lowest corner, not the centre. On the 800 by 800 screen the rect is 7 by
        // 7, so x is 4 - 3.5 = 0.5 and y is -2 - 3.5 = -5.5.
        EXPECT_FLOAT_EQ(rect.x, position.x - rect.width / 2.0f);
        EXPECT_FLOAT_EQ(rect.y, position.y - rect.height / 2.0f);

        // The same rectangle the tools give for that size and place.
        const Rect tools =
            CameraTools::GetCameraViewPortRect(camera.orthographicSize, VectorExtentions::ToVector2(position));
        EXPECT_FLOAT_EQ(rect.x, tools.x);
        EXPECT_FLOAT_EQ(rect.y, tools.y);
        EXPECT_FLOAT_EQ(rect.width, tools.width);
        EXPECT_FLOAT_EQ(rect.height, tools.height);
    }
}

TEST(CameraExtentions, TheViewportCornersLieOnTheRect)
{
    Screen::Scope screen({1080, 1920, 420.0f});
    SceneObject object("Camera");
    Camera& camera = object.AddPart<Camera>();
    object.transform().position({-6.0f, 8.0f, -10.0f});
    camera.orthographicSize = 5.0f;
    const Rect rect = CameraExtentions::GetCameraViewportRect(camera);
    // Viewport coordinates run from 0 to 1. Here the rect is 5.625 by 10, so x spans -8.8125 to
    // -3.1875 and y spans 3 to 13.
    const Vector3 bottomLeft = camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 topRight = camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(bottomLeft.x, rect.xMin());
    EXPECT_FLOAT_EQ(bottomLeft.y, rect.yMin());
    EXPECT_FLOAT_EQ(topRight.x, rect.xMax());
    EXPECT_FLOAT_EQ(topRight.y, rect.yMax());
    EXPECT_FLOAT_EQ(bottomLeft.z, -10.0f);
}

TEST(VectorExtentions, ToVector2DropsZ)
{
    EXPECT_EQ(VectorExtentions::ToVector2({1.5f, -2.0f, 9.0f}), (Vector2{1.5f, -2.0f}));
    // Compiles only while ToVector2 and the Vector2 comparison stay constexpr.
    static_assert(VectorExtentions::ToVector2({3.0f, 4.0f, 5.0f}) == Vector2{3.0f, 4.0f});
}
