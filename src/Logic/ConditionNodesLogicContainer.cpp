#include "Logic/ConditionNodesLogicContainer.h"

#include "Components/FieldTypes.h"

namespace Vorek::Logic {

ConditionNodesLogicContainer::ConditionNodesLogicContainer(int hash) : systemHash(hash) {}

void ConditionNodesLogicContainer::Initialize()
{
    scriptedConditions_.Initialize();
}

Nodes::ConditionNode* ConditionNodesLogicContainer::GetNodeLogic(ReactionConditionNodeType type) const
{
    const auto found = conditionNodes.find(type);
    return found == conditionNodes.end() ? nullptr : found->second.get();
}

} // namespace Vorek::Logic
