/*
 * Turns a StartScriptAction command into a running main script. Start first makes sure that the
 * script exists and the main container is free, then sets the container's mode and builds two
 * linked entities: a walk command and the process data it names. The walk is pushed to the
 * executor last, and SetExecutionScriptModeEntitySystem can then bind it through the graph user
 * stored in the process data.
 */
#include "Systems/LogicSystems/ScriptLogic/StartLogicScriptActionSystem.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ScriptGraphPriority.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

using EcsExtentions::ServicesExtentions;

StartLogicScriptActionSystem::StartLogicScriptActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::StartScriptAction(), &LogicConfigMatcher::ExecuteReactionActions()})))
{
}

// Taken from the identity of this object, so it stays the same for as long as the system lives.
int StartLogicScriptActionSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void StartLogicScriptActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities())
        Start(*command);
}

void StartLogicScriptActionSystem::Start(LogicConfigEntity& command)
{
    Debug::Log("startScript !!!!!!!!!!!!");
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    GameContext& game = *contexts_.game;
    // Copied, so the id used in the new components and the logs does not depend on the command's
    // component.
    const std::string scriptId = command.startScriptAction().ScriptId;

    LogicConfigEntity* script = ContextsExtensions::GetEntityWithLogicScript(logicConfig, scriptId);
    if (script == nullptr) {
        Debug::LogError("Cant find script with name: " + scriptId);
        return;
    }
    GameEntity* container = game.logicMainScriptContainerEntity();
    if (container == nullptr || !container->hasUnsavableId()) {
        Debug::LogError("Cant find main script container to start script: " + scriptId);
        return;
    }
    // This is the last of the checks, and all of them come before the first entity is created, so
    // a refused start leaves no half-built walk or process data behind.
    if (container->hasLogicScriptMode()) {
        Debug::LogError("Main script container still runs script: " + container->logicScriptMode().ScriptId +
                        "; script: " + scriptId + " is not started");
        return;
    }

    // A command without a triggered object passes on 0, and the walk, the process data and the
    // push all get the same value.
    const std::uint64_t triggeredObjectId = command.hasTriggeredObjectId() ? command.triggeredObjectId().Value : 0;
    const std::string& startNodeId = script->startLogicScriptNodeId().Value;
    LogicConfigEntity& walk = logicConfig.CreateEntity();
    walk.AddExecuteScriptGraphFromNode(startNodeId, scriptId);
    walk.isLogicCommand(true);
    walk.AddTriggeredObjectId(triggeredObjectId);

    // The running script is ruled out above, so the previous one is always the start.
    const std::string previousScript = "StartGame";
    using Priorities = Constants::LogicReactionsPriority;
    container->AddLogicScriptMode(scriptId, startNodeId, Priorities::GetScriptGraphPriority(ScriptGraphPriority::Default));

    const Platform::Core::DateTime now = Platform::Engine::Engine::Current().clock().Now();
    // The time is set once and kept by later starts. The metric event thus gets the first start
    // time beside the current one, and the two are equal on the very first start.
    if (!container->hasStartLogicScriptModeTime()) container->AddStartLogicScriptModeTime(now);
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts_.calculations, std::make_shared<Metrics::Events::StartMainGraphEvent>(
                                     previousScript, container->startLogicScriptModeTime().Time, now));

    const std::uint64_t containerId = container->unsavableId().Value;
    LogicConfigEntity& processData = logicConfig.CreateEntity();
    processData.AddUnsavableId(ServicesExtentions::NextUnsavableId(*contexts_.services));
    processData.isActionsExecutionProcessData(true);
    processData.AddTriggeredObjectId(triggeredObjectId);
    // Bind looks up the container by this user and the script id. For a main container with id 12
    // and no LogicSubScriptMode, the map files the script under user 12, so a user of 12 here
    // leads back to container 12.
    processData.AddActionsGraphUserId(containerId);
    processData.AddGraphEntityId(containerId);

    container->ReplaceGraphUserPriority(Priorities::GetScriptGraphUserPriority(ScriptGraphUserType::Main));

    // This id is the walk's only link to its process data; without it Bind logs an error and
    // leaves the walk unbound.
    walk.AddActionsExecutionProcessDataId(processData.unsavableId().Value);
    walk.AddActionsGraphUserId(containerId);
    walk.AddGraphEntityId(containerId);
    Executor(*contexts_.services).PushCommand(walk, triggeredObjectId, hash());
}

} // namespace Vorek::Systems::LogicSystems
