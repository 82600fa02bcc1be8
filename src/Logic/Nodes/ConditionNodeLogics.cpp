/*
 * Evaluates the condition nodes that take their answer from another node's stored flag, a live
 * game event, a registered condition or a configuration. An answer goes out by one of two ways:
 * LogicBoolResult on the node entity, for the nodes it feeds, or isCanCreateReactionLogicCommand
 * on the request, for the reaction as a whole. When an Execute can't read what it needs, it
 * returns early and leaves its target flag as it was, so "no answer" is not the same as false.
 * Nodes that feed others have to be evaluated before their readers, because a reader takes the
 * flag as it stands.
 */
#include "Logic/Nodes/ConditionNodeLogics.h"

#include "Components/FieldTypes.h"
#include "Configs/Configs.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Nodes/NodeInputs.h"
#include "Logic/ScriptedConditionLogicContainer.h"
#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Logic::Nodes {

using Platform::Engine::Debug;

ReactionConditionNodeType CanExecuteActionsLogic::NodeType() const
{
    return ReactionConditionNodeType::CanExecuteActions;
}

LogicConfigEntity* CanExecuteActionsLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                                   LogicConfigEntity* eventDataContainer,
                                                   LogicConfigEntity& checkReactionRequest)
{
    (void)eventDataContainer;
    // The component has to be tested before it is read below. The request's verdict is left alone
    // here, not set to false.
    if (!node.hasLogicOperatorNodeId()) {
        LogMalformedNode(node, "no LogicOperatorNodeId");
        return nullptr;
    }
    // The condition tests whether an input was found, not its value: an input of false still
    // enters the branch and sets the verdict to false. Only a missing input node skips the write,
    // and FindInputNode has logged that by then.
    if (const std::optional<bool> input = InputResult(*contexts.logicConfig, node, node.logicOperatorNodeId().Value))
        checkReactionRequest.isCanCreateReactionLogicCommand(*input);
    return nullptr;
}

ReactionConditionNodeType GameParamGetterLogic::NodeType() const
{
    return ReactionConditionNodeType::GameParamGetter;
}

LogicConfigEntity* GameParamGetterLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                                 LogicConfigEntity* eventDataContainer,
                                                 LogicConfigEntity& checkReactionRequest)
{
    (void)contexts;
    (void)node;
    (void)eventDataContainer;
    (void)checkReactionRequest;
    // The node's own LogicBoolResult stays as it was, so it carries no information about the
    // parameter.
    return nullptr;
}

ReactionConditionNodeType DefinedParamLogic::NodeType() const
{
    return ReactionConditionNodeType::DefinedParam;
}

LogicConfigEntity* DefinedParamLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                              LogicConfigEntity* eventDataContainer,
                                              LogicConfigEntity& checkReactionRequest)
{
    (void)contexts;
    (void)node;
    (void)eventDataContainer;
    (void)checkReactionRequest;
    return nullptr;
}

ReactionConditionNodeType HasGameLogicEventCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::HasGameLogicEvent;
}

LogicConfigEntity* HasGameLogicEventCompareLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                                          LogicConfigEntity* eventDataContainer,
                                                          LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    // Only a missing component is malformed. An IntValue of 0 is a value like others and is looked
    // up as event 0.
    if (!node.hasIntValue()) {
        LogMalformedNode(node, "no IntValue");
        return nullptr;
    }
    // A missing container or object id depends on the request, not on the node's data, so it ends
    // the evaluation without an error in the log. The null test has to come first.
    if (eventDataContainer == nullptr || !eventDataContainer->hasTriggeredObjectId()) return nullptr;
    // The container holds an id, not a pointer, so the object is looked up anew at each evaluation
    // and null covers one that no longer exists.
    const GameEntity* triggered =
        ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, eventDataContainer->triggeredObjectId().Value);
    if (triggered == nullptr || !triggered->hasGameLogicEvents()) return nullptr;
    const auto& events = triggered->gameLogicEvents().Events;
    // A GameLogicEvents component whose Events is null gives false here, while an object without
    // the component leaves the earlier result in place.
    node.LogicBoolResult(events && events->contains(static_cast<GameLogicEvent>(node.intValue().Value)));
    return nullptr;
}

ReactionConditionNodeType ScriptedConditionLogic::NodeType() const
{
    return ReactionConditionNodeType::ScriptedConditionNode;
}

LogicConfigEntity* ScriptedConditionLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                                   LogicConfigEntity* eventDataContainer,
                                                   LogicConfigEntity& checkReactionRequest)
{
    if (!node.hasScriptedConditionNode()) return nullptr;
    const auto& scripted = node.scriptedConditionNode();
    // The container is held by reference and must outlive this logic. It yields null for a type
    // with no condition, which is logged with the type's number.
    ScriptedConditionNode* condition = logicContainer.GetNodeLogic(scripted.Type);
    if (condition == nullptr) {
        Debug::LogError("No predefined condition of type " + std::to_string(static_cast<int>(scripted.Type)) +
                        " for node: " + node.ToString());
        return nullptr;
    }
    // Params is handed over as a plain pointer, so ownership stays with the node's component.
    node.LogicBoolResult(condition->Execute(contexts, scripted.Params.get(), eventDataContainer, checkReactionRequest));
    return nullptr;
}

ReactionConditionNodeType ScriptableObjectConditionExecuteLogic::NodeType() const
{
    return ReactionConditionNodeType::ScriptableObjectLogicConditionNode;
}

namespace {

// Follows services, ConfigsService and ReactionsLogicConfig in turn and gives null at the first
// link that is absent, so the caller needs a single null test for the whole chain.
const Configs::ScriptableObjectLogicConfig* FindLogicConfig(Contexts& contexts, const std::string& configId)
{
    ServicesContext& services = *contexts.services;
    if (!services.hasConfigsService()) return nullptr;
    const auto& configs = services.configsService().Value;
    if (!configs || !configs->ReactionsLogicConfig) return nullptr;
    return configs->ReactionsLogicConfig->GetScriptableObjectLogicConfig(configId);
}

} // namespace

LogicConfigEntity* ScriptableObjectConditionExecuteLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                                                  LogicConfigEntity* eventDataContainer,
                                                                  LogicConfigEntity& checkReactionRequest)
{
    if (!node.hasScriptableObjectLogicConfigId()) return nullptr;
    const Configs::ScriptableObjectLogicConfig* config =
        FindLogicConfig(contexts, node.scriptableObjectLogicConfigId().Value);
    if (config == nullptr) {
        Debug::LogError("null condition config: ");
        return nullptr;
    }
    // The configuration's answer goes straight to the request, so no CanExecuteActions node has to
    // pass it on. Both true and false are written, replacing what the request held.
    checkReactionRequest.isCanCreateReactionLogicCommand(
        config->CanExecuteCondition(contexts, node, eventDataContainer, checkReactionRequest));
    return nullptr;
}

} // namespace Vorek::Logic::Nodes
