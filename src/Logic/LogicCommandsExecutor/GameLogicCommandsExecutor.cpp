/*
 * Runs chains of logic commands, pass after pass, until no registered object has one waiting.
 * Commands are pushed into lanes, one stack per object and system; FillMultieventSpaces pads the
 * lanes to equal heights, AddNewCommandsToAllCommandsStack moves them onto each object's waiting
 * stack, and ExecuteCommands flags the top of each ready stack. Within a pass the order is push,
 * fill, merge, then ClearIteration before new pushes are accepted. readyObjects_ holds, in
 * ascending order, the places of the objects whose waiting stack isn't empty, and must change
 * together with those stacks.
 */
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/ReactionExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/GameLogicSystems.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace Vorek::Logic::LogicCommandIterator {

int IdentityHashCode(const void* object)
{
    // Folds the address to 32 bits; the value only has to stay the same for one
    // object while it lives.
    const std::size_t hash = std::hash<const void*>{}(object);
    return static_cast<int>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

int GameLogicCommandsExecutor::PassLimitFromEnvironment()
{
    const char* text = std::getenv(PassLimitSetting);
    if (text == nullptr) return DefaultPassLimit;
    int value = 0;
    const char* end = text + std::strlen(text);
    // Only a whole number that fits an int and is at least 1 counts. For "12x" from_chars yields
    // 12 and stops at the x, so rest differs from end and the default applies.
    const auto [rest, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || rest != end || value < 1) return DefaultPassLimit;
    return value;
}

GameLogicCommandsExecutor::GameLogicCommandsExecutor(Contexts& contexts, const Configs::Configs& configs)
    : GameLogicCommandsExecutor(contexts, configs, [](Contexts& c, const Configs::Configs& cs) {
          return std::make_unique<Systems::LogicSystems::GameLogicSystems>(c, cs);
      })
{
}

GameLogicCommandsExecutor::GameLogicCommandsExecutor(Contexts& contexts, const Configs::Configs& configs,
                                                     const GameLogicSystemsFactory& gameLogicSystemsFactory)
    : contexts(contexts), configs(configs), passLimit_(PassLimitFromEnvironment())
{
    gameLogicSystems.Add(gameLogicSystemsFactory(contexts, configs));
}

GameLogicCommandsExecutor::~GameLogicCommandsExecutor()
{
    // The process-wide pool must not keep tables that point into this executor's stacks.
    for (auto& [id, bySystem] : iterationNewCommands)
        if (bySystem != nullptr) commandsBySystemHashStackPool().Despawn(*bySystem);
}

void GameLogicCommandsExecutor::Initialize()
{
    // The flag is set before the systems run, so a nested or repeated call returns at once.
    if (initialized) return;
    initialized = true;
    gameLogicSystems.Initialize();
}

// At least one pass runs even when nothing waits, since commands are pushed during the passes
// themselves. The waiting work is looked at only after Cleanup. With a limit of 3, a chain that
// empties in its third pass ends normally, while one still holding commands then has them
// destroyed and logged.
void GameLogicCommandsExecutor::Update()
{
    int passes = 0;
    for (;;) {
        gameLogicSystems.Execute();
        gameLogicSystems.Cleanup();
        ++passes;
        if (commandsByTriggerIdStack.empty() || !AnyCommandWaiting()) break;
        if (passes >= passLimit_) {
            EndChainAtPassLimit();
            break;
        }
    }
    passesOfLastChain_ = passes;
    EndCommandsChain();
}

bool GameLogicCommandsExecutor::AnyCommandWaiting() const { return !readyObjects_.empty(); }

void GameLogicCommandsExecutor::EndChainAtPassLimit()
{
    std::string objects;
    for (auto& [id, stack] : commandsByTriggerIdStack) {
        if (stack->empty()) continue;
        if (!objects.empty()) objects += ", ";
        // The count is read before the loop below empties the stack; two commands left for object
        // 7 appear as "7 (2)".
        objects += std::to_string(id) + " (" + std::to_string(stack->size()) + ")";
        // The filler may sit in several stacks; after its first destruction the other references
        // yield no entity and are simply popped.
        for (; !stack->empty(); stack->pop()) DestroyCommand(stack->top());
    }
    readyObjects_.clear();
    Platform::Engine::Debug::LogError("Logic commands chain ended at the pass limit of " + std::to_string(passLimit_) +
                                      " passes; triggered objects still holding commands: " + objects);
}

void GameLogicCommandsExecutor::RegisterTriggeredObject(std::uint64_t id)
{
    // Tested before Spawn: a stack spawned for an id already present would not get back to the
    // pool.
    if (commandsByTriggerIdStack.contains(id)) return;
    commandsByTriggerIdStack.TryAdd(id, &stackPool.Spawn());
}

CommandRef GameLogicCommandsExecutor::Reference(LogicConfigEntity& command) const
{
    return CommandRef(command);
}

void GameLogicCommandsExecutor::PushCommand(LogicConfigEntity& command, std::uint64_t triggeredObjectId,
                                            int systemHash)
{
    if (merged) {
        Platform::Engine::Debug::LogError("Logic command pushed after the pass's merge is dropped, for triggered object: " +
                                          std::to_string(triggeredObjectId));
        // The lanes have been moved already, so the command is set aside and its entity lives
        // until ClearIteration destroys it.
        pushedAfterMerge.push_back(Reference(command));
        return;
    }

    pushedSinceDrop_ = true;
    // Consecutive pushes by one system for one object skip the lookups below. The cached stack
    // pointer holds because the pool owns its stacks individually; DropUnregisteredCommands and
    // ClearIteration, which give stacks back, reset the cache first.
    if (lastPush_.stack != nullptr && lastPush_.object == triggeredObjectId && lastPush_.systemHash == systemHash) {
        lastPush_.stack->push(Reference(command));
        *lastPush_.maximum = std::max(*lastPush_.maximum, static_cast<int>(lastPush_.stack->size()));
        return;
    }

    // An object whose commands a walk for unregistered objects dropped keeps its entry, emptied.
    auto* bySystemEntry = iterationNewCommands.TryAdd(triggeredObjectId, nullptr).first;
    if (*bySystemEntry == nullptr) *bySystemEntry = &commandsBySystemHashStackPool().Spawn();
    CommandsBySystemHash& bySystem = **bySystemEntry;

    // The first push of a system for whichever object fixes its rank for the whole pass, and both
    // padding and merge follow that rank.
    if (std::find(systemsOrder_.begin(), systemsOrder_.end(), systemHash) == systemsOrder_.end())
        systemsOrder_.push_back(systemHash);

    CommandStack* stack = bySystem.Find(systemHash);
    if (stack == nullptr) {
        stack = &stackPool.Spawn();
        bySystem.Add(systemHash, *stack);
    }
    stack->push(Reference(command));

    // The count is the largest for a single object, not a sum: two commands for one object and one
    // for another give 2.
    int& maximum = iterationMaximumCommandsCountBySystemHash[systemHash];
    maximum = std::max(maximum, static_cast<int>(stack->size()));
    // The lane's count stays where it is until another system's lane is added, which
    // only a push that misses does.
    lastPush_ = LastPush{triggeredObjectId, systemHash, stack, &maximum};
}

void GameLogicCommandsExecutor::ExecuteCommands()
{
    // In three sweeps: take every top, then look at every taken entity, then flag.
    // The loads of the first two sweeps (each object's stack, each command entity)
    // are independent of one another and overlap, where flagging each command as it
    // is taken would wait for them one at a time.
    takenCommands.clear();
    // Compacts readyObjects_ while reading it: stillReady never overtakes the read position, so no
    // unread place is overwritten and the ascending order survives.
    std::size_t stillReady = 0;
    for (const int place : readyObjects_) {
        auto& [id, stack] = commandsByTriggerIdStack.At(place);
        // Relies on each ready place having a nonempty stack. The reference is copied out before
        // the pop removes it.
        takenCommands.emplace_back(id, stack->top());
        stack->pop();
        if (!stack->empty()) readyObjects_[stillReady++] = place;
    }
    readyObjects_.resize(stillReady);
    // The fillers taken in this pass are one empty command: each one's object has
    // advanced by its step, and nothing but the pass's cleanup sees an empty command.
    bool fillerTaken = false;
    for (auto& [id, command] : takenCommands) {
        LogicConfigEntity* entity = command.Get();
        if (entity == nullptr) {
            Platform::Engine::Debug::LogError(
                "Logic command entity was destroyed while it waited and is skipped, for triggered object: " +
                std::to_string(id));
            // Emptied so that the flagging sweep finds no entity for this object.
            command = CommandRef();
        } else if (command == filler_) {
            // The shared filler is not flagged itself, because other stacks may still hold it. The
            // first one taken is swapped for a fresh empty command and the rest for empty
            // references, so three objects on fillers cost one entity.
            command = fillerTaken ? CommandRef() : Reference(NewEmptyCommand());
            fillerTaken = true;
        }
    }
    // A command flagged already (taken twice, or flagged by hand) is left as it is by
    // the flag's own test.
    for (const auto& [id, command] : takenCommands)
        if (LogicConfigEntity* entity = command.Raw()) entity->ExecuteReactionActions(true);
}

LogicConfigEntity& GameLogicCommandsExecutor::NewEmptyCommand() { return contexts.logicConfig->CreateEntity(); }

void GameLogicCommandsExecutor::DestroyCommand(const CommandRef& command)
{
    // Get yields nothing for a command destroyed meanwhile, so passing the same reference twice
    // does no harm.
    if (LogicConfigEntity* entity = command.Get()) entity->Destroy();
}

void GameLogicCommandsExecutor::DropUnregisteredCommands()
{
    // The cached lane may belong to an object dropped below, whose stack then goes back to the
    // pool and can be handed out again.
    lastPush_ = LastPush{};
    pushedSinceDrop_ = false;
    for (auto& [id, bySystem] : iterationNewCommands) {
        if (bySystem == nullptr || commandsByTriggerIdStack.contains(id)) continue;
        std::size_t count = 0;
        for (const auto& [hash, stack] : *bySystem) {
            count += stack->size();
            for (const CommandRef& command : stack->entries()) DestroyCommand(command);
            stackPool.Despawn(*stack);
        }
        commandsBySystemHashStackPool().Despawn(*bySystem);
        // The table can't remove single entries, so the id stays with a null value; PushCommand
        // gives it new lanes if needed, and ClearIteration still cleans the object's events.
        bySystem = nullptr;
        Platform::Engine::Debug::LogError("Logic commands for an unregistered triggered object are dropped: " +
                                          std::to_string(id) + " (" + std::to_string(count) + " commands)");
    }
}

const CommandRef& GameLogicCommandsExecutor::Filler()
{
    // Created at the first gap and then shared, so padding costs stack slots and not entities.
    // ExecuteCommands recognises it by comparing references.
    if (!filler_) filler_ = Reference(NewEmptyCommand());
    return filler_;
}

// Gives each object as many commands from a system as the busiest object got, so that objects
// advancing one command per pass stay in step. Say system A queued two commands for object 1 and
// none for object 2, and B one for each: object 2 gets a lane of two fillers for A, and both
// objects reach B's command at the third step. Fillers go on after the real commands of a lane and
// therefore run after them.
void GameLogicCommandsExecutor::FillMultieventSpaces()
{
    DropUnregisteredCommands();
    for (auto& [id, bySystem] : iterationNewCommands) {
        if (bySystem == nullptr) continue;
        for (const int hash : systemsOrder_) {
            const std::size_t maximum = static_cast<std::size_t>(iterationMaximumCommandsCountBySystemHash.Get(hash));
            CommandStack* stack = bySystem->Find(hash);
            if (stack == nullptr) {
                stack = &stackPool.Spawn();
                bySystem->Add(hash, *stack);
            }
            // Tested before Filler is called, so a pass without gaps creates no filler entity.
            if (stack->size() >= maximum) continue;
            const CommandRef& filler = Filler();
            while (stack->size() < maximum) stack->push(filler);
        }
    }
}

void GameLogicCommandsExecutor::AddNewCommandsToAllCommandsStack()
{
    // Registrations only grow within a chain: after the fill's walk, only commands
    // pushed since can be for an unregistered object.
    if (pushedSinceDrop_) DropUnregisteredCommands();
    newlyReady_.clear();
    for (auto& [id, bySystem] : iterationNewCommands) {
        if (bySystem == nullptr) continue;
        // Entries that survived the drop are registered, so the place is never -1 here.
        const int place = commandsByTriggerIdStack.PlaceOf(id);
        CommandStack& commands = *commandsByTriggerIdStack.At(place).second;
        const bool wasEmpty = commands.empty();
        // Systems and lanes are both walked backwards, which leaves the earliest command on top.
        // With a1, a2 from the first system and b1 from the second, the pushes are b1, a2, a1 and
        // the run order is a1, a2, b1, ahead of anything that already waited for the object.
        for (auto hash = systemsOrder_.rbegin(); hash != systemsOrder_.rend(); ++hash) {
            CommandStack* stack = bySystem->Find(*hash);
            if (stack == nullptr) continue;
            for (; !stack->empty(); stack->pop()) commands.push(stack->top());
        }
        // An object that already had commands is in readyObjects_; listing it twice would take two
        // of its commands in one pass.
        if (wasEmpty && !commands.empty()) newlyReady_.push_back(place);
    }
    if (!newlyReady_.empty()) {
        // The objects come in the order of their first push of the pass, which a walk
        // over the registered objects keeps: sorted then, and left as they are.
        if (!std::is_sorted(newlyReady_.begin(), newlyReady_.end())) std::sort(newlyReady_.begin(), newlyReady_.end());
        // std::merge must not write into its own inputs, hence the second buffer; the swap keeps
        // the storage of both for later passes.
        mergedReady_.clear();
        std::merge(readyObjects_.begin(), readyObjects_.end(), newlyReady_.begin(), newlyReady_.end(),
                   std::back_inserter(mergedReady_));
        readyObjects_.swap(mergedReady_);
    }
    merged = true;
}

void GameLogicCommandsExecutor::ClearIteration()
{
    lastPush_ = LastPush{};
    for (auto& [id, bySystem] : iterationNewCommands) {
        // Runs for ids whose commands were dropped as well; an id without a game entity is passed
        // over.
        if (GameEntity* target = ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, id))
            ::Extentions::ReactionExtentions::CleanReactionEvents(*target);
        if (bySystem == nullptr) continue;
        // Returning a lane destroys no command entity: after the merge the lanes are empty and
        // their commands are held by the waiting stacks.
        for (const auto& [hash, stack] : *bySystem) stackPool.Despawn(*stack);
        commandsBySystemHashStackPool().Despawn(*bySystem);
        bySystem = nullptr;
    }
    iterationMaximumCommandsCountBySystemHash.clear();
    iterationNewCommands.clear();
    systemsOrder_.clear();
    for (const CommandRef& command : pushedAfterMerge) DestroyCommand(command);
    pushedAfterMerge.clear();
    merged = false;
}

void GameLogicCommandsExecutor::EndCommandsChain()
{
    ClearIteration();
    for (auto& [id, stack] : commandsByTriggerIdStack) stackPool.Despawn(*stack);
    commandsByTriggerIdStack.clear();
    readyObjects_.clear();
    // The filler goes after the stacks that could refer to it have been cleared, and the reset
    // lets the next chain make its own.
    DestroyCommand(filler_);
    filler_ = CommandRef();
}

// Null means the id isn't registered; a registered object with nothing waiting gives an empty
// stack. The pointer is good until the chain ends, when the stack returns to the pool.
const CommandStack* GameLogicCommandsExecutor::WaitingCommands(std::uint64_t id) const
{
    const auto* stack = commandsByTriggerIdStack.Find(id);
    return stack == nullptr ? nullptr : *stack;
}

// Lists the lane in push order, fillers included and destroyed commands left out. After the merge
// it finds nothing, since the lanes have been emptied.
std::vector<LogicConfigEntity*> GameLogicCommandsExecutor::NewCommands(std::uint64_t id, int systemHash) const
{
    std::vector<LogicConfigEntity*> commands;
    const auto* bySystem = iterationNewCommands.Find(id);
    if (bySystem == nullptr || *bySystem == nullptr) return commands;
    const CommandStack* stack = (*bySystem)->Find(systemHash);
    if (stack == nullptr) return commands;
    for (const CommandRef& command : stack->entries())
        if (LogicConfigEntity* entity = command.Get()) commands.push_back(entity);
    return commands;
}

int GameLogicCommandsExecutor::MaximumNewCommands(int systemHash) const
{
    return iterationMaximumCommandsCountBySystemHash.Get(systemHash);
}

CommandsBySystemHashPool& GameLogicCommandsExecutor::commandsBySystemHashStackPool()
{
    // Shared by all executors of the process and used without locking, so they must run on one
    // thread.
    static CommandsBySystemHashPool pool;
    return pool;
}

} // namespace Vorek::Logic::LogicCommandIterator
