#pragma once

// The keyboard, for the developer tools of test scenes: which keys went down in the
// current frame. Nothing reads hardware: the headless keyboard holds what its driver (a
// test, a tool) pressed for the frame it pressed them in.

#include <cstdint>
#include <vector>

namespace Vorek::Platform::Input {

struct Keyboard {
    // `key` (a letter as its lowercase character) went down in the engine's current frame.
    static void Press(char key);
    // Whether `key` went down in the engine's current frame.
    static bool GetKeyDown(char key);
};

} // namespace Vorek::Platform::Input
