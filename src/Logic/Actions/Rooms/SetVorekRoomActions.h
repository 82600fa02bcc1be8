#pragma once

// The commands that put Vorek in a room: the character state entity (the holder of
// VorekState) gets CurrentVorekRoom and SomethingHereEvent for that room, each added
// or replaced. Without a character state entity they do nothing. They keep no state
// of their own: one object serves every command of its node.

#include "Logic/ILogicCommand.h"

#include <string>
#include <vector>

class Contexts;

// Puts Vorek in `roomName`.
class SetVorekRoomAction final : public ILogicCommand {
public:
    explicit SetVorekRoomAction(std::string roomName) : roomName(std::move(roomName)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // As the command does, for callers that choose the room themselves.
    static void SetRoom(Contexts& contexts, const std::string& roomName);

    const std::string roomName;
};

// Puts Vorek in the current room (the RoomState's Value); nothing without a room state.
class SetVorekRoomCurrentAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Puts Vorek in a room other than the current one, drawn uniformly from `rooms`
// (duplicates weigh more), or from the room ring of the current rooms type when
// `rooms` is empty. With no candidate left Vorek stays where he is, with an error line.
class SetRoomExceptCurrentAction final : public ILogicCommand {
public:
    explicit SetRoomExceptCurrentAction(std::vector<std::string> rooms) : rooms(std::move(rooms)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::vector<std::string> rooms;
};
