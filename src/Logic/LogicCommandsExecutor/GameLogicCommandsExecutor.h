#pragma once

// Included by the generated component code: must not include generated headers.

#include "Platform/Core/OrderedMap.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/Systems.h"
#include "Services/Pool/CollectionPool.h"
#include "Services/Pool/StackPool.h"

#include <cstddef>
#include <cstdint>
#include <stack>
#include <unordered_map>
#include <vector>

class Contexts;
class LogicConfigEntity;

namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Logic::LogicCommandIterator {

// The value every party that queues commands passes as its system hash: the
// identity hash of its own system or view object, the same on every call from it.
int IdentityHashCode(const void* object);

// A reference to a command entity. Commands are destroyed every pass and their
// objects reused for new commands, so a waiting command is held with its stamp:
// one destroyed meanwhile reads as null and is never taken for its successor.
using CommandRef = Platform::Ecs::EntityRef<LogicConfigEntity>;
// A stack of command entities; the top is the next command to run.
using CommandStack = std::stack<CommandRef>;
// One pass's new commands for one triggered object, by the hash of the system that
// queued them. The stacks belong to the executor's stack pool.
using CommandsBySystemHash = std::unordered_map<int, CommandStack*>;

// Runs all story work. Every command is a logicConfig entity that works for one
// triggered object (a game entity named by its UnsavableId). The executor keeps one
// stack of waiting commands per triggered object and, once per frame, drains the
// stacks in passes of its own system list: each pass takes one command from the
// top of every object's stack and lets the game-logic systems carry the taken
// commands out; the commands queued during a pass are then put on top of their
// objects' stacks, grouped by the system that queued them and filled up with empty
// commands so that the objects advance in lock step.
//
// This class holds the executor's state and the two operations by which commands
// are queued (RegisterTriggeredObject, PushCommand). The passes themselves (Update,
// ExecuteCommands, FillMultieventSpaces, AddNewCommandsToAllCommandsStack,
// ClearIteration) and the game-logic systems list they run are added with the
// story engine.
class GameLogicCommandsExecutor {
public:
    GameLogicCommandsExecutor(Contexts& contexts, const Configs::Configs& configs);
    GameLogicCommandsExecutor(const GameLogicCommandsExecutor&) = delete;
    GameLogicCommandsExecutor& operator=(const GameLogicCommandsExecutor&) = delete;

    // Gives the id an empty command stack when it has none; a registered id keeps
    // its stack. Registrations last until the end of the frame's chain of passes.
    void RegisterTriggeredObject(std::uint64_t id);

    // Queues a command for a triggered object in the current pass, in the group of
    // the system with that hash. The caller registers the object first (or queues
    // for one already registered in the current chain).
    void PushCommand(LogicConfigEntity& command, std::uint64_t triggeredObjectId, int systemHash);

    bool IsRegistered(std::uint64_t id) const { return commandsByTriggerIdStack_.contains(id); }
    // The registered object's waiting commands; null for an object that is not
    // registered.
    const CommandStack* WaitingCommands(std::uint64_t id) const;
    // The commands the system queued for the object in the current pass, in queue
    // order, leaving out those destroyed since; empty when it queued none.
    std::vector<LogicConfigEntity*> NewCommands(std::uint64_t id, int systemHash) const;
    // The systems that queued in the current pass, in the order of their first command.
    const std::vector<int>& systemsOrder() const { return systemsOrder_; }
    // The largest number of commands the system queued for any one object in the
    // current pass; 0 when it queued none.
    int MaximumNewCommands(int systemHash) const;

private:
    // Shared by every executor of the process.
    static Services::Pool::CollectionPool<CommandsBySystemHash>& commandsBySystemHashStackPool();

    Contexts& contexts_;
    const Configs::Configs& configs_;
    // The game-logic systems that every pass runs; filled with the story engine.
    Platform::Ecs::Systems gameLogicSystems_;
    // Keeps the order of registration, the order in which each pass takes commands.
    Platform::Core::OrderedMap<std::uint64_t, CommandStack*> commandsByTriggerIdStack_;
    Platform::Core::OrderedMap<std::uint64_t, CommandsBySystemHash*> iterationNewCommands_;
    std::unordered_map<int, int> iterationMaximumCommandsCountBySystemHash_;
    std::vector<int> systemsOrder_;
    Services::Pool::StackPool<CommandRef> stackPool_;
};

} // namespace Vorek::Logic::LogicCommandIterator
