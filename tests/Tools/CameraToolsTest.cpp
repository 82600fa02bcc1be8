/*
 * Checks the two rectangle calculations of CameraTools: the view of a camera under several screen
 * shapes, and a zoom rectangle reshaped to the main camera's aspect. Both are tested through size,
 * aspect and centre, so the corner follows from those.
 */
#include "Tools/CameraTools.h"

#include "Platform/Engine/Screen.h"

#include <gtest/gtest.h>

using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::Screen;
using Vorek::Platform::Engine::ScreenSettings;
using Vorek::Platform::Engine::Vector2;
using Vorek::Tools::CameraTools;

namespace {

// One portrait, one landscape and one square screen, with aspects 0.5625, about 1.78 and 1.
const ScreenSettings screens[] = {{1080, 1920, 420.0f}, {1920, 1080, 160.0f}, {800, 800, 96.0f}};

// The casts come before the division, since whole-number division would turn 1080 / 1920 into 0.
float AspectOf(const ScreenSettings& screen)
{
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

} // namespace

TEST(CameraTools, TheViewRectIsTwiceTheSizeHighWithTheScreensAspectAroundThePosition)
{
    const Vector2 position{3.0f, -1.5f};
    for (const ScreenSettings& settings : screens) {
        Screen::Scope screen(settings);
        for (const float size : {1.0f, 5.0f, 7.25f}) {
            // With size 5 on the 1080 by 1920 screen, the height is 10 and the width 10 * 0.5625 =
            // 5.625.
            const Rect rect = CameraTools::GetCameraViewPortRect(size, position);
            EXPECT_FLOAT_EQ(rect.height, 2.0f * size);
            EXPECT_FLOAT_EQ(rect.width / rect.height, AspectOf(settings));
            EXPECT_FLOAT_EQ(rect.center().x, position.x);
            EXPECT_FLOAT_EQ(rect.center().y, position.y);
        }
    }
}

TEST(CameraTools, APortaledRectHasTheMainAspectAndTheZoomCentre)
{
    const Rect main{0.0f, 0.0f, 16.0f, 9.0f};
    const float aspect = main.width / main.height;
    struct Case {
        const char* name;
        Rect zoom;
        bool keepsWidth;
    };
    const Case cases[] = {
        // main.x - zoom.x = 2 exceeds main.y - zoom.y = -1
        {"x offset larger", {-2.0f, 1.0f, 4.0f, 4.0f}, true},
        // main.x - zoom.x = -1 against main.y - zoom.y = 3
        {"y offset larger", {1.0f, -3.0f, 4.0f, 6.0f}, false},
        // equal offsets keep the height
        {"equal offsets", {-1.0f, -1.0f, 2.0f, 5.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One side of the zoom is kept and the other follows from the aspect. The first case keeps
        // width 4, so the height becomes 4 * 9 / 16 = 2.25. The second keeps height 6, so the
        // width becomes about 10.67. The centre stays put in both.
        const Rect rect = CameraTools::GetPortaledCameraRect(main, c.zoom);
        EXPECT_FLOAT_EQ(rect.width / rect.height, aspect);
        EXPECT_FLOAT_EQ(rect.center().x, c.zoom.center().x);
        EXPECT_FLOAT_EQ(rect.center().y, c.zoom.center().y);
        if (c.keepsWidth)
            EXPECT_FLOAT_EQ(rect.width, c.zoom.width);
        else
            EXPECT_FLOAT_EQ(rect.height, c.zoom.height);
    }
}
