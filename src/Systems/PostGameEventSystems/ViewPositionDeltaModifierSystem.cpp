/*
 * Keeps the drawn object of an entity at its logical position plus an optional offset. The
 * collector wakes on changes to position, offset or view, Filter drops entities lacking a position
 * or a view, and Execute writes the sum to the view's transform.
 */
#include "Systems/PostGameEventSystems/ViewPositionDeltaModifierSystem.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/SceneObject.h"

namespace Vorek::Systems::PostGameEventSystems {

using Platform::Ecs::Added;
using Platform::Ecs::AddedOrRemoved;

// The offset is watched for removal too, so that losing it moves the view back to the plain
// position.
ViewPositionDeltaModifierSystem::ViewPositionDeltaModifierSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({Added(GameMatcher::Position()),
                                                     AddedOrRemoved(GameMatcher::PositionDeltaModifier()),
                                                     Added(GameMatcher::View())}))
{
}

bool ViewPositionDeltaModifierSystem::Filter(GameEntity& entity) { return entity.hasPosition() && entity.hasView(); }

void ViewPositionDeltaModifierSystem::Execute(std::vector<GameEntity*>& entities)
{
    using Platform::Engine::Vector3;
    for (GameEntity* entity : entities) {
        const auto& view = entity->view().Value;
        // The View component can be present while its pointer is empty; there is no transform to
        // move then.
        if (!view) continue;
        const Vector3 delta =
            entity->hasPositionDeltaModifier() ? entity->positionDeltaModifier().Delta : Vector3::zero();
        view->Transform().position(entity->position().Value + delta);
    }
}

} // namespace Vorek::Systems::PostGameEventSystems
