/*
 * Fills the table that maps a condition node's kind to the logic evaluating it. Initialize sets up
 * the predefined conditions, builds the logics in a temporary list, then moves each into the slot
 * numbered by its own NodeType, so that GetNodeLogic is a plain index. The order of the list
 * matters only if two logics report the same kind, when the later one replaces the earlier.
 */
#include "Logic/ConditionNodesLogicContainer.h"

#include "Components/FieldTypes.h"
#include "Logic/Nodes/CompareLogics.h"
#include "Logic/Nodes/ConditionNodeLogics.h"
#include "Logic/Nodes/OperatorLogics.h"

#include <vector>

namespace Vorek::Logic {

ConditionNodesLogicContainer::ConditionNodesLogicContainer(int hash) : systemHash(hash) {}

void ConditionNodesLogicContainer::Initialize()
{
    scriptedConditions_.Initialize();

    std::vector<std::unique_ptr<Nodes::ConditionNode>> logics;
    logics.reserve(17);
    logics.push_back(std::make_unique<Nodes::LargerCompareLogic>());
    logics.push_back(std::make_unique<Nodes::LargerOrEqualCompareLogic>());
    logics.push_back(std::make_unique<Nodes::LessCompareLogic>());
    logics.push_back(std::make_unique<Nodes::LessOrEqualCompareLogic>());
    logics.push_back(std::make_unique<Nodes::EqualCompareLogic>());
    logics.push_back(std::make_unique<Nodes::NotEqualCompareLogic>());
    logics.push_back(std::make_unique<Nodes::HasParamCompareLogic>());
    logics.push_back(std::make_unique<Nodes::AndOperatorLogic>());
    logics.push_back(std::make_unique<Nodes::OrOperatorLogic>());
    logics.push_back(std::make_unique<Nodes::NotOperatorLogic>());
    logics.push_back(std::make_unique<Nodes::XorOperatorLogic>());
    logics.push_back(std::make_unique<Nodes::CanExecuteActionsLogic>(systemHash));
    logics.push_back(std::make_unique<Nodes::GameParamGetterLogic>());
    logics.push_back(std::make_unique<Nodes::DefinedParamLogic>());
    logics.push_back(std::make_unique<Nodes::HasGameLogicEventCompareLogic>());
    logics.push_back(std::make_unique<Nodes::ScriptedConditionLogic>(scriptedConditions_));
    logics.push_back(std::make_unique<Nodes::ScriptableObjectConditionExecuteLogic>());
    for (auto& logic : logics) {
        const int type = static_cast<int>(logic->NodeType());
        if (type < 0) continue; // no kind has a negative value: such a logic could never be asked for
        const auto at = static_cast<std::size_t>(type);
        // The table grows to the highest kind met so far: a first logic of kind 5 makes six slots
        // and leaves 0 to 4 null, which GetNodeLogic hands out as "no logic".
        if (at >= logicsByType_.size()) logicsByType_.resize(at + 1);
        logicsByType_[at] = std::move(logic);
    }
}

} // namespace Vorek::Logic
