/*
 * Attaches object scripts to entities; each way in ends in AttachTo, which checks the inputs,
 * changes the entity and queues the start command. Execute reads its commands and goes through the
 * static overloads, which need no instance and so take the lane as systemHash. The overloads
 * differ in how they get the target and its name for the log: by lookup through Attach, or from an
 * entity already at hand. A false result means that the attach stopped at a check, before its
 * first change to the entity.
 */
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

namespace {

// The attach once the target is found; `name` tells the target in the log lines.
template <class Name>
bool AttachTo(Contexts& contexts, GameEntity* target, const Name& name, const std::string* scriptName,
              std::span<const std::shared_ptr<EntityComponentsModifier>> modifiers, int graphUserPriority,
              int graphPriority, std::uint64_t triggeredObjectId, int systemHash)
{
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    ServicesContext& services = *contexts.services;
    // The name is a callable, run only when an error line needs it, so a successful attach builds
    // no text for it.
    if (target == nullptr) {
        Debug::LogError("Target is null: " + name());
        return false;
    }
    // The overloads pass a missing runtime on as a null name, so it is reported here, after the
    // target check.
    if (scriptName == nullptr) {
        Debug::LogError("No script logic to attach to: " + name());
        return false;
    }
    LogicConfigEntity* script = ContextsExtensions::GetEntityWithLogicScript(logicConfig, *scriptName);
    // The null test must come first, since the second half reads the script; the message below
    // makes the same choice to tell the two cases apart.
    if (script == nullptr || !script->hasStartLogicScriptNodeId()) {
        Debug::LogError((script == nullptr ? "No compiled script named: " : "No start node in script: ") +
                        *scriptName);
        return false;
    }
    // Either component marks the target as taken, because both are added below. A target running
    // "intro" is logged with "(intro)" at the end; one that has only the priority ends with "()".
    if (target->hasLogicScriptMode() || target->hasGraphUserPriority()) {
        Debug::LogError("Target already runs a script: " + name() + " (" +
                        (target->hasLogicScriptMode() ? target->logicScriptMode().ScriptId : std::string()) + ")");
        return false;
    }
    // Read in place: the asset keeps the name, and nothing below touches the
    // compiled script's entity.
    const std::string& scriptId = *scriptName;
    const std::string& startNodeId = script->startLogicScriptNodeId().Value;
    // The first change to the target, made only after the checks have passed. The start command
    // refers to the entity by this id alone.
    const std::uint64_t targetId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*target, services);

    // Modifiers run in list order and before the script components are added, so they work on the
    // entity without its script mode. Null entries are skipped.
    for (const auto& modifier : modifiers)
        if (modifier) modifier->ModifyEntity(*target, contexts);

    // The two priorities stay apart: this one is a component of its own, while graphPriority is
    // stored with the script mode.
    target->AddGraphUserPriority(graphUserPriority);
    target->AddLogicScriptMode(scriptId, startNodeId, graphPriority);

    // No separate container is involved: the target is both the graph's user and the holder of the
    // script mode, so the same id fills both places.
    LogicConfigEntity& start =
        Logic::ReactionsLogicExtentions::CreateScriptStart(contexts, startNodeId, scriptId, triggeredObjectId, targetId);
    start.AddLogicScriptModeEntityId(targetId);
    // Queued last, so the entity has its modifiers and script mode before the walk can start.
    Executor(services).PushCommand(start, triggeredObjectId, systemHash);
    return true;
}

} // namespace

SetEntityLogicScriptActionSystem::SetEntityLogicScriptActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::SetEntityLogicScriptAction(), &LogicConfigMatcher::ExecuteReactionActions()})))
{
}

int SetEntityLogicScriptActionSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void SetEntityLogicScriptActionSystem::Execute()
{
    // The result of each attach is dropped, so a failed one costs only its own command. If two
    // commands name the same free target and the first attaches, the second is refused as already
    // running a script.
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const SetEntityLogicScriptActionComponent& action = command->setEntityLogicScriptAction();
        const std::uint64_t processDataId =
            command->hasActionsExecutionProcessDataId() ? command->actionsExecutionProcessDataId().Value : 0;
        // Zero stands for no triggered object and is used both in the process data and as the key
        // of the push.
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
    // The span stays empty when the runtime has no modifier list; the script is then attached
    // without preparing the entity.
    std::span<const std::shared_ptr<EntityComponentsModifier>> modifiers;
    if (scriptLogic && scriptLogic->Modifiers) modifiers = *scriptLogic->Modifiers;
    // The name pointer and the span both look into the runtime, so the caller's shared pointer
    // must keep it alive until this returns.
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
    GameEntity* target = targetInfo.GetEntity(*contexts.logicConfig, *contexts.game, actionsExecutionProcessDataId);
    return AttachTo(contexts, target, [&targetInfo] { return targetInfo.GetTargetName(); }, scriptName, modifiers,
                    graphUserPriority, graphPriority, triggeredObjectId, systemHash);
}

bool SetEntityLogicScriptActionSystem::ExecuteAction(Contexts& contexts, GameEntity& target, const std::string& tag,
                                                     Configs::EntityLogicScriptConfig& scriptLogic,
                                                     int graphUserPriority, int graphPriority,
                                                     std::uint64_t triggeredObjectId, int systemHash)
{
    // The runtime is unpacked here as in the first overload, because going through that one would
    // look the target up again.
    const std::shared_ptr<EntityScriptLogicRuntime>& runtime = scriptLogic.SharedScriptLogicRuntime();
    std::span<const std::shared_ptr<EntityComponentsModifier>> modifiers;
    if (runtime && runtime->Modifiers) modifiers = *runtime->Modifiers;
    // The target is a reference, so the null check cannot stop this path; with the tag "door" the
    // log names it "Tag: door".
    return AttachTo(contexts, &target, [&tag] { return "Tag: " + tag; }, runtime ? &runtime->ScriptName : nullptr,
                    modifiers, graphUserPriority, graphPriority, triggeredObjectId, systemHash);
}

} // namespace Vorek::Systems::LogicSystems
