#include "Systems/LogicSystems/ScriptLogic/ExecuteScriptGraphFromNodeSystem.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

ExecuteScriptGraphFromNodeSystem::ExecuteScriptGraphFromNodeSystem(
    Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteScriptGraphFromNode(), &LogicConfigMatcher::LogicScriptModeEntityId(),
           &LogicConfigMatcher::ExecuteReactionActions()}))),
      nodes_(Logic::LogicCommandIterator::IdentityHashCode(this), std::move(reactionsLogicConfig))
{
    nodes_.Initialize();
}

int ExecuteScriptGraphFromNodeSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void ExecuteScriptGraphFromNodeSystem::Execute()
{
    if (commands_.count() == 0) return;
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        LogicConfigEntity* node =
            ContextsExtensions::GetEntityWithLogicScriptNode(logicConfig, command->executeScriptGraphFromNode().NodeId);
        if (node == nullptr) continue;
        const std::uint64_t containerId = command->logicScriptModeEntityId().Value;
        GameEntity* container = ContextsExtensions::GetEntityWithUnsavableId(*contexts_.game, containerId);
        if (container == nullptr) {
            Debug::LogError("Cant find scripModeEntity with id: " + std::to_string(containerId));
            continue;
        }
        const std::uint64_t triggeredObjectId = command->hasTriggeredObjectId() ? command->triggeredObjectId().Value : 0;
        const std::uint64_t processDataId =
            command->hasActionsExecutionProcessDataId() ? command->actionsExecutionProcessDataId().Value : 0;
        ExecuteNode(*container, *node, triggeredObjectId, processDataId);
    }
}

void ExecuteScriptGraphFromNodeSystem::ExecuteNode(GameEntity& scriptModeContainer, LogicConfigEntity& firstNode,
                                                   std::uint64_t triggeredObjectId,
                                                   std::uint64_t actionsExecutionProcessDataId)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    const std::uint64_t walk = ++walk_;
    LogicConfigEntity* node = &firstNode;
    while (node != nullptr) {
        visitedInWalk_[node] = walk;
        const ScriptLogicNodeType type = node->hasScriptNodeType() ? node->scriptNodeType().Id : ScriptLogicNodeType::None;
        Logic::ScriptLogicNode* logic = nodes_.GetNodeLogic(type);
        if (logic == nullptr) {
            Debug::LogError("No logic for script node type " + std::to_string(static_cast<int>(type)) +
                            ": " + node->logicScriptNode().ID);
            return;
        }
        logic->Execute(scriptModeContainer, contexts_, *node, triggeredObjectId, actionsExecutionProcessDataId);
        if (!logic->MoveToNextNodeAfterExecute(contexts_) || !node->hasNextScriptNode()) return;
        const std::string& nextId = node->nextScriptNode().Id;
        // A loop selector without its loop branch names itself.
        if (nextId == node->logicScriptNode().ID) return;
        LogicConfigEntity* next = ContextsExtensions::GetEntityWithLogicScriptNode(logicConfig, nextId);
        const auto mark = next != nullptr ? visitedInWalk_.find(next) : visitedInWalk_.end();
        if (mark != visitedInWalk_.end() && mark->second == walk) {
            const std::string script = node->hasBindToLogicScript() ? node->bindToLogicScript().ScriptName : std::string();
            Debug::LogError("Script: " + script + " loops at node: " + nextId +
                            " without a node that waits or ends; the walk stops at: " + node->logicScriptNode().ID);
            return;
        }
        node = next;
    }
}

} // namespace Vorek::Systems::LogicSystems
