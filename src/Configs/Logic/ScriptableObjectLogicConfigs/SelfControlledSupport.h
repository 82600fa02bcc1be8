#pragma once

// What the self-controlled node kinds share: finding the script container, the
// triggered object and the data entity of a request or a command, the node's
// connections, and the horizontal commands they push.

#include "Components/FieldTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Contexts;
class GameEntity;
class ILogicCommand;
class LogicConfigEntity;

namespace Vorek::Configs::SelfControlled {

// The game entity with that UnsavableId; null when none.
GameEntity* GameEntityWithId(Contexts& contexts, std::uint64_t id);
// The triggered object an event data container (or a command) names; null when none.
GameEntity* TriggeredObjectOf(Contexts& contexts, const LogicConfigEntity* entity);
// The script container of a condition request (its GraphEntityId); null when none.
GameEntity* ContainerOfRequest(Contexts& contexts, const LogicConfigEntity& request);
// The data entity of a container at its current node; null when none is tagged so.
GameEntity* DataEntityOfContainer(Contexts& contexts, const GameEntity* container);
// Whether the entity's GameLogicEvents hold the event.
bool HasGameLogicEvent(const GameEntity& entity, ::GameLogicEvent event);

// Where the command of a fired self-controlled reaction stands: the node's UID, the
// script, the process data's graph user and the node's data entity (null when it
// is gone), and the triggered object (null when it is gone).
struct Move {
    std::string nodeId;
    std::string script;
    std::uint64_t processDataId = 0;
    std::uint64_t containerId = 0;
    GameEntity* data = nullptr;
    GameEntity* trigger = nullptr;
};
Move MoveOf(Contexts& contexts, const LogicConfigEntity& command);

// The node the named output of a self-controlled node leads to; none when the node
// or the connection is missing.
std::optional<std::string> Connection(Contexts& contexts, const std::string& nodeUid, const std::string& output);
// The "Next" connection, or an empty id when there is none (the script walk skips it).
std::string NextOrEmpty(Contexts& contexts, const std::string& nodeUid);

// A horizontal command for the trigger in the lane, with the process data id.
LogicConfigEntity& PushCommand(Contexts& contexts, GameEntity& trigger, int hash, std::uint64_t processDataId);
// The same, moving its script to `nodeId`.
LogicConfigEntity& PushMove(Contexts& contexts, GameEntity& trigger, int hash, std::uint64_t processDataId,
                            const std::string& nodeId, const std::string& script);
void Append(LogicConfigEntity& command, std::shared_ptr<ILogicCommand> step);

// An index drawn uniformly below count (integers exclude the upper bound); count > 0.
std::size_t PickIndex(std::size_t count);
// An element drawn uniformly (integers exclude the upper bound); empty for an empty list.
std::string PickOne(const std::vector<std::string>& values);
// The same draw over a table of literals, without building a list of strings.
std::string PickOne(std::span<const char* const> values);

} // namespace Vorek::Configs::SelfControlled
