/*
 * Forwards each static query to the input device of the engine that is current at the time of the
 * call, and keeps no state of its own.
 */
#include "Platform/Input/Input.h"

#include "Platform/Engine/Engine.h"

#include <stdexcept>
#include <string>

namespace Vorek::Platform::Input {

namespace {
InputDevice& Device() { return Engine::Engine::Current().input(); }
} // namespace

int Input::touchCount() { return static_cast<int>(Device().touches().size()); }

Touch Input::GetTouch(int index)
{
    const auto touches = Device().touches();
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size())
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index));
    return touches[static_cast<std::size_t>(index)];
}

// A view into the device's own list, not a copy: SetTouches replaces that list, so don't hold the
// span across frames.
std::span<const Touch> Input::touches() { return Device().touches(); }
Engine::Vector3 Input::acceleration() { return Device().acceleration; }
Gyroscope& Input::gyro() { return Device().gyro; }
Engine::Vector2 Input::mousePosition() { return Device().mousePosition; }

bool Input::GetMouseButton(int button)
{
    // Guards the three-element button array against an outside index.
    if (button < 0 || button > 2) return false;
    return Device().mouseButtons[button];
}

} // namespace Vorek::Platform::Input
