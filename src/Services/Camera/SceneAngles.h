#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Services::Detail {

// A transform's world rotation as Euler angles in degrees, each in [0, 360), however
// the angles were set.
inline Platform::Engine::Vector3 WorldEulerAngles(const Platform::Engine::Transform& transform)
{
    const Platform::Engine::Vector3 angles = transform.eulerAngles();
    return {Platform::Engine::WrapDegrees(angles.x), Platform::Engine::WrapDegrees(angles.y),
            Platform::Engine::WrapDegrees(angles.z)};
}

} // namespace Vorek::Services::Detail
