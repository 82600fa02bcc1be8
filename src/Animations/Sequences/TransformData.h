#pragma once

#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Animations::Sequences {

// A recorded local transform: position, rotation as Euler degrees, scale.
struct TransformData {
    Platform::Engine::Vector3 Position{};
    Platform::Engine::Vector3 Rotation{};
    Platform::Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
};

} // namespace Vorek::Animations::Sequences
