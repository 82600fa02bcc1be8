/*
 * Keeps one process-wide list of pressed keys, stamped with the frame they belong to, behind a
 * mutex that both calls take.
 */
#include "Platform/Input/Keyboard.h"

#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace Vorek::Platform::Input {

namespace {

struct Pressed {
    std::mutex mutex;
    std::uint64_t frame = 0;
    std::vector<char> keys;
};

Pressed& ThePressed()
{
    static Pressed pressed;
    return pressed;
}

std::uint64_t CurrentFrame()
{
    return Engine::Engine::HasCurrent() ? Engine::Engine::Current().time().frameCount() : 0;
}

} // namespace

void Keyboard::Press(char key)
{
    Pressed& pressed = ThePressed();
    std::lock_guard lock(pressed.mutex);
    const std::uint64_t frame = CurrentFrame();
    // The first press in a new frame discards the old keys. Until then GetKeyDown ignores them by
    // comparing stamps, so nothing has to reset the list each frame.
    if (pressed.frame != frame) {
        pressed.frame = frame;
        pressed.keys.clear();
    }
    pressed.keys.push_back(key);
}

bool Keyboard::GetKeyDown(char key)
{
    Pressed& pressed = ThePressed();
    std::lock_guard lock(pressed.mutex);
    return pressed.frame == CurrentFrame() && std::find(pressed.keys.begin(), pressed.keys.end(), key) != pressed.keys.end();
}

} // namespace Vorek::Platform::Input
