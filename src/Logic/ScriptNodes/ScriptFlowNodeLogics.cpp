/*
 * Carries out the steps of a script walk that do not choose between branches: entering a script,
 * stopping at triggers, sending actions, ending the script and handing over to a configured
 * object. Each step first records its node in the container's LogicScriptMode and then does its
 * own work, after which MoveToNextNodeAfterExecute tells the walk whether to go on. Actions and
 * the news of a script's end leave as commands under systemHash, while the container's own script
 * state is taken down at once.
 */
#include "Logic/ScriptNodes/ScriptFlowNodeLogics.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/BaseReactionActionsCommandFactory.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Logic/ScriptNodes/HeldComponent.h"
#include "Logic/ScriptNodes/RecordNodeTexts.h"
#include "Platform/Engine/Engine.h"

#include <string>
#include <vector>

namespace Vorek::Logic {

using Platform::Engine::Debug;

// ---- Start ----------------------------------------------------------------------

ScriptLogicNodeType StartScriptNode::NodeType() const { return ScriptLogicNodeType::StartScript; }

bool StartScriptNode::MoveToNextNodeAfterExecute(Contexts& contexts) const
{
    (void)contexts;
    return true;
}

// ---- Trigger group --------------------------------------------------------------

ScriptLogicNodeType TriggersGroupNode::NodeType() const { return ScriptLogicNodeType::TriggersGroup; }

bool TriggersGroupNode::MoveToNextNodeAfterExecute(Contexts& contexts) const
{
    (void)contexts;
    // Stopping leaves this group as the node recorded in LogicScriptMode, so the container keeps
    // showing where its script stands.
    return false;
}

// ---- Actions group --------------------------------------------------------------

ScriptLogicNodeType ActionsGroupNode::NodeType() const { return ScriptLogicNodeType::ActionsGroup; }

void ActionsGroupNode::Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                               std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId)
{
    // The base step, made here rather than through the base's call.
    RecordNodeTexts(scriptModeContainerEntity, node);
    // The factory sits on the compiled node, so this one object can serve every actions group.
    // Failing here does not undo the recorded node, and the walk still goes on.
    const auto* factory = HeldComponent<const ::RequestFactoryComponent>(node, LogicConfigComponentsLookup::RequestFactory);
    if (factory == nullptr || !factory->Value) {
        Debug::LogError("Actions group without a command factory: " + node.ToString());
        return;
    }
    // The factory has logged it when there is no such process data.
    LogicConfigEntity* command = factory->Value->CreateCommand(contexts, actionsExecutionProcessDataId);
    if (command == nullptr) return;
    ServicesContext& services = *contexts.services;
    // The group belongs to one services context, so it is looked up again when a context at
    // another address comes in.
    if (servicesContext_ != &services) {
        servicesContext_ = &services;
        executorHolders_ = &services.GetGroup(ServicesMatcher::GameLogicCommandsExecutor());
    }
    // Only the group is kept; the holder is asked for at each step, so a replaced holder is
    // noticed.
    ServicesEntity* holder = executorHolders_->GetSingleEntity();
    // Without a holder the accessor fails as it always has.
    const auto& executor =
        holder != nullptr ? holder->gameLogicCommandsExecutor().Value : services.gameLogicCommandsExecutor().Value;
    if (!executor) {
        Debug::LogError("Actions group command without a logic command executor: " + node.ToString());
        // The command already exists as an entity, and with no executor to take it, it would stay
        // behind in its context.
        command->Destroy();
        return;
    }
    executor->PushCommand(*command, triggeredObjectId, systemHash);
}

bool ActionsGroupNode::MoveToNextNodeAfterExecute(Contexts& contexts) const
{
    (void)contexts;
    return true;
}

// ---- End ------------------------------------------------------------------------

ScriptLogicNodeType EndScriptNode::NodeType() const { return ScriptLogicNodeType::EndScript; }

void EndScriptNode::Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                            std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId)
{
    ScriptLogicNode::Execute(scriptModeContainerEntity, contexts, node, triggeredObjectId,
                             actionsExecutionProcessDataId);
    GameContext& game = *contexts.game;
    GameEntity& container = scriptModeContainerEntity;

    // Without a mode there is no script to end, so no ScriptEnd trigger is made.
    if (container.hasLogicScriptMode()) {
        // Copied because the next line removes the component that owns the text, which the
        // ScriptEndTag below still needs.
        const std::string endedScriptId = container.logicScriptMode().ScriptId;
        container.RemoveLogicScriptMode();

        if (container.hasUnsavableId()) {
            // Copied first: destroying a sub-script container changes the index's set.
            const std::vector<GameEntity*> subScripts =
                ContextsExtensions::GetEntitiesWithLogicSubScriptMode(game, container.unsavableId().Value).ToVector();
            // The container is passed over if the lookup returns it, since its components are
            // still read below.
            for (GameEntity* subScript : subScripts)
                if (subScript != &container) subScript->Destroy();
        }
        if (container.hasGraphUserPriority()) container.RemoveGraphUserPriority();

        GameEntity& trigger = game.CreateEntity();
        // The ScriptEnd action and the destroy command both name the trigger by this id, so it has
        // to exist before either is made.
        const std::uint64_t triggerId = ReactionsLogicExtentions::EnsureUnsavableId(trigger, *contexts.services);
        // Root is tested first: a container marked both root and main counts as Root, and one with
        // neither mark as Object.
        const ScriptGraphUserType userType = container.isLogicRootGraphContainer()   ? ScriptGraphUserType::Root
                                             : container.isLogicMainScriptContainer() ? ScriptGraphUserType::Main
                                                                                      : ScriptGraphUserType::Object;
        trigger.AddScriptGraphUserType(userType);

        LogicConfigEntity& raise = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, trigger, systemHash);
        raise.AddTriggerGameEventAction(GameLogicEvent::ScriptEnd, triggerId);

        trigger.AddScriptEndTag(endedScriptId);
        // An empty message counts as none, so an EndMessageData on the trigger carries a text.
        if (node.hasEndMessageData() && !node.endMessageData().Message.empty())
            trigger.AddEndMessageData(node.endMessageData().Message);

        // The trigger is needed until ScriptEnd has been raised for it, so its removal is a
        // command made after the raising one, not a direct Destroy.
        ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, trigger, systemHash,
                                                               std::span<const std::uint64_t>(&triggerId, 1));
    }

    // Comes last because the steps above still read the container, which must not be touched after
    // this.
    if (container.hasLogicSubScriptMode()) container.Destroy();
}

bool EndScriptNode::MoveToNextNodeAfterExecute(Contexts& contexts) const
{
    (void)contexts;
    return false;
}

// ---- Self-controlled node -------------------------------------------------------

ScriptLogicNodeType ScriptableObjectLogic::NodeType() const { return ScriptLogicNodeType::ScriptableObjectLogicNode; }

void ScriptableObjectLogic::Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                                    std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId)
{
    ScriptLogicNode::Execute(scriptModeContainerEntity, contexts, node, triggeredObjectId,
                             actionsExecutionProcessDataId);
    // The base step has logged the missing mode already, and without it there is no node id to
    // look up.
    if (!scriptModeContainerEntity.hasLogicScriptMode()) return;
    const LogicScriptMode& mode = scriptModeContainerEntity.logicScriptMode();
    // Read from the mode and not from the node: when the node lacks its script or id, these are
    // the texts recorded by an earlier step.
    const std::string scriptId = mode.ScriptId;
    const std::string nodeId = mode.ScriptNodeId;
    // The lookup goes by node id alone; the script id only serves the error text. A null
    // configuration ends in the same error as a null answer.
    const Configs::ScriptableObjectLogicConfig* config =
        reactionsLogicConfig_ ? reactionsLogicConfig_->GetScriptableObjectLogicConfig(nodeId) : nullptr;
    if (config == nullptr) {
        Debug::LogError("Null scriptable object logic: " + scriptId + "; " + nodeId);
        return;
    }
    config->ExecuteAction(scriptModeContainerEntity, contexts, node, triggeredObjectId, actionsExecutionProcessDataId,
                          systemHash);
}

bool ScriptableObjectLogic::MoveToNextNodeAfterExecute(Contexts& contexts) const
{
    (void)contexts;
    return false;
}

} // namespace Vorek::Logic
