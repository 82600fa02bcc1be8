/*
 * Carries the fast and slow parts of a swipe's stroke over to the multiswipe, where they can be
 * read apart from RubPathData. Execute overwrites the copy on each swipe, and Cleanup drops it
 * once the entity holds a MultiswipeEvent.
 */
#include "Systems/ReactionSystems/MultiswipeSystems/CalculateMultiswipeSpeed.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

CalculateMultiswipeSpeed::CalculateMultiswipeSpeed(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::SwipeEvent())),
      events_(gameContext.GetGroup(GameMatcher::MultiswipeEvent()))
{
}

// RubSpeed is only a condition here; its value is not read.
bool CalculateMultiswipeSpeed::Filter(GameEntity& entity) { return entity.hasSwipeEvent() && entity.hasRubSpeed(); }

void CalculateMultiswipeSpeed::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // A swipe without path data leaves the previous copy as it was.
        if (!entity->hasRubPathData()) continue;
        entity->ReplaceMultiswipeRubPathData(entity->rubPathData().FastParts, entity->rubPathData().SlowParts);
    }
}

void CalculateMultiswipeSpeed::Cleanup()
{
    for (GameEntity* entity : events_.GetEntities())
        if (entity->hasMultiswipeRubPathData()) entity->RemoveMultiswipeRubPathData();
}

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
