/*
 * Switches one component of the room-state entity on or off for each selected command, using the
 * component index the action carries. Removal works for whichever index the entity has, while
 * adding knows only RoomStateObserver, whose value is built from the current room. Asking twice
 * for the same state changes nothing the second time.
 */
#include "Systems/LogicSystems/Actions/SetObserverActionSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

SetObserverActionSystem::SetObserverActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::SetObserverAction()})))
{
}

void SetObserverActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        GameEntity* roomState = contexts_.game->roomStateEntity();
        if (roomState == nullptr) {
            Debug::LogError("Null target");
            continue;
        }
        const auto& action = command->setObserverAction();
        const int index = action.ObserverComponentIndex;
        if (action.IsRemoveObserverAction) {
            if (roomState->HasComponent(index)) roomState->RemoveComponent(index);
            continue;
        }
        // An observer already present keeps the room it stored when it was added; a second add
        // does not move it to the current room.
        if (roomState->HasComponent(index)) continue;
        if (index == GameComponentsLookup::RoomStateObserver) {
            roomState->AddRoomStateObserver(roomState->roomState().Value);
            continue;
        }
        Debug::LogError("Wrong observer component index: " + std::to_string(index));
    }
}

} // namespace Vorek::Systems::LogicSystems
