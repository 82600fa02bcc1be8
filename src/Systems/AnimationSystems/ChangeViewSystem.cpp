/*
 * Gives an entity its new view by turning the ChangeView request into a PoolObjectSample and
 * running the ordinary view loading on it.
 */
#include "Systems/AnimationSystems/ChangeViewSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Systems/LoadViewSystem.h"

namespace Vorek::Systems::AnimationSystems {

// Leaving out View and PoolObject keeps an entity waiting until its old view has been taken away.
ChangeViewSystem::ChangeViewSystem(Contexts& contexts, Views::ViewsRoot& viewsRoot)
    : contexts_(contexts),
      viewsRoot_(viewsRoot),
      switching_(contexts.game->GetGroup(GameMatcher::ChangeView().NoneOf(
          {&GameMatcher::Destructed(), &GameMatcher::View(), &GameMatcher::PoolObject(), &GameMatcher::RemovedView()})))
{
}

void ChangeViewSystem::Execute()
{
    GameContext& game = *contexts_.game;
    for (GameEntity* entity : switching_.GetEntities()) {
        const ::ChangeView& change = entity->changeView();
        entity->AddPoolObjectSample(change.NewSample, change.NewParentController);
        LoadViewSystem::LoadView(*entity, *contexts_.services, game, viewsRoot_);
        // Removed only after its last use, since `change` refers to this component. Removing it
        // also takes the entity out of the group, whether the load worked or not.
        entity->RemoveChangeView();
        if (entity->hasPoolObjectSample()) entity->RemovePoolObjectSample();
    }
}

} // namespace Vorek::Systems::AnimationSystems
