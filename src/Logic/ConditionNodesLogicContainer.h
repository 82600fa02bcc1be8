#pragma once

// The node-logic registry of reaction selection: one stateless logic per kind of
// condition node, and the registry of the predefined conditions.

#include "Logic/Nodes/ConditionNode.h"
#include "Logic/ScriptedConditionLogicContainer.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vorek::Logic {

class ConditionNodesLogicContainer {
public:
    // The hash of the owning system; handed to CanExecuteActionsLogic.
    explicit ConditionNodesLogicContainer(int systemHash);
    // The scripted-condition logic keeps a reference to the registry of predefined
    // conditions held here, so the container stays where it was built.
    ConditionNodesLogicContainer(const ConditionNodesLogicContainer&) = delete;
    ConditionNodesLogicContainer& operator=(const ConditionNodesLogicContainer&) = delete;

    // Builds both registries: the predefined conditions, then one logic per kind
    // (LargerCompare 5 to ScriptableObjectLogicConditionNode 21). Once, after
    // construction.
    void Initialize();

    // The logic registered for the kind; null when there is none.
    Nodes::ConditionNode* GetNodeLogic(ReactionConditionNodeType type) const
    {
        const auto at = static_cast<std::size_t>(type);
        return at < logicsByType_.size() ? logicsByType_[at].get() : nullptr;
    }

    const int systemHash;

private:
    // By the kind's value (the kinds are small numbers): every condition request asks
    // at each node it evaluates.
    std::vector<std::unique_ptr<Nodes::ConditionNode>> logicsByType_;
    ScriptedConditionLogicContainer scriptedConditions_;
};

} // namespace Vorek::Logic
