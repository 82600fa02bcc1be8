/*
 * Turns the changing distance between two fingers into a new orthographic size, in four steps that
 * pass their results on only through components. Active opens the way to the distance step, which
 * leaves a CameraZoom on the cameras; that is added to the size, and the size is then clamped. The
 * steps have to run in this order within a frame, since CameraZoom is removed in Cleanup and an
 * unclamped size stands until the limit step.
 */
#include "Systems/CameraControlSystems/CameraZoomSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"
#include "Input/InputMatcher.h"
#include "Platform/Engine/Engine.h"

#include <cmath>

namespace Vorek::Systems::CameraControlSystems {

CameraZoomConditionSystem::CameraZoomConditionSystem(Contexts& contexts)
    : zoomData_(contexts.input->GetGroup(InputMatcher::CameraZoomData())),
      touches_(contexts.input->GetGroup(InputMatcher::Touch())),
      activePortals_(contexts.game->GetGroup(GameMatcher::PortalActive()))
{
}

void CameraZoomConditionSystem::Execute()
{
    const bool active = touches_.count() == 2 && activePortals_.count() > 0;
    for (InputEntity* data : zoomData_.GetEntities()) data->isActive(active);
}

// The matcher asks for EventLastDistance too, so zoom data without an earlier distance to compare
// with is left out.
CameraZoomInputEventSystem::CameraZoomInputEventSystem(Contexts& contexts)
    : zoomData_(contexts.input->GetGroup(
          InputMatcher::AllOf({InputComponentsLookup::CameraZoomData, InputComponentsLookup::Active,
                               InputComponentsLookup::EventDistance, InputComponentsLookup::EventLastDistance}))),
      cameras_(contexts.game->GetGroup(GameMatcher::AllOf(
          {GameComponentsLookup::CameraOrthographicSize, GameComponentsLookup::CameraZoomModifier})))
{
}

void CameraZoomInputEventSystem::Execute()
{
    const Platform::Engine::FrameTime& time = Platform::Engine::Engine::Current().time();
    const float now = static_cast<float>(time.timeSinceStart());
    for (InputEntity* data : zoomData_.GetEntities()) {
        const float distance = data->eventDistance().Value;
        const float lastDistance = data->eventLastDistance().Value;
        // A first sample has no earlier time and takes now, so elapsed is 0 and it gives no zoom.
        const float lastTime = data->hasEventLastTime() ? data->eventLastTime().Value : now;
        // The sample is stored before the early exits below, so a skipped frame still becomes the
        // base for the next one.
        data->ReplaceEventLastDistance(distance);
        data->ReplaceEventLastTime(now);
        const float change = distance - lastDistance;
        // NaN compares unequal to zero, hence the separate test.
        if (change == 0.0f || std::isnan(change)) continue;
        const float elapsed = now - lastTime;
        if (!(elapsed > 0.0f)) continue;
        // With a change of 20, a frame time and elapsed time of 0.02 and a modifier of 0.1, the
        // zoom is -2, so a size of 10 becomes 8.
        for (GameEntity* camera : cameras_.GetEntities())
            camera->ReplaceCameraZoom(change * -time.deltaTime() / elapsed * camera->cameraZoomModifier().Value);
    }
}

CameraZoomSystem::CameraZoomSystem(Contexts& contexts)
    : cameras_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::CameraOrthographicSize, GameComponentsLookup::CameraZoom})))
{
}

void CameraZoomSystem::Execute()
{
    for (GameEntity* camera : cameras_.GetEntities())
        camera->ReplaceCameraOrthographicSize(camera->cameraOrthographicSize().Value + camera->cameraZoom().Value);
}

void CameraZoomSystem::Cleanup()
{
    // CameraZoom is a step for one frame: if it stayed, Execute would add it again each frame,
    // even with the fingers still.
    for (GameEntity* camera : cameras_.GetEntities()) camera->RemoveCameraZoom();
}

CameraZoomLimitSystem::CameraZoomLimitSystem(Contexts& contexts)
    : cameras_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::DragableCamera, GameComponentsLookup::CameraOrthographicSize,
                              GameComponentsLookup::CameraZoomLimit})))
{
}

void CameraZoomLimitSystem::Execute()
{
    for (GameEntity* camera : cameras_.GetEntities()) {
        const CameraZoomLimit& limit = camera->cameraZoomLimit();
        float size = camera->cameraOrthographicSize().Value;
        // With limits 3 to 8, a size of 9.5 becomes 8 and a size of 5 stays.
        if (size < limit.Minimum)
            size = limit.Minimum;
        else if (size > limit.Maximum)
            size = limit.Maximum;
        camera->ReplaceCameraOrthographicSize(size);
    }
}

} // namespace Vorek::Systems::CameraControlSystems
