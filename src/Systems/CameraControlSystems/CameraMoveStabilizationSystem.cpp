/*
 * Narrows a free camera drag to one axis by rewriting CameraMoveDirection, with the drag's
 * progress kept in CameraStabilization between frames. Execute first drops old progress when no
 * drag is active, then walks the cameras that have a direction. Only code that reads the direction
 * after this step sees the narrowed one.
 */
#include "Systems/CameraControlSystems/CameraMoveStabilizationSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"

#include <cmath>

namespace Vorek::Systems::CameraControlSystems {

using Platform::Engine::Vector3;

CameraMoveStabilizationSystem::CameraMoveStabilizationSystem(Contexts& contexts)
    : input_(*contexts.input),
      moving_(contexts.game->GetGroup(GameMatcher::CameraMoveDirection())),
      stabilized_(contexts.game->GetGroup(GameMatcher::CameraStabilization()))
{
}

void CameraMoveStabilizationSystem::Execute()
{
    const InputEntity* data = input_.cameraMoveDataEntity();
    if (data == nullptr || !data->isActive())
        for (GameEntity* entity : stabilized_.GetEntities()) entity->RemoveCameraStabilization();

    for (GameEntity* camera : moving_.GetEntities()) {
        // This loop does not look at the move data, so a camera that lost its progress above but
        // still has a direction starts again here from zero.
        if (!camera->hasCameraStabilization()) camera->AddCameraStabilization(Vector3{}, StabilizationAxis::None);
        CameraStabilizationComponent& stabilization = camera->cameraStabilization();
        const Vector3 direction = camera->cameraMoveDirection().Value;
        const float speed = camera->hasCameraMoveSpeed() ? camera->cameraMoveSpeed().Value : 0.0f;
        stabilization.CameraSquarePosition = stabilization.CameraSquarePosition + direction * speed;
        if (stabilization.Axis == StabilizationAxis::None) {
            if (std::fabs(stabilization.CameraSquarePosition.x) >= LockDistance)
                stabilization.Axis = StabilizationAxis::Horizontal;
            // Deliberately not an else: a displacement of (0.2, 0.16) sets Horizontal above and
            // then Vertical here.
            if (std::fabs(stabilization.CameraSquarePosition.y) >= LockDistance)
                stabilization.Axis = StabilizationAxis::Vertical;
        }
        // Until an axis is locked the direction stays as it was; afterwards z is dropped as well.
        if (stabilization.Axis == StabilizationAxis::Horizontal)
            camera->ReplaceCameraMoveDirection(Vector3{direction.x, 0.0f, 0.0f});
        else if (stabilization.Axis == StabilizationAxis::Vertical)
            camera->ReplaceCameraMoveDirection(Vector3{0.0f, direction.y, 0.0f});
        camera->ReplaceComponent(GameComponentsLookup::CameraStabilization, &stabilization);
    }
}

} // namespace Vorek::Systems::CameraControlSystems
