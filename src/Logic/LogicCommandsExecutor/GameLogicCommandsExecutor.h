#pragma once

// Included by the generated component code: must not include generated headers.

#include "Logic/LogicCommandsExecutor/CommandTables.h"
#include "Platform/Ecs/Systems.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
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

// Runs all story work. Every command is a logicConfig entity that works for one
// triggered object (a game entity named by its UnsavableId). The executor keeps one
// stack of waiting commands per triggered object and, once per frame, drains the
// stacks in passes of its own system list: each pass takes one command from the
// top of every object's stack and lets the game-logic systems carry the taken
// commands out; the commands queued during a pass are then put on top of their
// objects' stacks, grouped by the system that queued them and filled up with empty
// commands so that the objects advance in lock step. The empty commands waiting in a
// chain are one empty entity, and those a pass takes are one command flagged for it:
// an object's step is its stack's entry, and no system acts on an empty command.
//
// Command entities are kept across passes together with their creation index: an
// entity destroyed while it waits may be reused for another one, and the waiting
// reference must not be taken for the new entity.
//
// Three guards keep a broken story from breaking the frame, each with an error in
// the engine log: a chain longer than passLimit passes is ended (the objects still
// holding commands are named and their commands destroyed); new commands for an
// object that was never registered are destroyed at the merge instead of failing it;
// a command pushed after the pass's merge (in a Cleanup phase) is destroyed at the
// end of the pass instead of waiting silently in the pass's tables.
class GameLogicCommandsExecutor {
public:
    // Builds the system list the passes run.
    using GameLogicSystemsFactory =
        std::function<std::unique_ptr<Platform::Ecs::ISystem>(Contexts&, const Configs::Configs&)>;

    // The pass limit when the setting is not given: far above what any authored
    // chain needs, low enough that a chain that never ends costs one slow frame.
    static constexpr int DefaultPassLimit = 10000;
    // The environment variable that sets the pass limit (a positive integer).
    static constexpr const char* PassLimitSetting = "VOREK_LOGIC_PASS_LIMIT";
    // The setting's value, DefaultPassLimit when it is unset or not a positive integer.
    static int PassLimitFromEnvironment();

    // Runs the game's GameLogicSystems.
    GameLogicCommandsExecutor(Contexts& contexts, const Configs::Configs& configs);
    // Runs the list the factory builds in place of GameLogicSystems.
    GameLogicCommandsExecutor(Contexts& contexts, const Configs::Configs& configs,
                              const GameLogicSystemsFactory& gameLogicSystemsFactory);
    ~GameLogicCommandsExecutor();
    GameLogicCommandsExecutor(const GameLogicCommandsExecutor&) = delete;
    GameLogicCommandsExecutor& operator=(const GameLogicCommandsExecutor&) = delete;

    // Runs Initialize of the game-logic systems once (later calls do nothing).
    void Initialize();
    // The frame's chain of passes: Execute then Cleanup of the game-logic systems,
    // repeated while a registered object holds a command (at least one pass, at most
    // passLimit), then EndCommandsChain.
    void Update();

    // Gives the id an empty command stack when it has none; a registered id keeps
    // its stack. Registrations last until the end of the frame's chain of passes.
    void RegisterTriggeredObject(std::uint64_t id);

    // Queues a command for a triggered object in the current pass, in the group of
    // the system with that hash. The caller registers the object before the pass's
    // merge (or queues for one already registered in the current chain).
    void PushCommand(LogicConfigEntity& command, std::uint64_t triggeredObjectId, int systemHash);

    // Takes the top command of every registered object that has one and flags it
    // ExecuteReactionActions; the fillers taken are one new empty command, flagged. A
    // waiting reference whose entity was destroyed (and perhaps reused) is logged and
    // used up in its place.
    void ExecuteCommands();
    // Fills every object's group of every system of the pass up to that system's
    // largest group with empty commands (entries of the chain's one empty entity).
    void FillMultieventSpaces();
    // Moves the pass's groups onto the objects' stacks, the first system's group on top.
    void AddNewCommandsToAllCommandsStack();
    // Ends the pass's bookkeeping: the objects that received commands lose their
    // one-pass reaction events, and the pass's tables go back to their pools.
    void ClearIteration();
    // ClearIteration, then every object stack goes back to the pool, the registrations
    // are forgotten and the chain's empty entity is destroyed.
    void EndCommandsChain();

    int passLimit() const { return passLimit_; }
    // Values below 1 count as 1.
    void SetPassLimit(int passLimit) { passLimit_ = passLimit < 1 ? 1 : passLimit; }
    // The number of passes the last Update ran.
    int passesOfLastChain() const { return passesOfLastChain_; }

    bool IsRegistered(std::uint64_t id) const { return commandsByTriggerIdStack.contains(id); }
    // The registered object's waiting commands; null for an object that is not
    // registered.
    const CommandStack* WaitingCommands(std::uint64_t id) const;
    // The commands the system queued for the object in the current pass, in queue
    // order; empty when it queued none.
    std::vector<LogicConfigEntity*> NewCommands(std::uint64_t id, int systemHash) const;
    // The systems that queued in the current pass, in the order of their first command.
    const std::vector<int>& systemsOrder() const { return systemsOrder_; }
    // The largest number of commands the system queued for any one object in the
    // current pass; 0 when it queued none.
    int MaximumNewCommands(int systemHash) const;
    // The stacks handed out by the executor's pool and not yet returned.
    int StacksInUse() const { return stackPool.NumActive(); }
    std::size_t RegisteredObjects() const { return commandsByTriggerIdStack.size(); }

    // The list the passes run.
    Platform::Ecs::Systems& gameLogicSystemsList() { return gameLogicSystems; }

private:
    // Shared by every executor of the process.
    static CommandsBySystemHashPool& commandsBySystemHashStackPool();

    CommandRef Reference(LogicConfigEntity& command) const;
    LogicConfigEntity& NewEmptyCommand();
    // The chain's empty command, made at its first use.
    const CommandRef& Filler();
    // Destroys the referenced command unless it is gone already.
    static void DestroyCommand(const CommandRef& command);
    void DropUnregisteredCommands();
    void EndChainAtPassLimit();
    bool AnyCommandWaiting() const;

    Contexts& contexts;
    const Configs::Configs& configs;
    // The game-logic systems that every pass runs.
    Platform::Ecs::Systems gameLogicSystems;
    // Keeps the order of registration, the order in which each pass takes commands.
    TriggeredObjectTable<CommandStack*> commandsByTriggerIdStack;
    TriggeredObjectTable<CommandsBySystemHash*> iterationNewCommands;
    LaneCounts iterationMaximumCommandsCountBySystemHash;
    std::vector<int> systemsOrder_;
    CommandStackPool stackPool;
    // Pushed after the merge of the current pass; destroyed when the pass ends.
    std::vector<CommandRef> pushedAfterMerge;
    // The empty command every filler entry of the chain's stacks refers to; it is never
    // flagged, ExecuteCommands flags a new empty command for the pass instead.
    CommandRef filler_;
    // The commands ExecuteCommands takes in one pass, with their objects.
    std::vector<std::pair<std::uint64_t, CommandRef>> takenCommands;
    // The places (in commandsByTriggerIdStack) of the objects whose stacks hold a
    // command, ascending, so that a pass visits only the objects that have work, in
    // the order of registration; objects that ran dry cost a long chain nothing.
    std::vector<int> readyObjects_;
    // The objects whose stacks the current merge turned from empty to holding commands.
    std::vector<int> newlyReady_;
    std::vector<int> mergedReady_;
    // Where the last push of the pass went: a walk pushes its commands for one object
    // from one system in a row, and each goes on that stack without a lookup. Forgotten
    // whenever the pass's tables change otherwise.
    struct LastPush {
        std::uint64_t object = 0;
        int systemHash = 0;
        CommandStack* stack = nullptr;
        int* maximum = nullptr;
    };
    LastPush lastPush_;
    // Whether a command was pushed since the last walk for unregistered objects.
    bool pushedSinceDrop_ = false;
    bool initialized = false;
    bool merged = false;
    int passLimit_ = DefaultPassLimit;
    int passesOfLastChain_ = 0;
};

} // namespace Vorek::Logic::LogicCommandIterator
