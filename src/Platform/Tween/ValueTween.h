#pragma once

// A tween of one value read and written through functions: from what the getter
// reads when the tween starts to the end value, along the tween's ease.

#include "Platform/Engine/ValueTypes.h"
#include "Platform/Tween/Tween.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace Vorek::Platform::Tween::Detail {

// Unclamped, so that overshooting eases overshoot.
inline float Interpolate(float from, float to, float t) { return from + (to - from) * t; }
inline Engine::Vector3 Interpolate(Engine::Vector3 from, Engine::Vector3 to, float t)
{
    return from + (to - from) * t;
}
inline Engine::Color Interpolate(Engine::Color from, Engine::Color to, float t)
{
    return {Interpolate(from.r, to.r, t), Interpolate(from.g, to.g, t), Interpolate(from.b, to.b, t),
            Interpolate(from.a, to.a, t)};
}

template <class T>
class ValueTween final : public Tween {
public:
    // Fails with std::invalid_argument when the getter or the setter is empty.
    ValueTween(TweenManager& manager, std::function<T()> getter, std::function<void(T)> setter, T endValue,
               double duration)
        : Tween(manager, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue)
    {
        if (!getter_ || !setter_) throw std::invalid_argument("TweenManager::To: the getter and setter are required.");
    }

private:
    void OnStart() override { start_ = getter_(); }
    void Apply(double time) override { setter_(AtEnd(time) ? end_ : Interpolate(start_, end_, EasedProgress(time))); }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

} // namespace Vorek::Platform::Tween::Detail
