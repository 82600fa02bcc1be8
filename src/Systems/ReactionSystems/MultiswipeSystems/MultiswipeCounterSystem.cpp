/*
 * Counts swipes per entity by replacing MultiswipeCount on each SwipeEvent. MultiswipeSystem later
 * reads the total and removes it, which makes the next swipe start at 1 again.
 */
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeCounterSystem.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

MultiswipeCounterSystem::MultiswipeCounterSystem(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::SwipeEvent()))
{
}

bool MultiswipeCounterSystem::Filter(GameEntity& entity)
{
    return entity.hasSwipeEvent() && !entity.isMultiswipeComplete();
}

void MultiswipeCounterSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Three swipes within one multiswipe give 1, 2 and 3.
    for (GameEntity* entity : entities)
        entity->ReplaceMultiswipeCount(entity->hasMultiswipeCount() ? entity->multiswipeCount().Value + 1 : 1);
}

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
