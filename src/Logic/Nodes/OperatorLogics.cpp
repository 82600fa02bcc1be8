/*
 * Computes the operator nodes from the flags their input nodes already hold. The two-input
 * operators share one Execute and differ only in Combine, while Not reads a single input through
 * another component. Inputs must be evaluated first, and a missing one leaves the operator's
 * earlier result in place.
 */
#include "Logic/Nodes/OperatorLogics.h"

#include "Components/FieldTypes.h"
#include "Contexts/Contexts.h"
#include "Logic/Nodes/NodeInputs.h"

namespace Vorek::Logic::Nodes {

LogicConfigEntity* TwoInputsOperatorLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                                   LogicConfigEntity* eventDataContainer,
                                                   LogicConfigEntity& checkReactionRequest)
{
    (void)eventDataContainer;
    (void)checkReactionRequest;
    if (!node.hasComparedParams()) {
        LogMalformedNode(node, "no ComparedParams");
        return nullptr;
    }
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    // Both inputs are looked up before either is used, so two broken links log two errors, and a
    // false first input of And does not skip the second lookup.
    const std::optional<bool> first = InputResult(logicConfig, node, node.comparedParams().Param1Id);
    const std::optional<bool> second = InputResult(logicConfig, node, node.comparedParams().Param2Id);
    // This tests presence, not truth: with first false and second true the branch is entered, and
    // Xor writes true.
    if (first && second) node.LogicBoolResult(Combine(*first, *second));
    return nullptr;
}

ReactionConditionNodeType AndOperatorLogic::NodeType() const
{
    return ReactionConditionNodeType::AndOperator;
}

ReactionConditionNodeType OrOperatorLogic::NodeType() const
{
    return ReactionConditionNodeType::OrOperator;
}

ReactionConditionNodeType XorOperatorLogic::NodeType() const
{
    return ReactionConditionNodeType::XorOperator;
}

ReactionConditionNodeType NotOperatorLogic::NodeType() const
{
    return ReactionConditionNodeType::NotOperator;
}

LogicConfigEntity* NotOperatorLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                             LogicConfigEntity* eventDataContainer,
                                             LogicConfigEntity& checkReactionRequest)
{
    (void)eventDataContainer;
    (void)checkReactionRequest;
    if (!node.hasLogicOperatorNodeId()) {
        LogMalformedNode(node, "no LogicOperatorNodeId");
        return nullptr;
    }
    // An input of false enters the branch too and writes true.
    if (const std::optional<bool> input = InputResult(*contexts.logicConfig, node, node.logicOperatorNodeId().Value))
        node.LogicBoolResult(!*input);
    return nullptr;
}

} // namespace Vorek::Logic::Nodes
