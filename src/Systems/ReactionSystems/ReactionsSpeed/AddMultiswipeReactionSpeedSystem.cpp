/*
 * Classifies the speed of a repeated swipe. It reacts to SwipeEvent, takes the stroke parts that
 * CalculateMultiswipeSpeed copied, and stores the result of StrokeSpeed as the entity's
 * ReactionEventSpeed.
 */
#include "Systems/ReactionSystems/ReactionsSpeed/AddMultiswipeReactionSpeedSystem.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Systems/ReactionSystems/ReactionsSpeed/StrokeSpeed.h"

namespace Vorek::Systems::ReactionSystems {

AddMultiswipeReactionSpeedSystem::AddMultiswipeReactionSpeedSystem(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::SwipeEvent()))
{
}

bool AddMultiswipeReactionSpeedSystem::Filter(GameEntity& entity)
{
    return entity.hasSwipeEvent() && entity.hasMultiswipeCount() && entity.hasMultiswipeRubPathData() &&
           !entity.isDestructed();
}

void AddMultiswipeReactionSpeedSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // The first swipe, with count 1, is skipped and keeps whatever speed it has; from count 2
        // on the value is replaced.
        if (entity->multiswipeCount().Value < 2) continue;
        const auto& parts = entity->multiswipeRubPathData();
        entity->ReplaceReactionEventSpeed(StrokeSpeed(parts.FastParts, parts.SlowParts));
    }
}

} // namespace Vorek::Systems::ReactionSystems
