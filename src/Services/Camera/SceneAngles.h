#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

#include <cmath>

namespace Vorek::Services::Detail {

// A transform's world rotation as Euler angles in degrees, each in [0, 360), however
// the angles were set.
inline Platform::Engine::Vector3 WorldEulerAngles(const Platform::Engine::Transform& transform)
{
    const auto wrap = [](float degrees) {
        float value = std::fmod(degrees, 360.0f);
        if (value < 0.0f) value += 360.0f;
        // A tiny negative angle wraps to 360 in float; that is 0.
        return value >= 360.0f ? 0.0f : value;
    };
    const Platform::Engine::Vector3 angles = transform.eulerAngles();
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

} // namespace Vorek::Services::Detail
