/*
 * Runs a repeating cycle of shake and pause for each CameraShakeController, with the countdown
 * stored in the component itself. A frame either counts down or starts a shake, not both. One set
 * of drawn values serves all shakers, and the vibration and the new pause follow even when there
 * is no shaker.
 */
#include "Systems/CameraControlSystems/ShakeCameraSystem.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/Camera/ICameraShaker.h"
#include "Tools/Math/RangeExtentions.h"

#include <cstdint>

namespace Vorek::Systems::CameraControlSystems {

ShakeCameraSystem::ShakeCameraSystem(Contexts& contexts)
    : services_(*contexts.services),
      controllers_(contexts.game->GetGroup(GameMatcher::CameraShakeController())),
      shakers_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::CameraShakerView})
                                           .NoneOf({GameComponentsLookup::Destructed})))
{
}

void ShakeCameraSystem::Execute()
{
    for (GameEntity* entity : controllers_.GetEntities()) {
        CameraShakeControllerComponent& controller = entity->cameraShakeController();
        // The frame that brings the timer to zero or below still ends here, so the shake starts on
        // the next one: 0.01 left minus a frame of 0.016 stores -0.006. A controller that begins
        // at zero shakes at once.
        if (controller.CurrentPauseTimer > 0.0f) {
            controller.CurrentPauseTimer -= Platform::Engine::Engine::Current().time().deltaTime();
            entity->ReplaceComponent(GameComponentsLookup::CameraShakeController, &controller);
            continue;
        }
        const float duration = Tools::Math::RangeExtentions::GetRandomFromRange(controller.ShakeDuration);
        const float power = Tools::Math::RangeExtentions::GetRandomFromRange(controller.ShakePower);
        const float pause = Tools::Math::RangeExtentions::GetRandomFromRange(controller.PauseBetweenShakes);
        for (GameEntity* shaker : shakers_.GetEntities()) {
            const std::shared_ptr<::ICameraShaker>& view = shaker->cameraShakerView().Shaker;
            if (view) view->Shake(duration, power);
        }
        // The timer also covers the shake itself, so a duration of 0.5 and a pause of 2 give 2.5
        // until the next shake.
        controller.CurrentPauseTimer = duration + pause;
        entity->ReplaceComponent(GameComponentsLookup::CameraShakeController, &controller);
        // The cast drops the fraction: 0.25 seconds become 250 milliseconds, and anything under
        // one millisecond becomes 0.
        EcsExtentions::ServicesExtentions::StartVibration(services_.vibratorEntity(),
                                                          static_cast<std::int64_t>(duration * 1000.0f));
    }
}

} // namespace Vorek::Systems::CameraControlSystems
