/*
 * Watches the game context for entities that hold both a RateUsUserGrade and Backgrounded, and
 * checks them again in Filter. Each one that passes goes to SendRateUsEvents, which changes
 * nothing by itself in the story but queues two logic commands. The whole batch shares one order
 * key taken from this observer.
 */
#include "Systems/ApplicationPauseSystems/SendRateUsEventObserver.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

#include <cstdint>
#include <span>

namespace Vorek::Systems::ApplicationPauseSystems {

SendRateUsEventObserver::SendRateUsEventObserver(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::AllOf({&GameMatcher::RateUsUserGrade(), &GameMatcher::Backgrounded()}))),
      contexts_(contexts)
{
}

// Both parts are tested again because an entity can lose either one between being collected and
// this run.
bool SendRateUsEventObserver::Filter(GameEntity& entity) { return entity.hasRateUsUserGrade() && entity.isBackgrounded(); }

void SendRateUsEventObserver::Execute(std::vector<GameEntity*>& entities)
{
    const int orderKey = Logic::LogicCommandIterator::IdentityHashCode(this);
    for (GameEntity* entity : entities) SendRateUsEvents(*entity, contexts_, orderKey);
}

void SendRateUsEventObserver::SendRateUsEvents(GameEntity& entity, Contexts& contexts, int orderKey)
{
    using Logic::ReactionsLogicExtentions;
    // The event is queued ahead of the destruction because it concerns the very entity that the
    // second command removes.
    ReactionsLogicExtentions::TriggerGameEventCommand(contexts, entity, GameLogicEvent::RateUsEvent, orderKey);
    const std::uint64_t id = entity.unsavableId().Value;
    ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, entity, orderKey,
                                                           std::span<const std::uint64_t>(&id, 1));
}

} // namespace Vorek::Systems::ApplicationPauseSystems
