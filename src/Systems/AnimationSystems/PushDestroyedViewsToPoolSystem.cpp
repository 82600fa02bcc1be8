/*
 * Returns the views of leaving entities to the pool in Execute and drops the RemovedView flags in
 * Cleanup. ChangeViewSystem depends on both: it takes up an entity only when its View, PoolObject
 * and RemovedView are gone.
 */
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"

#include "ComponentListeners/EntityViewPoolObj.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/ServicesContext.h"

#include <memory>

namespace Vorek::Systems::AnimationSystems {

// An entity is leaving when it has both a pool object and a view, and at least one of the three
// marks. One flagged RemovedView without a view is only in removed_.
PushDestroyedViewsToPoolSystem::PushDestroyedViewsToPoolSystem(GameContext& game, ServicesContext& services)
    : game_(game),
      services_(services),
      leaving_(game.GetGroup(
          Platform::Ecs::Matcher::AllOf({&GameMatcher::PoolObject(), &GameMatcher::View()})
              .AnyOf({&GameMatcher::Destructed(), &GameMatcher::RemovedView(), &GameMatcher::ChangeView()}))),
      removed_(game.GetGroup(GameMatcher::RemovedView()))
{
}

void PushDestroyedViewsToPoolSystem::Execute()
{
    for (GameEntity* entity : leaving_.GetEntities()) {
        // Held: returning to the pool removes the component that holds it.
        const std::shared_ptr<IPoolObject> poolObj = entity->poolObject().Value;
        // Pool objects of other kinds skip the unbinding and go straight back. For an entity view
        // it must come before Push, while the view still belongs to this entity.
        if (auto* view = dynamic_cast<ComponentListeners::EntityViewPoolObj*>(poolObj.get()))
            view->UnbindPullObjComponentsToEntity();
        services_.pool().Value->Push(*poolObj);
    }
}

void PushDestroyedViewsToPoolSystem::Cleanup()
{
    // Every RemovedView goes, the flags of entities that still show a view included.
    for (GameEntity* entity : removed_.GetEntities()) entity->isRemovedView(false);
}

} // namespace Vorek::Systems::AnimationSystems
