/*
 * Turns a room change into RoomStateChanged for entities that observe it. Filter compares the room
 * last recorded with the current one, and Execute updates that record before raising the event.
 */
#include "Systems/LogicSystems/ReactionsPool/Triggers/RoomStateObservedChangeTriggerSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::LogicSystems {

RoomStateObservedChangeTriggerSystem::RoomStateObservedChangeTriggerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::RoomState())), contexts_(contexts)
{
}

bool RoomStateObservedChangeTriggerSystem::Filter(GameEntity& entity)
{
    // A change from A to B and back to A before this runs gives no event, as the recorded A equals
    // the current room.
    return entity.hasRoomState() && entity.hasRoomStateObserver() &&
           entity.roomStateObserver().PrevRoomName != entity.roomState().Value;
}

void RoomStateObservedChangeTriggerSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        entity->ReplaceRoomStateObserver(entity->roomState().Value);
        Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(*entity, *contexts_.game, *contexts_.services,
                                                               GameLogicEvent::RoomStateChanged);
    }
}

} // namespace Vorek::Systems::LogicSystems
