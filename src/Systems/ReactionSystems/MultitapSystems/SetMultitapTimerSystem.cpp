/*
 * Gives an entity the full multitap wait at each tap, replacing whatever was left of the previous
 * one.
 */
#include "Systems/ReactionSystems/MultitapSystems/SetMultitapTimerSystem.h"

#include "Configs/Reactions/ReactionsConfig.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

SetMultitapTimerSystem::SetMultitapTimerSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::Tapped())), config_(reactionsConfig)
{
}

bool SetMultitapTimerSystem::Filter(GameEntity& entity) { return entity.hasTapped() && !entity.isDestructed(); }

void SetMultitapTimerSystem::Execute(std::vector<GameEntity*>& entities)
{
    // With a maximum of 0.3 and 0.1 left, a tap puts the timer back to 0.3, not to 0.4.
    for (GameEntity* entity : entities) entity->ReplaceMultitapTimer(config_.MultitapMaximumTime);
}

} // namespace Vorek::Systems::ReactionSystems
