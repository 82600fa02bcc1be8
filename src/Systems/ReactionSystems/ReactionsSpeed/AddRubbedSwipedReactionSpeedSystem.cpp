/*
 * Gives an entity that gained a RubEvent or SwipeEvent a class from the parts counted in
 * RubPathData. The parts are read and not reset here, and the comparison itself is in StrokeSpeed.
 */
#include "Systems/ReactionSystems/ReactionsSpeed/AddRubbedSwipedReactionSpeedSystem.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Systems/ReactionSystems/ReactionsSpeed/StrokeSpeed.h"

namespace Vorek::Systems::ReactionSystems {

using Platform::Ecs::Added;

AddRubbedSwipedReactionSpeedSystem::AddRubbedSwipedReactionSpeedSystem(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector({Added(GameMatcher::RubEvent()), Added(GameMatcher::SwipeEvent())}))
{
}

bool AddRubbedSwipedReactionSpeedSystem::Filter(GameEntity& entity)
{
    return entity.hasRubPathData() && !entity.isDestructed();
}

void AddRubbedSwipedReactionSpeedSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // With 2 fast and 3 slow parts the class is Slow, with 2 and 2 it is Fast.
        const auto& parts = entity->rubPathData();
        entity->ReplaceReactionEventSpeed(StrokeSpeed(parts.FastParts, parts.SlowParts));
    }
}

} // namespace Vorek::Systems::ReactionSystems
