#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"

#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

#include <utility>
#include <vector>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

SetEntityLogicScriptActionSystem::SetEntityLogicScriptActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::SetEntityLogicScriptAction(), &LogicConfigMatcher::ExecuteReactionActions()})))
{
}

int SetEntityLogicScriptActionSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void SetEntityLogicScriptActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const SetEntityLogicScriptActionComponent& action = command->setEntityLogicScriptAction();
        const std::uint64_t processDataId =
            command->hasActionsExecutionProcessDataId() ? command->actionsExecutionProcessDataId().Value : 0;
        const std::uint64_t triggeredObjectId = command->hasTriggeredObjectId() ? command->triggeredObjectId().Value : 0;
        ExecuteAction(contexts_, action.TargetInfo, action.EntityLogicScriptConfig, processDataId,
                      action.GraphUserPriority, action.GraphPriority, triggeredObjectId, hash());
    }
}

bool SetEntityLogicScriptActionSystem::ExecuteAction(Contexts& contexts, const ActionTargetInfo& targetInfo,
                                                     const std::shared_ptr<EntityScriptLogicRuntime>& scriptLogic,
                                                     std::uint64_t actionsExecutionProcessDataId,
                                                     int graphUserPriority, int graphPriority,
                                                     std::uint64_t triggeredObjectId, int systemHash)
{
    std::span<const std::shared_ptr<EntityComponentsModifier>> modifiers;
    if (scriptLogic && scriptLogic->Modifiers) modifiers = *scriptLogic->Modifiers;
    return Attach(contexts, targetInfo, scriptLogic ? &scriptLogic->ScriptName : nullptr, modifiers,
                  actionsExecutionProcessDataId, graphUserPriority, graphPriority, triggeredObjectId, systemHash);
}

bool SetEntityLogicScriptActionSystem::ExecuteAction(Contexts& contexts, const ActionTargetInfo& targetInfo,
                                                     Configs::EntityLogicScriptConfig& scriptLogic,
                                                     std::uint64_t actionsExecutionProcessDataId,
                                                     int graphUserPriority, int graphPriority,
                                                     std::uint64_t triggeredObjectId, int systemHash)
{
    return ExecuteAction(contexts, targetInfo, scriptLogic.SharedScriptLogicRuntime(), actionsExecutionProcessDataId,
                         graphUserPriority, graphPriority, triggeredObjectId, systemHash);
}

bool SetEntityLogicScriptActionSystem::Attach(Contexts& contexts, const ActionTargetInfo& targetInfo,
                                              const std::string* scriptName,
                                              std::span<const std::shared_ptr<EntityComponentsModifier>> modifiers,
                                              std::uint64_t actionsExecutionProcessDataId, int graphUserPriority,
                                              int graphPriority, std::uint64_t triggeredObjectId, int systemHash)
{
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    ServicesContext& services = *contexts.services;
    GameEntity* target = targetInfo.GetEntity(logicConfig, *contexts.game, actionsExecutionProcessDataId);
    if (target == nullptr) {
        Debug::LogError("Target is null: " + targetInfo.GetTargetName());
        return false;
    }
    if (scriptName == nullptr) {
        Debug::LogError("No script logic to attach to: " + targetInfo.GetTargetName());
        return false;
    }
    LogicConfigEntity* script = ContextsExtensions::GetEntityWithLogicScript(logicConfig, *scriptName);
    if (script == nullptr || !script->hasStartLogicScriptNodeId()) {
        Debug::LogError((script == nullptr ? "No compiled script named: " : "No start node in script: ") +
                        *scriptName);
        return false;
    }
    if (target->hasLogicScriptMode() || target->hasGraphUserPriority()) {
        Debug::LogError("Target already runs a script: " + targetInfo.GetTargetName() + " (" +
                        (target->hasLogicScriptMode() ? target->logicScriptMode().ScriptId : std::string()) + ")");
        return false;
    }
    const std::string name = *scriptName;
    const std::string startNodeId = script->startLogicScriptNodeId().Value;
    const std::uint64_t targetId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*target, services);

    for (const auto& modifier : modifiers)
        if (modifier) modifier->ModifyEntity(*target, contexts);

    target->AddGraphUserPriority(graphUserPriority);
    target->AddLogicScriptMode(name, startNodeId, graphPriority);

    LogicConfigEntity& start = logicConfig.CreateEntity();
    start.AddExecuteScriptGraphFromNode(startNodeId, name);
    start.isLogicCommand(true);

    LogicConfigEntity& processData = logicConfig.CreateEntity();
    processData.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    processData.isActionsExecutionProcessData(true);
    processData.AddTriggeredObjectId(triggeredObjectId);
    processData.AddActionsGraphUserId(targetId);

    start.AddActionsExecutionProcessDataId(processData.unsavableId().Value);
    start.AddTriggeredObjectId(triggeredObjectId);
    start.AddLogicScriptModeEntityId(targetId);
    Executor(services).PushCommand(start, triggeredObjectId, systemHash);
    return true;
}

} // namespace Vorek::Systems::LogicSystems
