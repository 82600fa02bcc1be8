#include "Logic/Actions/Rooms/SetVorekRoomActions.h"

#include "Contexts/Contexts.h"

void SetVorekRoomAction::SetRoom(Contexts& contexts, const std::string& roomName)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    vorek->ReplaceCurrentVorekRoom(roomName);
    vorek->ReplaceSomethingHereEvent(roomName);
}

void SetVorekRoomAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&) { SetRoom(contexts, roomName); }

void SetVorekRoomCurrentAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (!contexts.game->hasRoomState()) return;
    const std::string room = contexts.game->roomState().Value;
    SetVorekRoomAction::SetRoom(contexts, room);
}
