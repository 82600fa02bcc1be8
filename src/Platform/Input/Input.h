#pragma once

// The device input as the engine reports it each frame: the touches of the frame,
// the accelerometer, the gyroscope and the mouse. Game code reads it through the
// static face `Input`, which answers from the installed engine's device. Nothing
// here reads hardware: the headless device holds whatever its driver (a recorded
// touch stream, a test) set for the current frame.

#include "Platform/Engine/ValueTypes.h"

#include <span>
#include <vector>

namespace Vorek::Platform::Input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are pixels from the bottom-left corner of the
// screen, y up; the deltas are those since the finger's previous sample.
struct Touch {
    int fingerId = 0;
    Engine::Vector2 position{};
    Engine::Vector2 deltaPosition{};
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;

    bool operator==(const Touch&) const = default;
};

struct Gyroscope {
    // Set by the game; the device reports rotation only while it is on.
    bool enabled = false;
    // Whether the device has one at all.
    bool present = false;
    // Radians per second about each axis, bias removed. The headless device reads
    // zero unless a touch stream or a test sets it.
    Engine::Vector3 rotationRateUnbiased{};
    // Users that switched the gyroscope on through Enable and have not let go.
    int holders = 0;

    // Switches the gyroscope on for one more user.
    void Enable()
    {
        ++holders;
        enabled = true;
    }
    // One user lets go: the gyroscope is switched off when no user holds it any
    // more. A release without a hold does nothing.
    void Release()
    {
        if (holders <= 0) return;
        if (--holders == 0) enabled = false;
    }
};

// The state of the input devices for the current frame.
class InputDevice {
public:
    // The frame's touches in the platform's order; a finger that is down and still
    // reports Stationary.
    std::span<const Touch> touches() const { return touches_; }
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

    // In units of standard gravity: a phone lying at rest reads about (0, 0, -1).
    Engine::Vector3 acceleration{0.0f, 0.0f, -1.0f};
    Gyroscope gyro{};

    // The mouse, for the editor emulations: its position in pixels and its buttons
    // (0 left, 1 right, 2 middle) held in this frame.
    Engine::Vector2 mousePosition{};
    bool mouseButtons[3] = {false, false, false};

private:
    std::vector<Touch> touches_;
};

// The static face, as game code reads an engine's input.
struct Input {
    static int touchCount();
    // Fails with std::out_of_range outside [0, touchCount()).
    static Touch GetTouch(int index);
    static std::span<const Touch> touches();
    static Engine::Vector3 acceleration();
    static Gyroscope& gyro();
    // Whether the device has a gyroscope (tests and streams set gyro().present).
    static bool supportsGyroscope() { return gyro().present; }
    static Engine::Vector2 mousePosition();
    // False for a button outside 0..2.
    static bool GetMouseButton(int button);
};

} // namespace Vorek::Platform::Input
