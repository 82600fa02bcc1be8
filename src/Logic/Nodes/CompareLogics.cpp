/*
 * Carries out the compare nodes of a reaction condition and stores each outcome as the node's
 * LogicBoolResult. Execute calls Evaluate, which picks the value type from the node's flags, loads
 * both operands through paramsGetter and hands them to the CompareInts, CompareFloats or
 * CompareStrings of the concrete class. An outcome that cannot be determined is kept apart from
 * false: nothing is written to the node. HasParamCompareLogic has its own Execute and asks only
 * whether the event offers a component.
 */
#include "Logic/Nodes/CompareLogics.h"

#include "Components/FieldTypes.h"
#include "Contexts/Contexts.h"
#include "Logic/Nodes/NodeInputs.h"
#include "LogicConfig/LogicConfigComponentsLookup.h"
#include "Platform/Engine/Engine.h"

#include <cmath>

namespace Vorek::Logic::Nodes {

using Platform::Engine::Debug;

// Without a result the node keeps whatever LogicBoolResult it had before, yet Evaluated still
// runs, so an override cannot assume that the result is from this call.
LogicConfigEntity* CompareLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                         LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    if (const std::optional<bool> result = Evaluate(contexts, node, eventDataContainer)) node.LogicBoolResult(*result);
    Evaluated(node);
    return nullptr;
}

std::optional<bool> CompareLogic::Evaluate(Contexts& contexts, LogicConfigEntity& node,
                                           LogicConfigEntity* eventDataContainer)
{
    int valueComponent = 0;
    // The flags are tested in the order int, float, string, and the first one set decides. A node
    // with none of them yields no result and no message.
    if (node.isIntCompare()) {
        valueComponent = LogicConfigComponentsLookup::IntValue;
    } else if (node.isFloatCompare()) {
        valueComponent = LogicConfigComponentsLookup::FloatValue;
    } else if (node.isStringCompare()) {
        if (ordersValues_) {
            Debug::LogError("Wrong logic");
            return std::nullopt;
        }
        valueComponent = LogicConfigComponentsLookup::StringValue;
    } else {
        return std::nullopt;
    }

    if (!node.hasComparedParams()) {
        LogMalformedNode(node, "no ComparedParams");
        return std::nullopt;
    }
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    LogicConfigEntity* paramNode1 = FindInputNode(logicConfig, node, node.comparedParams().Param1Id);
    LogicConfigEntity* paramNode2 = FindInputNode(logicConfig, node, node.comparedParams().Param2Id);
    if (paramNode1 == nullptr || paramNode2 == nullptr) return std::nullopt;
    if (!paramsGetter.GetParams(valueComponent, 0, *paramNode1, *paramNode2, eventDataContainer, *contexts.game))
        return std::nullopt;

    if (valueComponent == LogicConfigComponentsLookup::IntValue) {
        // The int getter also accepts enumerations: a constant 3 against an enumeration value of 3
        // compares as 3 and 3. Nothing else is converted, so an int 5 under a float compare gives
        // no value and ends in the log message.
        const auto p1 = paramsGetter.GetParam1<int>();
        const auto p2 = paramsGetter.GetParam2<int>();
        if (p1 && p2) return CompareInts(*p1, *p2);
        LogMalformedNode(node, "IntCompare of values that are not ints");
    } else if (valueComponent == LogicConfigComponentsLookup::FloatValue) {
        const auto p1 = paramsGetter.GetParam1<float>();
        const auto p2 = paramsGetter.GetParam2<float>();
        if (p1 && p2) return CompareFloats(*p1, *p2);
        LogMalformedNode(node, "FloatCompare of values that are not floats");
    } else {
        const auto p1 = paramsGetter.GetParam1<std::string>();
        const auto p2 = paramsGetter.GetParam2<std::string>();
        if (p1 && p2) return CompareStrings(*p1, *p2);
        LogMalformedNode(node, "StringCompare of values that are not texts");
    }
    return std::nullopt;
}

// Ignores its arguments: a class that does not override this answers false for every pair of
// texts.
bool CompareLogic::CompareStrings(const std::string& p1, const std::string& p2) const
{
    (void)p1;
    (void)p2;
    return false;
}

void CompareLogic::Evaluated(const LogicConfigEntity& node) const
{
    (void)node;
}

ReactionConditionNodeType LargerCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::LargerCompare;
}

ReactionConditionNodeType LargerOrEqualCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::LargerOrEqualCompare;
}

ReactionConditionNodeType LessCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::LessCompare;
}

ReactionConditionNodeType LessOrEqualCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::LessOrEqualCompare;
}

ReactionConditionNodeType EqualCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::EqualCompare;
}

// The bound is strict, so a difference of exactly FloatEpsilon counts as unequal.
bool EqualCompareLogic::CompareFloats(float p1, float p2) const
{
    return std::fabs(p1 - p2) < FloatEpsilon;
}

ReactionConditionNodeType NotEqualCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::NotEqualCompare;
}

// Written as the negation of the equality test rather than with >=, so the two stay exact
// opposites even for NaN, where the inner comparison is false and the values count as not equal.
bool NotEqualCompareLogic::CompareFloats(float p1, float p2) const
{
    return !(FloatEpsilon > std::fabs(p1 - p2));
}

void NotEqualCompareLogic::Evaluated(const LogicConfigEntity& node) const
{
    Debug::Log(node.LogicBoolResult() ? "not: True" : "not: False");
}

ReactionConditionNodeType HasParamCompareLogic::NodeType() const
{
    return ReactionConditionNodeType::HasParamCompare;
}

// Looks only for the key in the event's lookups and reads no value, so a listed component counts
// even if its object no longer exists. A missing container or null lookups store false; only a
// node without ComparedParamIndex is left unchanged.
LogicConfigEntity* HasParamCompareLogic::Execute(Contexts& contexts, LogicConfigEntity& node,
                                                 LogicConfigEntity* eventDataContainer,
                                                 LogicConfigEntity& checkReactionRequest)
{
    (void)contexts;
    (void)checkReactionRequest;
    if (!node.hasComparedParamIndex()) {
        LogMalformedNode(node, "no ComparedParamIndex");
        return nullptr;
    }
    bool offered = false;
    if (eventDataContainer != nullptr && eventDataContainer->hasEventDataContainer()) {
        const auto& lookups = eventDataContainer->eventDataContainer().ComponentIdexComponentLoockupId;
        offered = lookups && lookups->contains(node.comparedParamIndex().Value);
    }
    node.LogicBoolResult(offered);
    return nullptr;
}

} // namespace Vorek::Logic::Nodes
