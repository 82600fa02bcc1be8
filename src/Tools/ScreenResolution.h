#pragma once

#include "Platform/Engine/Screen.h"

namespace Vorek::Tools {

// The device screen, as the engine reports it.
class ScreenResolution {
public:
    // Pixels.
    static int Width() { return Platform::Engine::Screen::width(); }
    static int Height() { return Platform::Engine::Screen::height(); }
    // Dots per inch: finger travel in pixels over Dpi() is travel in inches.
    static float Dpi() { return Platform::Engine::Screen::dpi(); }
    // The screen width in pixels, as it is: nothing clamps it.
    static int ClappedWidth() { return Platform::Engine::Screen::width(); }
};

} // namespace Vorek::Tools
