/*
 * Turns one finger's movement on the screen into a camera translation, in three steps linked by
 * components. The condition step can clear Active, which takes the move data out of the
 * calculation's group. The calculation leaves a direction and a speed on the camera, and the drag
 * applies them in Execute and removes them in Cleanup. That removal has to happen before the next
 * calculation, whose camera group excludes entities still carrying either component.
 */
#include "Systems/CameraControlSystems/CameraDragSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"
#include "Input/InputMatcher.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Camera/IEmptyTransformService.h"
#include "Services/Camera/IEmulationEngineCamera.h"
#include "Services/ServicesContext.h"

#include <stdexcept>

namespace Vorek::Systems::CameraControlSystems {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

CameraMoveConditionSystem::CameraMoveConditionSystem(Contexts& contexts)
    : moveData_(contexts.input->GetGroup(InputMatcher::AllOf(
          {InputComponentsLookup::CameraMoveData, InputComponentsLookup::EventLastPosition,
           InputComponentsLookup::EventPosition}))),
      pointedDown_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::PointerDownEventId})
                                               .NoneOf({GameComponentsLookup::Destructed})))
{
}

void CameraMoveConditionSystem::Execute()
{
    if (pointedDown_.count() == 0) return;
    // This group does not ask for Active, so it also holds data that is already inactive. Clearing
    // a set flag also reaches the collector of CameraCloserControlSystem, so a drag cut short here
    // can end in a glide.
    for (InputEntity* data : moveData_.GetEntities()) data->isActive(false);
}

CalculateCameraMoveSystem::CalculateCameraMoveSystem(Contexts& contexts)
    : services_(*contexts.services),
      moveData_(contexts.input->GetGroup(InputMatcher::AllOf(
          {InputComponentsLookup::CameraMoveData, InputComponentsLookup::EventLastPosition,
           InputComponentsLookup::EventPosition, InputComponentsLookup::Active}))),
      cameras_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::DragableCamera, GameComponentsLookup::IsDragable,
                              GameComponentsLookup::CameraOrthographicSize})
              .NoneOf({GameComponentsLookup::CameraMoveSpeed, GameComponentsLookup::CameraMoveDirection})))
{
}

void CalculateCameraMoveSystem::Execute()
{
    for (InputEntity* data : moveData_.GetEntities()) {
        const Vector2 position = data->eventPosition().Value;
        const Vector2 last = data->eventLastPosition().Value;
        const Vector2 delta = position - last;
        // Skipping leaves EventLastPosition as it was, so movements too small to count add up
        // until they pass the threshold.
        if (delta.sqrMagnitude() < StillSquaredDelta) continue;

        const float length = delta.magnitude();
        // A length right at the threshold can fail this test, and the direction is then zero. A
        // delta of (3, 4) pixels has length 5 and gives (0.6, 0.8).
        const Vector2 direction = length > 1e-5f ? delta * (1.0f / length) : Vector2{};
        for (GameEntity* camera : cameras_.GetEntities()) {
            IEmulationEngineCamera* emulation = services_.hasEngineCameraEmulationService()
                                                    ? services_.engineCameraEmulationService().Value.get()
                                                    : nullptr;
            // Checked inside the camera loop, so a missing service throws only when there is a
            // camera to move.
            if (emulation == nullptr)
                throw std::logic_error("No EngineCameraEmulationService is registered in the services context.");
            Platform::Engine::Camera& view = emulation->EngineCamera();
            const Vector3 at = camera->hasPosition() ? camera->position().Value : Vector3{};
            // ScreenToWorldPoint depends on position, rotation and size, so all three are set for
            // each camera before the conversion, whatever the emulation camera held before.
            view.transform().position(at);
            view.transform().eulerAngles(camera->hasRotation() ? camera->rotation().Value : Vector3{});
            view.orthographicSize = camera->cameraOrthographicSize().Value;
            // Both points share one depth, so the distance measures only the finger's movement. In
            // an orthographic view of size 5 on a screen 1000 pixels high, a pixel is 0.01 units
            // and a 50 pixel drag gives a speed of 0.5.
            const Vector3 from = view.ScreenToWorldPoint({last.x, last.y, at.z + 1.0f});
            const Vector3 to = view.ScreenToWorldPoint({position.x, position.y, at.z + 1.0f});
            camera->AddCameraMoveDirection(Vector3{-direction.x, -direction.y, 0.0f});
            camera->AddCameraMoveSpeed(Vector3::Distance(from, to));
        }
        // Runs even when no camera matched, so movement made while nothing can be dragged is
        // discarded and does not pile up into a jump later.
        data->ReplaceEventLastPosition(position);
        data->ReplaceEventLastTime(static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart()));
    }
}

CameraDragSystem::CameraDragSystem(Contexts& contexts)
    : services_(*contexts.services),
      cameras_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::DragableCamera, GameComponentsLookup::IsDragable,
                              GameComponentsLookup::CameraMoveDirection, GameComponentsLookup::CameraMoveSpeed})))
{
}

void CameraDragSystem::Execute()
{
    for (GameEntity* camera : cameras_.GetEntities()) {
        IEmptyTransformService* service =
            services_.hasTransformService() ? services_.transformService().Value.get() : nullptr;
        if (service == nullptr) throw std::logic_error("No TransformService is registered in the services context.");
        Platform::Engine::Transform& scratch = service->EmptyTransform();
        scratch.position(camera->hasPosition() ? camera->position().Value : Vector3{});
        scratch.eulerAngles(camera->hasRotation() ? camera->rotation().Value : Vector3{});
        const Vector3 direction = camera->cameraMoveDirection().Value;
        const float speed = camera->cameraMoveSpeed().Value;
        // The scratch transform has unit scale: a local point is a translation in its own axes.
        camera->ReplacePosition(scratch.TransformPoint(Vector3{direction.x * speed, direction.y * speed, 0.0f}));
    }
}

void CameraDragSystem::Cleanup()
{
    for (GameEntity* camera : cameras_.GetEntities()) {
        camera->RemoveCameraMoveDirection();
        camera->RemoveCameraMoveSpeed();
    }
}

} // namespace Vorek::Systems::CameraControlSystems
