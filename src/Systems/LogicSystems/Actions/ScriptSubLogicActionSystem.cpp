/*
 * Execute takes each command by itself: it resolves the target, makes sure the target has an id,
 * then either destroys matching containers or builds one and queues its start command. Target and
 * container are tied only by ids, the container keeping the target's id and the start command
 * carrying both. So the ids must exist before anything is looked up, linked or pushed.
 */
#include "Systems/LogicSystems/Actions/ScriptSubLogicActionSystem.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

#include <stdexcept>
#include <vector>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

ScriptSubLogicActionSystem::ScriptSubLogicActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::ScriptSubLogicAction()})))
{
}

int ScriptSubLogicActionSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void ScriptSubLogicActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities())
        Execute(*command);
}

void ScriptSubLogicActionSystem::Execute(LogicConfigEntity& command)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    GameContext& game = *contexts_.game;
    ServicesContext& services = *contexts_.services;
    const ScriptSubLogicAction& action = command.scriptSubLogicAction();

    // Zero stands for a command without process data; it goes to the target lookup as it is.
    const std::uint64_t processDataId =
        command.hasActionsExecutionProcessDataId() ? command.actionsExecutionProcessDataId().Value : 0;
    GameEntity* target = action.Target.GetEntity(logicConfig, game, processDataId);
    if (target == nullptr) return;
    const std::uint64_t targetId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*target, services);

    // A remove matches on the script id alone: with containers running A, B and A, removing A
    // destroys two and keeps B. If none runs the script, nothing happens.
    if (action.IsRemoveAction) {
        // Destroying a container takes it out of the index being walked.
        const auto& containers = ContextsExtensions::GetEntitiesWithLogicSubScriptMode(game, targetId);
        const std::vector<GameEntity*> copy(containers.begin(), containers.end());
        for (GameEntity* container : copy)
            if (container->hasLogicScriptMode() && container->logicScriptMode().ScriptId == action.ScriptId)
                container->Destroy();
        return;
    }

    // The script is looked up before anything is made, so a bad id leaves no
    // container behind.
    LogicConfigEntity* script = ContextsExtensions::GetEntityWithLogicScript(logicConfig, action.ScriptId);
    if (script == nullptr) {
        Debug::LogError("Cant add subScript, no script with id: " + action.ScriptId);
        return;
    }
    if (!script->hasStartLogicScriptNodeId()) {
        Debug::LogError("Cant add subScript, no start node in script: " + action.ScriptId);
        return;
    }
    // Held as copies, so creating entities and components below cannot invalidate them.
    const std::string startNodeId = script->startLogicScriptNodeId().Value;
    const std::string scriptId = action.ScriptId;
    const int priority = action.GraphPriority;

    // An add does not look for an existing container, so adding the same script twice gives two,
    // each with its own id; one later remove takes both.
    GameEntity& container = game.CreateEntity();
    container.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    container.AddLogicSubScriptMode(targetId);
    container.isSavableEntity(true);
    container.AddLogicScriptMode(scriptId, startNodeId, priority);
    const std::uint64_t containerId = container.unsavableId().Value;

    const std::uint64_t triggeredObjectId = command.hasTriggeredObjectId() ? command.triggeredObjectId().Value : 0;
    LogicConfigEntity& start = Logic::ReactionsLogicExtentions::CreateScriptStart(
        contexts_, startNodeId, scriptId, triggeredObjectId, targetId, containerId);
    // The roles are split here: the container is the graph entity and holds the script mode, while
    // the target is the graph's user.
    start.AddGraphEntityId(containerId);
    start.AddActionsGraphUserId(targetId);
    start.AddLogicScriptModeEntityId(containerId);
    // Pushed last, when the start command already carries its ids and the container is complete.
    Executor(services).PushCommand(start, triggeredObjectId, hash());
}

} // namespace Vorek::Systems::LogicSystems
