/*
 * Replaces the object of touches that landed on an IGraffitiMesh with what lies at the matching
 * point before the graffiti camera. Execute picks such touches, and Recast casts twice: the input
 * service gives the mesh hit with its texture coordinate, then a physics ray starts at the point
 * which that coordinate names. EventObject must be set before this runs, since both the group and
 * the mesh test depend on it.
 */
#include "Systems/InputSystems/IgnoreInvalidGraffitiTouchObjectSystem.h"

#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"
#include "InputSystem/IInputEventObject.h"
#include "Services/InputService/IInputService.h"
#include "Services/ServicesContext.h"
#include "Views/IGraffitiMesh.h"

#include <algorithm>

namespace Vorek::Systems::InputSystems {

IgnoreInvalidGraffitiTouchObjectSystem::IgnoreInvalidGraffitiTouchObjectSystem(InputContext& inputContext,
                                                                               ServicesContext& servicesContext,
                                                                               GameContext& gameContext)
    : services_(servicesContext),
      game_(gameContext),
      touches_(inputContext.GetGroup(
          InputMatcher::AllOf({&InputMatcher::Touch(), &InputMatcher::EventObject(), &InputMatcher::EventId()})))
{
}

void IgnoreInvalidGraffitiTouchObjectSystem::Execute()
{
    if (touches_.count() == 0) return;
    for (InputEntity* touch : touches_.GetEntities()) {
        if (dynamic_cast<const Views::IGraffitiMesh*>(touch->eventObject().Value.get()) != nullptr) Recast(*touch);
    }
}

void IgnoreInvalidGraffitiTouchObjectSystem::Recast(InputEntity& touch)
{
    services_.inputService().Value->GetRaycastHit(touch.eventId().Value, meshHit_);
    if (meshHit_.collider == nullptr) return;
    ::GameEntity* const camera = game_.graffitiCameraEntity();
    // Up to here a return leaves the mesh as the touch's object; past this point it is either
    // replaced or removed.
    if (camera == nullptr || !camera->hasPosition() || !camera->hasCameraOrthographicSize()) return;

    // The inscription camera's picture is square: its half size serves both axes.
    const float size = camera->cameraOrthographicSize().Value;
    const Platform::Engine::Vector3 center = camera->position().Value;
    // Clamping keeps the ray's start inside the picture: a u of 1.2 counts as 1, the right edge at
    // center.x + size.
    const float u = std::clamp(meshHit_.textureCoord.x, 0.0f, 1.0f);
    const float v = std::clamp(meshHit_.textureCoord.y, 0.0f, 1.0f);
    // Maps 0..1 to center - size..center + size on both axes. With center (10, 5), size 4, u 0.25
    // and v 1 the ray starts at x = 10 - 4 + 2 = 8 and y = 5 - 4 + 8 = 9, then runs along +z from
    // the camera's depth.
    const Platform::Physics::Ray ray{
        {center.x - size + 2.0f * size * u, center.y - size + 2.0f * size * v, center.z}, {0.0f, 0.0f, 1.0f}};
    // The layer index becomes a bit, so index 3 gives mask 8. A negative index cannot be shifted
    // and gives a mask that names no layer.
    const int layerMask = layers_.Graffiti >= 0 ? 1 << layers_.Graffiti : 0;

    // The member is reused between touches, so the previous touch's hit is wiped before the cast.
    worldHit_ = {};
    ::InputSystem::IInputEventObject* eventObject = nullptr;
    if (Platform::Physics::Physics::Raycast(ray, worldHit_, RayLength, layerMask,
                                            Platform::Physics::QueryTriggerInteraction::Collide) &&
        worldHit_.collider != nullptr && worldHit_.collider->hasSceneObject())
        eventObject = worldHit_.collider->sceneObject().GetPart<::InputSystem::IInputEventObject>();

    if (eventObject != nullptr)
        touch.ReplaceEventObject(Platform::Engine::SharedPart(*eventObject));
    else
        touch.RemoveEventObject();
}

} // namespace Vorek::Systems::InputSystems
