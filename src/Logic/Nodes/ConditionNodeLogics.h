#pragma once

// The other condition node kinds: the reaction roots (CanExecuteActions and the
// self-controlled node's condition), the parameter nodes the compares read, the
// game event test and the predefined conditions.

#include "Logic/Nodes/ConditionNode.h"

namespace Vorek::Logic {
class ScriptedConditionLogicContainer;
}

namespace Vorek::Logic::Nodes {

// The root of a drawn condition graph: sets the request's CanCreateReactionLogicCommand
// to the result of its input (LogicOperatorNodeId). Its own result is untouched.
class CanExecuteActionsLogic final : public ConditionNode {
public:
    explicit CanExecuteActionsLogic(int systemHash) : systemHash(systemHash) {}
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;

    // The hash of the system that owns the registry; no evaluation reads it.
    const int systemHash;
};

// A parameter read from a game component: the compare that consumes it reads the
// value, so evaluating the node does nothing.
class GameParamGetterLogic final : public ConditionNode {
public:
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;
};

// A constant: the compare that consumes it reads the value, so evaluating the node
// does nothing.
class DefinedParamLogic final : public ConditionNode {
public:
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;
};

// Result: the triggered object (the container's TriggeredObjectId) has the game
// event of the node's IntValue live in its GameLogicEvents. Sets nothing when the
// object is gone or carries no GameLogicEvents.
class HasGameLogicEventCompareLogic final : public ConditionNode {
public:
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;
};

// Result: the verdict of the predefined condition registered for the node's
// ScriptedConditionNode type, given its parameter record.
class ScriptedConditionLogic final : public ConditionNode {
public:
    explicit ScriptedConditionLogic(const ScriptedConditionLogicContainer& logicContainer)
        : logicContainer(logicContainer)
    {
    }
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;

    const ScriptedConditionLogicContainer& logicContainer;
};

// The condition of a self-controlled story node: sets the request's
// CanCreateReactionLogicCommand to what the node's configuration (found in the
// story's ReactionsLogicConfig, through the services' ConfigsService, by the node's
// ScriptableObjectLogicConfigId) answers. Its own result is untouched.
class ScriptableObjectConditionExecuteLogic final : public ConditionNode {
public:
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;
};

} // namespace Vorek::Logic::Nodes
