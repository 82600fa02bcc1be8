#pragma once

// The device screen as the engine reports it: its size in pixels and its density in
// dots per inch. There is no window here, so the values are settings: the executable
// may set them at start, and tests set them to the device they imitate. Until then
// the screen is a portrait phone of 1080 by 1920 pixels at 420 dots per inch.

namespace Vorek::Platform::Engine {

struct ScreenSettings {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;

    bool operator==(const ScreenSettings&) const = default;
};

class Screen {
public:
    static int width() { return current().width; }
    static int height() { return current().height; }
    static float dpi() { return current().dpi; }
    static const ScreenSettings& settings() { return current(); }

    static void Set(ScreenSettings settings) { current() = settings; }

    // Sets the screen for as long as it lives and puts the previous one back after,
    // so a test leaves the screen as it found it.
    class Scope {
    public:
        explicit Scope(ScreenSettings settings) : previous_(current()) { current() = settings; }
        ~Scope() { current() = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ScreenSettings previous_;
    };

private:
    static ScreenSettings& current()
    {
        static ScreenSettings screen;
        return screen;
    }
};

} // namespace Vorek::Platform::Engine
