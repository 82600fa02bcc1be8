#pragma once

#include <cstdint>

namespace Vorek::Platform::Engine {

// The engine's handheld device functions. Headless: a vibration is counted.
class Handheld {
public:
    // The device's one fixed-length vibration.
    static void Vibrate();

    // The vibrations so far (for tests and the log of a headless run).
    static std::uint64_t vibrateCount();
    static void ResetVibrateCount();
};

} // namespace Vorek::Platform::Engine
