#pragma once

// Fingers moved along paths frame by frame through the touch layer: each step sets
// the frame's touches on the input device (Began on a finger's first frame, Moved
// when it moved, Stationary when it stayed, Ended on its lift, with the deltas) and
// runs one frame of the world. Positions are screen pixels, y up.

#include "Platform/Engine/ValueTypes.h"
#include "Platform/Input/Input.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vorek::Testing {

class FingerPath {
public:
    using Point = Platform::Engine::Vector2;

    // `frame` runs one frame of the world after the touches of a step are set.
    FingerPath(Platform::Input::InputDevice& device, std::function<void()> frame, float frameSeconds = 1.0f / 60.0f)
        : device_(device), frame_(std::move(frame)), frameSeconds_(frameSeconds)
    {
    }

    // One frame in which `finger` lands at `at`; the other fingers down stay.
    void Down(int finger, Point at)
    {
        if (fingers_.count(finger) != 0) throw std::logic_error("FingerPath: the finger is down already");
        fingers_[finger] = {at, at, Platform::Input::TouchPhase::Began};
        Step();
    }
    // One frame in which `finger` lifts where it is.
    void Up(int finger)
    {
        Finger& lifted = Find(finger);
        lifted.phase = Platform::Input::TouchPhase::Ended;
        lifted.previous = lifted.at;
        Step();
    }
    // `frames` frames in which every finger down stays where it is.
    void Hold(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Moves `finger` in a straight line to `to` in `frames` equal steps, one a frame.
    void Move(int finger, Point to, int frames = 1) { Move({{finger, to}}, frames); }
    // Moves several fingers at once, each in a straight line to its target.
    void Move(const std::vector<std::pair<int, Point>>& targets, int frames = 1)
    {
        std::vector<std::pair<int, Point>> starts;
        for (const auto& [finger, to] : targets) starts.emplace_back(finger, Find(finger).at);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            for (std::size_t k = 0; k < targets.size(); ++k) {
                Finger& moved = Find(targets[k].first);
                const Point from = starts[k].second;
                moved.at = i == frames ? targets[k].second : from + (targets[k].second - from) * t;
            }
            Step();
        }
    }
    // Along a polyline: one straight move of `framesPerLeg` frames to each point in turn.
    void Path(int finger, const std::vector<Point>& points, int framesPerLeg = 1)
    {
        for (const Point& point : points) Move(finger, point, framesPerLeg);
    }

    Point at(int finger) { return Find(finger).at; }
    bool down(int finger) const { return fingers_.count(finger) != 0; }

private:
    struct Finger {
        Point at{};
        Point previous{};
        Platform::Input::TouchPhase phase = Platform::Input::TouchPhase::Began;
    };

    Finger& Find(int finger)
    {
        const auto found = fingers_.find(finger);
        if (found == fingers_.end()) throw std::logic_error("FingerPath: the finger is not down");
        return found->second;
    }

    void Step()
    {
        std::vector<Platform::Input::Touch> touches;
        for (auto& [id, finger] : fingers_) {
            Platform::Input::Touch touch;
            touch.fingerId = id;
            touch.position = finger.at;
            touch.deltaPosition = finger.at - finger.previous;
            touch.deltaTime = frameSeconds_;
            if (finger.phase == Platform::Input::TouchPhase::Began || finger.phase == Platform::Input::TouchPhase::Ended)
                touch.phase = finger.phase;
            else
                touch.phase = finger.at == finger.previous ? Platform::Input::TouchPhase::Stationary
                                                           : Platform::Input::TouchPhase::Moved;
            touches.push_back(touch);
        }
        device_.SetTouches(std::move(touches));
        frame_();
        for (auto it = fingers_.begin(); it != fingers_.end();) {
            if (it->second.phase == Platform::Input::TouchPhase::Ended) {
                it = fingers_.erase(it);
                continue;
            }
            it->second.phase = Platform::Input::TouchPhase::Moved;
            it->second.previous = it->second.at;
            ++it;
        }
        device_.SetTouches({});
    }

    Platform::Input::InputDevice& device_;
    std::function<void()> frame_;
    float frameSeconds_;
    std::map<int, Finger> fingers_;
};

} // namespace Vorek::Testing
