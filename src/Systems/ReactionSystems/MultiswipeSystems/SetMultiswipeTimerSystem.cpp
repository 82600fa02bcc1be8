/*
 * Starts or restarts the wait for a further swipe by writing the full configured time on each
 * SwipeEvent, however much of the old wait was left.
 */
#include "Systems/ReactionSystems/MultiswipeSystems/SetMultiswipeTimerSystem.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

SetMultiswipeTimerSystem::SetMultiswipeTimerSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::SwipeEvent())), config_(reactionsConfig)
{
}

// Destructed entities get no timer, in line with the group of MultiswipeTimer, which would not
// count it down.
bool SetMultiswipeTimerSystem::Filter(GameEntity& entity) { return entity.hasSwipeEvent() && !entity.isDestructed(); }

void SetMultiswipeTimerSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) entity->ReplaceMultiswipeTimer(config_.MultiswipeMaximumTime);
}

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
