#include "Systems/LogicSystems/Feedback/FeedbackPlacement.h"

#include "Game/GameEntity.h"
#include "Platform/Engine/Camera.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/ServicesContext.h"
#include "Services/ServicesEntity.h"

#include <cmath>
#include <numbers>

namespace Vorek::Systems::LogicSystems::Feedback {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// The main camera looks along +z and does not turn (Platform/Engine/Camera.h).
constexpr Vector3 kCameraForward{0.0f, 0.0f, 1.0f};

float Degrees360(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle wraps to 360 itself in single precision.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

std::optional<Vector3> FeedbackWorldPoint(ServicesContext& services, Vector2 screen)
{
    ServicesEntity* const holder = services.engineMainCameraEntity();
    if (holder == nullptr || !holder->engineMainCamera().Value) return std::nullopt;
    const Vector3 world = holder->engineMainCamera().Value->Camera().ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return Vector3{world.x + kCameraForward.x, world.y + kCameraForward.y, world.z + kCameraForward.z};
}

void PlaceStreak(GameEntity& entity, Vector3 from, Vector3 to)
{
    const Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    entity.ReplacePosition({from.x + d.x / 2.0f, from.y + d.y / 2.0f, from.z + d.z / 2.0f});
    entity.ReplaceScale({length * (1.0f / kStreakLength), 1.0f, 1.0f});
    // The marks lie in the camera plane, so the right axis turns about z alone.
    const bool flat = d.x == 0.0f && d.y == 0.0f;
    const float angle = flat ? 0.0f : std::atan2(d.y, d.x) * (180.0f / std::numbers::pi_v<float>);
    entity.ReplaceRotation({0.0f, 0.0f, Degrees360(angle)});
}

} // namespace Vorek::Systems::LogicSystems::Feedback
