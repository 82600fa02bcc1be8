/*
 * Changes two unique pieces of game state: the CameraWeb holder, which is added or flagged for
 * removal, and the RoomState, which is simply overwritten.
 */
#include "Logic/Actions/Rooms/RoomCommands.h"

#include "Constants.h"
#include "Contexts/Contexts.h"

namespace Vorek::Logic::Actions::Rooms {

void CameraBackgroundControlAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    GameEntity* web = game.cameraWebEntity();
    if (isRemoveAction) {
        if (web != nullptr) web->isDestructed(true);
        return;
    }
    if (web != nullptr) {
        if (!web->isDestructed()) return;
        // CameraWeb is unique, so the old holder must lose it before the new entity takes it
        // below. The old one keeps its Destructed flag and still goes at cleanup.
        web->isCameraWeb(false);
    }
    GameEntity& made = game.CreateEntity();
    made.AddPoolObjectSamplePath(ViewPath);
    made.AddOrderInLayer(0, 0);
    made.AddSortingGroupMember(Constants::SortingOrder::CameraWebBack);
    made.isSavableEntity(true);
    made.isCameraWeb(true);
}

void ChangeRoomAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    contexts.game->ReplaceRoomState(roomId, roomsType);
}

} // namespace Vorek::Logic::Actions::Rooms
