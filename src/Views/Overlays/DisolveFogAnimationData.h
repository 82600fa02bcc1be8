#pragma once

#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Views {

// The random picture of one dissolve-fog background animation: the twirl's two
// ends and the mirroring of the background (each axis -1 or 1).
struct DisolveFogAnimationData {
    Platform::Engine::Vector2 TwirlCenterFrom{};
    Platform::Engine::Vector2 TwirlCenterTo{};
    float TwirlStrenghtFrom = 0.0f;
    float TwirlStrenghtTo = 0.0f;
    Platform::Engine::Vector2 LocalScale{1.0f, 1.0f};
};

} // namespace Vorek::Views
