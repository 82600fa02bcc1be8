/*
 * Turns Tapped into a per-entity tally. The changed MultitapCount wakes CalculateMultitapSpeed,
 * and MultitapSystem removes it at the end so that a new multitap counts from 1.
 */
#include "Systems/ReactionSystems/MultitapSystems/MultitapCounterSystem.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

MultitapCounterSystem::MultitapCounterSystem(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::Tapped()))
{
}

// Unlike SetMultitapTimerSystem, this checks the completion flag and not Destructed.
bool MultitapCounterSystem::Filter(GameEntity& entity) { return entity.hasTapped() && !entity.isMultitapComplete(); }

void MultitapCounterSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities)
        entity->ReplaceMultitapCount(entity->hasMultitapCount() ? entity->multitapCount().Value + 1 : 1);
}

} // namespace Vorek::Systems::ReactionSystems
