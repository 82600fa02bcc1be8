/*
 * Gives script nodes that run their own logic the lookups and command building they share. On the
 * way in, a condition check goes from the request to its container and on to the node's data
 * entity; on the way out, MoveOf gathers the same data from a command. Both find the data entity
 * by a tag made from container id and node id, so the two must agree for results stored by a check
 * to be seen by the move. Lookups report a missing piece as null or an empty value, and callers
 * must test for it.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledSupport.h"

#include "Configs/Configs.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ILogicCommand.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Configs::SelfControlled {

using Logic::ReactionsLogicExtentions;

GameEntity* GameEntityWithId(Contexts& contexts, std::uint64_t id)
{
    return ::ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, id);
}

GameEntity* TriggeredObjectOf(Contexts& contexts, const LogicConfigEntity* entity)
{
    // No container and no triggered object give the same null, so callers need one test for both.
    if (entity == nullptr || !entity->hasTriggeredObjectId()) return nullptr;
    return GameEntityWithId(contexts, entity->triggeredObjectId().Value);
}

GameEntity* ContainerOfRequest(Contexts& contexts, const LogicConfigEntity& request)
{
    if (!request.hasGraphEntityId()) return nullptr;
    return GameEntityWithId(contexts, request.graphEntityId().Value);
}

GameEntity* DataEntityOfContainer(Contexts& contexts, const GameEntity* container)
{
    // The tag below needs the container's id and its current script node, so a container without
    // either has no data entity to find.
    if (container == nullptr || !container->hasUnsavableId() || !container->hasLogicScriptMode()) return nullptr;
    return ::ContextsExtensions::GetEntityWithTag(
        *contexts.game, ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(
                            container->unsavableId().Value, container->logicScriptMode().ScriptNodeId));
}

bool HasGameLogicEvent(const GameEntity& entity, ::GameLogicEvent event)
{
    // The component can be present while its event set is null, hence both tests.
    if (!entity.hasGameLogicEvents() || !entity.gameLogicEvents().Events) return false;
    return entity.gameLogicEvents().Events->contains(event);
}

// Fills in what the command carries and leaves the rest at its defaults; nothing is reported here,
// so the caller checks data and trigger.
Move MoveOf(Contexts& contexts, const LogicConfigEntity& command)
{
    Move move;
    if (command.hasDefineNextScriptableObjectLogicMove()) move.nodeId = command.defineNextScriptableObjectLogicMove().ConfigId;
    if (command.hasBindToLogicScript()) move.script = command.bindToLogicScript().ScriptName;
    if (command.hasActionsExecutionProcessDataId()) {
        move.processDataId = command.actionsExecutionProcessDataId().Value;
        // Process data lives in the logicConfig context, not in game, and its graph entity id is
        // the container's id.
        LogicConfigEntity* processData =
            ::ContextsExtensions::GetEntityWithUnsavableId(*contexts.logicConfig, move.processDataId);
        if (processData != nullptr && processData->hasGraphEntityId())
            move.containerId = processData->graphEntityId().Value;
    }
    // Uses the node id named by the command, where DataEntityOfContainer uses the node the
    // container stands on now.
    move.data = ::ContextsExtensions::GetEntityWithTag(
        *contexts.game, ScriptableObjectLogicConfig::GetScriptNodeRuntimeDataId(move.containerId, move.nodeId));
    move.trigger = TriggeredObjectOf(contexts, &command);
    return move;
}

// Gives nullopt when the config service, the story or a node of that uid with connections is
// absent; otherwise the answer is the node's own.
std::optional<std::string> Connection(Contexts& contexts, const std::string& nodeUid, const std::string& output)
{
    // One look at the holder: every move asks.
    const ServicesEntity* holder = contexts.services->configsServiceEntity();
    if (holder == nullptr || !holder->configsService().Value) return std::nullopt;
    const auto& story = holder->configsService().Value->ReactionsLogicConfig;
    if (!story) return std::nullopt;
    const auto* node = story->GetNode<ReactionConditionsEditor::INodeConnectionContainer>(nodeUid);
    if (node == nullptr) return std::nullopt;
    return node->GetConnectionByName(output);
}

std::string NextOrEmpty(Contexts& contexts, const std::string& nodeUid)
{
    // An unconnected output and an unknown node both become an empty id, which callers pass on as
    // the next node.
    return Connection(contexts, nodeUid, "Next").value_or(std::string());
}

LogicConfigEntity& PushCommand(Contexts& contexts, GameEntity& trigger, int hash, std::uint64_t processDataId)
{
    LogicConfigEntity& command = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, trigger, hash);
    // MoveOf reads this id to get back to the container, so a command without it would leave
    // containerId at its default.
    command.AddActionsExecutionProcessDataId(processDataId);
    return command;
}

LogicConfigEntity& PushMove(Contexts& contexts, GameEntity& trigger, int hash, std::uint64_t processDataId,
                            const std::string& nodeId, const std::string& script)
{
    LogicConfigEntity& command = PushCommand(contexts, trigger, hash, processDataId);
    // The move shares its command with whatever the caller appends afterwards, as the returned
    // reference allows.
    command.AddExecuteScriptGraphFromNode(nodeId, script);
    return command;
}

void Append(LogicConfigEntity& command, std::shared_ptr<ILogicCommand> step)
{
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, std::move(step));
}

// The count must be above zero and fit an int. The upper bound is exclusive: a count of 3 gives 0,
// 1 or 2. Both PickOne overloads rule out an empty list before calling.
std::size_t PickIndex(std::size_t count)
{
    return static_cast<std::size_t>(Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(count)));
}

std::string PickOne(const std::vector<std::string>& values)
{
    // An empty list gives an empty string without drawing a random number, so callers test the
    // result for emptiness.
    if (values.empty()) return {};
    return values[PickIndex(values.size())];
}

// The same draw for fixed arrays of C strings; the chosen one is copied into a string.
std::string PickOne(std::span<const char* const> values)
{
    if (values.empty()) return {};
    return values[PickIndex(values.size())];
}

} // namespace Vorek::Configs::SelfControlled
