#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"

#include "LogicConfig/LogicConfigEntity.h"

#include <algorithm>
#include <functional>

namespace Vorek::Logic::LogicCommandIterator {

int IdentityHashCode(const void* object)
{
    // Folds the address to 32 bits; the value only has to stay the same for one
    // object while it lives.
    const std::size_t hash = std::hash<const void*>{}(object);
    return static_cast<int>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

GameLogicCommandsExecutor::GameLogicCommandsExecutor(Contexts& contexts, const Configs::Configs& configs)
    : contexts_(contexts), configs_(configs)
{
}

void GameLogicCommandsExecutor::RegisterTriggeredObject(std::uint64_t id)
{
    if (commandsByTriggerIdStack_.contains(id)) return;
    commandsByTriggerIdStack_.try_emplace(id, &stackPool_.Spawn());
}

void GameLogicCommandsExecutor::PushCommand(LogicConfigEntity& command, std::uint64_t triggeredObjectId,
                                            int systemHash)
{
    auto [objectEntry, newObject] = iterationNewCommands_.try_emplace(triggeredObjectId, nullptr);
    if (newObject) {
        objectEntry->second = &commandsBySystemHashStackPool().Spawn();
        objectEntry->second->clear();
    }
    CommandsBySystemHash& bySystem = *objectEntry->second;

    if (std::find(systemsOrder_.begin(), systemsOrder_.end(), systemHash) == systemsOrder_.end())
        systemsOrder_.push_back(systemHash);

    CommandStack*& stack = bySystem[systemHash];
    if (stack == nullptr) {
        stack = &stackPool_.Spawn();
        iterationMaximumCommandsCountBySystemHash_.try_emplace(systemHash, 0);
    }
    stack->push(CommandRef(command));

    int& maximum = iterationMaximumCommandsCountBySystemHash_[systemHash];
    maximum = std::max(maximum, static_cast<int>(stack->size()));
}

const CommandStack* GameLogicCommandsExecutor::WaitingCommands(std::uint64_t id) const
{
    const auto found = commandsByTriggerIdStack_.find(id);
    return found == commandsByTriggerIdStack_.end() ? nullptr : found->second;
}

std::vector<LogicConfigEntity*> GameLogicCommandsExecutor::NewCommands(std::uint64_t id, int systemHash) const
{
    std::vector<LogicConfigEntity*> commands;
    const auto object = iterationNewCommands_.find(id);
    if (object == iterationNewCommands_.end()) return commands;
    const auto stack = object->second->find(systemHash);
    if (stack == object->second->end()) return commands;

    CommandStack copy = *stack->second;
    for (; !copy.empty(); copy.pop())
        if (LogicConfigEntity* command = copy.top().Get()) commands.push_back(command);
    std::reverse(commands.begin(), commands.end());
    return commands;
}

int GameLogicCommandsExecutor::MaximumNewCommands(int systemHash) const
{
    const auto found = iterationMaximumCommandsCountBySystemHash_.find(systemHash);
    return found == iterationMaximumCommandsCountBySystemHash_.end() ? 0 : found->second;
}

Services::Pool::CollectionPool<CommandsBySystemHash>& GameLogicCommandsExecutor::commandsBySystemHashStackPool()
{
    static Services::Pool::CollectionPool<CommandsBySystemHash> pool;
    return pool;
}

} // namespace Vorek::Logic::LogicCommandIterator
