#pragma once

// The rotation shake behind TweenManager::ShakeRotation: the position shake's
// offsets, applied to the target's local Euler angles.

#include "Platform/Tween/ShakeTween.h"

namespace Vorek::Platform::Tween::Detail {

class RotationShakeTween final : public ShakeTween {
public:
    RotationShakeTween(TweenManager& manager, Engine::Transform& target, float duration, Engine::Vector3 strength,
                       int vibrato, float randomness, bool fadeOut)
        : ShakeTween(manager, target, duration, strength, vibrato, randomness, false, fadeOut)
    {
    }

private:
    Engine::Vector3 ReadTarget() const override { return target().localEulerAngles(); }
    void WriteTarget(Engine::Vector3 value) override { target().localEulerAngles(value); }
};

} // namespace Vorek::Platform::Tween::Detail
