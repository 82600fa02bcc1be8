#pragma once

// The story's commands for the room the player sees and the camera's background web.
// Each keeps only the values its node gave it, so one object serves every command of
// that node; none reads the command entity.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <string>

class Contexts;
class GameEntity;

namespace Vorek::Logic::Actions::Rooms {

// Shows or takes away the camera background web.
//  - Remove: flags the CameraWeb holder Destructed, when there is one.
//  - Add: creates a savable holder with PoolObjectSamplePath "CameraWebView",
//    OrderInLayer (0, 0), SortingGroupMember -10 and the unique CameraWeb flag, unless
//    a live holder exists. A holder on its way out (flagged Destructed, still in the
//    context until the end-of-frame cleanup) counts as absent: it gives up CameraWeb,
//    so a remove followed by an add in one frame shows the web again.
class CameraBackgroundControlAction final : public ILogicCommand {
public:
    explicit CameraBackgroundControlAction(bool isRemoveAction) : isRemoveAction(isRemoveAction) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr const char* ViewPath = "CameraWebView";

    const bool isRemoveAction;
};

// Replaces the unique RoomState with (roomId, roomsType); the room systems then load
// that room, also when it is the current one. A node without a room gives "", a room
// that no room configuration holds.
class ChangeRoomAction final : public ILogicCommand {
public:
    ChangeRoomAction(std::string roomId, ::RoomsType roomsType) : roomId(std::move(roomId)), roomsType(roomsType) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string roomId;
    const ::RoomsType roomsType;
};

} // namespace Vorek::Logic::Actions::Rooms
