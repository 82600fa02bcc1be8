#pragma once

// Where feedback marks stand: screen points (pixels) seen through the main camera one
// unit in front of its plane, and the placement of a streak between two such points.

#include "Platform/Engine/ValueTypes.h"

#include <optional>

class GameEntity;
class ServicesContext;

namespace Vorek::Systems::LogicSystems::Feedback {

// The streak template is this many world units long at scale 1.
inline constexpr float kStreakLength = 4.0f;

// The world point of `screen` at camera depth 0 plus the camera's forward vector; none
// without a main camera.
std::optional<Platform::Engine::Vector3> FeedbackWorldPoint(ServicesContext& services, Platform::Engine::Vector2 screen);

// Position midway from `from` to `to`, Scale (length / 4, 1, 1) and the Rotation (Euler
// degrees, each in [0, 360)) that turns the right axis along the way from `from` to
// `to`; a streak of no length keeps no rotation.
void PlaceStreak(GameEntity& entity, Platform::Engine::Vector3 from, Platform::Engine::Vector3 to);

} // namespace Vorek::Systems::LogicSystems::Feedback
