#pragma once

#include "Platform/Engine/Screen.h"

namespace Vorek::Tools {

// The device screen, as the engine reports it.
class ScreenResolution {
public:
    // Pixels.
    static int Width() { return Platform::Engine::Screen::width(); }
    static int Height() { return Platform::Engine::Screen::height(); }
    // Density assumed for a screen that reports none.
    static constexpr float FallbackDpi = 160.0f;
    // Dots per inch: finger travel in pixels over Dpi() is travel in inches. A
    // screen that reports no density (0 or less) counts as FallbackDpi, so
    // distances stay finite.
    static float Dpi()
    {
        const float dpi = Platform::Engine::Screen::dpi();
        return dpi > 0.0f ? dpi : FallbackDpi;
    }
    // The screen width in pixels, as it is: nothing clamps it.
    static int ClappedWidth() { return Platform::Engine::Screen::width(); }
};

} // namespace Vorek::Tools
