#pragma once

// The commands that put Vorek in a room: the character state entity (the holder of
// VorekState) gets CurrentVorekRoom and SomethingHereEvent for that room, each added
// or replaced. Without a character state entity they do nothing. They keep no state
// of their own: one object serves every command of its node.

#include "Logic/ILogicCommand.h"

#include <optional>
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

// Puts Vorek in a room other than the current one, drawn uniformly (the engine's
// integer draw) from the candidates that are not the current room, in order:
// duplicates weigh more. The candidates are `rooms`, or, when that is empty, the room
// ring of the current rooms type in the rooms configuration. Without a room state,
// the command does nothing; when no candidate is left (only the current room, or no
// rooms at all) Vorek keeps his room and an error line names the current room.
class SetRoomExceptCurrentAction final : public ILogicCommand {
public:
    explicit SetRoomExceptCurrentAction(std::vector<std::string> rooms) : rooms(std::move(rooms)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // The room the draw gives; none without a room state or when no candidate is left.
    std::optional<std::string> PickRoom(Contexts& contexts) const;

    const std::vector<std::string> rooms;
};
