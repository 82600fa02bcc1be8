/*
 * Reacts to a change of the room state by firing the triggers registered for the room now current.
 * Execute reads the room from the context, copies the matching entities into triggers_, and passes
 * each to FireRoomStateTriggerEvent with a lane hash taken from this instance.
 */
#include "Systems/LogicSystems/ReactionsPool/Triggers/FireRoomStateTriggerEventSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

#include <span>
#include <string>

namespace Vorek::Systems::LogicSystems {

using Logic::ReactionsLogicExtentions;

FireRoomStateTriggerEventSystem::FireRoomStateTriggerEventSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::RoomState())), contexts_(contexts)
{
}

// Everything passes, because Execute ignores the collected entities and looks the room state up
// itself.
bool FireRoomStateTriggerEventSystem::Filter(GameEntity&) { return true; }

void FireRoomStateTriggerEventSystem::Execute(std::vector<GameEntity*>&)
{
    GameContext& game = *contexts_.game;
    GameEntity* roomState = game.roomStateEntity();
    if (roomState == nullptr) return;
    // A copy, so the name does not depend on the component while the lookup runs.
    const std::string room = roomState->roomState().Value;
    const int lane = Logic::LogicCommandIterator::IdentityHashCode(this);

    // Copied first: raising the event and queueing the command change the game context.
    const auto& triggers = ContextsExtensions::GetEntitiesWithRoomStateEventTrigger(game, room);
    triggers_.assign(triggers.begin(), triggers.end());
    for (GameEntity* trigger : triggers_) FireRoomStateTriggerEvent(*trigger, contexts_, lane);
    // Drops the entity pointers, so none outlives the pass.
    triggers_.clear();
}

void FireRoomStateTriggerEventSystem::FireRoomStateTriggerEvent(GameEntity& trigger, Contexts& contexts, int orderHash)
{
    // The id comes before the event because the destroy command below names the trigger's work by
    // it.
    const std::uint64_t id = ReactionsLogicExtentions::EnsureUnsavableId(trigger, *contexts.services);
    ReactionsLogicExtentions::TriggerGameLogicEvent(trigger, *contexts.game, *contexts.services,
                                                    GameLogicEvent::RoomTriggerEvent);
    ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, trigger, orderHash,
                                                           std::span<const std::uint64_t>(&id, 1));
}

} // namespace Vorek::Systems::LogicSystems
