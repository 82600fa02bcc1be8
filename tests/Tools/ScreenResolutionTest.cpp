/*
 * Checks that the screen helpers report the engine's current screen, under settings that a scope
 * object installs and takes away again.
 */
#include "Tools/ScreenResolution.h"

#include "Platform/Engine/Screen.h"

#include <gtest/gtest.h>

using Vorek::Platform::Engine::Screen;
using Vorek::Platform::Engine::ScreenSettings;
using Vorek::Tools::ScreenResolution;

TEST(ScreenResolution, ReadsTheEngineScreen)
{
    const ScreenSettings screens[] = {{1080, 1920, 420.0f}, {1920, 1080, 160.0f}, {800, 800, 96.0f}};
    for (const ScreenSettings& settings : screens) {
        Screen::Scope screen(settings);
        EXPECT_EQ(ScreenResolution::Width(), settings.width);
        EXPECT_EQ(ScreenResolution::Height(), settings.height);
        EXPECT_EQ(ScreenResolution::Dpi(), settings.dpi);
        // The clapped width equals the plain width on the tall, the wide and the square screen
        // alike.
        EXPECT_EQ(ScreenResolution::ClappedWidth(), settings.width);
    }
}

TEST(ScreenResolution, AScopePutsThePreviousScreenBack)
{
    const ScreenSettings before = Screen::settings();
    {
        Screen::Scope screen({640, 480, 72.0f});
        EXPECT_EQ(ScreenResolution::Width(), 640);
    }
    // The inner block has ended, which destroyed the scope and restored the earlier settings.
    EXPECT_EQ(Screen::settings(), before);
}
