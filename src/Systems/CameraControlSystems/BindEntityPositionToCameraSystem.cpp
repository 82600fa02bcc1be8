/*
 * Copies the main camera's x and y to each entity of the bound group on every Execute, reading the
 * camera afresh so nothing is carried between frames.
 */
#include "Systems/CameraControlSystems/BindEntityPositionToCameraSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::CameraControlSystems {

BindEntityPositionToCameraSystem::BindEntityPositionToCameraSystem(Contexts& contexts)
    : game_(*contexts.game), bound_(contexts.game->GetGroup(GameMatcher::BindToCameraPosition()))
{
}

void BindEntityPositionToCameraSystem::Execute()
{
    const GameEntity* camera = game_.mainCameraEntity();
    if (camera == nullptr || !camera->hasPosition()) return;
    const Platform::Engine::Vector3 cameraPosition = camera->position().Value;
    // The camera's own z is dropped: a camera at (3, -2, -10) puts the entities at (3, -2, 10).
    const Platform::Engine::Vector3 position{cameraPosition.x, cameraPosition.y, BoundZ};
    for (GameEntity* entity : bound_.GetEntities()) {
        // The loop walks a list fetched beforehand, so membership is asked again in case an
        // earlier write took this entity out.
        if (!bound_.ContainsEntity(*entity)) continue;
        if (entity->hasPosition())
            entity->ReplacePosition(position);
        else
            entity->AddPosition(position);
    }
}

} // namespace Vorek::Systems::CameraControlSystems
