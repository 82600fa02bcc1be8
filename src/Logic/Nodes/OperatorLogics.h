#pragma once

// The logic operators over the results of the nodes that feed them: And, Or and
// Xor over ComparedParams, Not over LogicOperatorNodeId.

#include "Logic/Nodes/ConditionNode.h"

namespace Vorek::Logic::Nodes {

// Reads the results of the node's two inputs (ComparedParams) and sets its result
// to Combine of them.
class TwoInputsOperatorLogic : public ConditionNode {
public:
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;

protected:
    virtual bool Combine(bool first, bool second) const = 0;
};

class AndOperatorLogic final : public TwoInputsOperatorLogic {
public:
    ReactionConditionNodeType NodeType() const override;

protected:
    bool Combine(bool first, bool second) const override { return first && second; }
};

class OrOperatorLogic final : public TwoInputsOperatorLogic {
public:
    ReactionConditionNodeType NodeType() const override;

protected:
    bool Combine(bool first, bool second) const override { return first || second; }
};

class XorOperatorLogic final : public TwoInputsOperatorLogic {
public:
    ReactionConditionNodeType NodeType() const override;

protected:
    bool Combine(bool first, bool second) const override { return first != second; }
};

// Result: not the result of the node's single input (LogicOperatorNodeId).
class NotOperatorLogic final : public ConditionNode {
public:
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;
};

} // namespace Vorek::Logic::Nodes
