#pragma once

// The compare nodes: the six value compares (each over the comparer flag its node
// carries: IntCompare, FloatCompare or StringCompare) and HasParamCompare.

#include "Logic/LogicParamsGetter.h"
#include "Logic/Nodes/ConditionNode.h"

#include <limits>
#include <optional>
#include <string>

namespace Vorek::Logic::Nodes {

// Float equality: |p1 - p2| < FloatEpsilon, the smallest positive float, so in
// effect exact equality. The platform keeps denormals (nothing sets flush-to-zero),
// so that is denorm_min; where denormals were flushed it would be min().
inline constexpr float FloatEpsilon = std::numeric_limits<float>::denorm_min();

// Reads both parameters of the node (ComparedParams) with the value component of
// its comparer, and sets its result when both are present. A node without a
// comparer flag sets nothing.
class CompareLogic : public ConditionNode {
public:
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;

    LogicParamsGetter paramsGetter;

protected:
    // `ordersValues`: the compare orders its values, which texts do not allow.
    explicit CompareLogic(bool ordersValues) : ordersValues_(ordersValues) {}

    virtual bool CompareInts(int p1, int p2) const = 0;
    virtual bool CompareFloats(float p1, float p2) const = 0;
    // Called only by the compares that do not order their values.
    virtual bool CompareStrings(const std::string& p1, const std::string& p2) const;
    // After every evaluation, whatever happened.
    virtual void Evaluated(const LogicConfigEntity& node) const;

private:
    std::optional<bool> Evaluate(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer);

    const bool ordersValues_;
};

class LargerCompareLogic final : public CompareLogic {
public:
    LargerCompareLogic() : CompareLogic(true) {}
    ReactionConditionNodeType NodeType() const override;

protected:
    bool CompareInts(int p1, int p2) const override { return p1 > p2; }
    bool CompareFloats(float p1, float p2) const override { return p1 > p2; }
};

class LargerOrEqualCompareLogic final : public CompareLogic {
public:
    LargerOrEqualCompareLogic() : CompareLogic(true) {}
    ReactionConditionNodeType NodeType() const override;

protected:
    bool CompareInts(int p1, int p2) const override { return p1 >= p2; }
    bool CompareFloats(float p1, float p2) const override { return p1 >= p2; }
};

class LessCompareLogic final : public CompareLogic {
public:
    LessCompareLogic() : CompareLogic(true) {}
    ReactionConditionNodeType NodeType() const override;

protected:
    bool CompareInts(int p1, int p2) const override { return p1 < p2; }
    bool CompareFloats(float p1, float p2) const override { return p1 < p2; }
};

class LessOrEqualCompareLogic final : public CompareLogic {
public:
    LessOrEqualCompareLogic() : CompareLogic(true) {}
    ReactionConditionNodeType NodeType() const override;

protected:
    bool CompareInts(int p1, int p2) const override { return p1 <= p2; }
    bool CompareFloats(float p1, float p2) const override { return p1 <= p2; }
};

class EqualCompareLogic final : public CompareLogic {
public:
    EqualCompareLogic() : CompareLogic(false) {}
    ReactionConditionNodeType NodeType() const override;

protected:
    bool CompareInts(int p1, int p2) const override { return p1 == p2; }
    bool CompareFloats(float p1, float p2) const override;
    // Ordinal: character by character, case-sensitive.
    bool CompareStrings(const std::string& p1, const std::string& p2) const override { return p1 == p2; }
};

// Logs "not: True" or "not: False" (its result) at information level after every
// evaluation.
class NotEqualCompareLogic final : public CompareLogic {
public:
    NotEqualCompareLogic() : CompareLogic(false) {}
    ReactionConditionNodeType NodeType() const override;

protected:
    bool CompareInts(int p1, int p2) const override { return p1 != p2; }
    bool CompareFloats(float p1, float p2) const override;
    bool CompareStrings(const std::string& p1, const std::string& p2) const override { return p1 != p2; }
    void Evaluated(const LogicConfigEntity& node) const override;
};

// Result: the event's container offers the game component of the node's
// ComparedParamIndex.
class HasParamCompareLogic final : public ConditionNode {
public:
    ReactionConditionNodeType NodeType() const override;
    LogicConfigEntity* Execute(Contexts& contexts, LogicConfigEntity& node, LogicConfigEntity* eventDataContainer,
                               LogicConfigEntity& checkReactionRequest) override;
};

} // namespace Vorek::Logic::Nodes
