#include "Logic/ScriptedConditionLogicContainer.h"

#include "Components/FieldTypes.h"

namespace Vorek::Logic {

void ScriptedConditionLogicContainer::Initialize()
{
    // The predefined conditions register here as they are written.
}

ScriptedConditionNode* ScriptedConditionLogicContainer::GetNodeLogic(ScriptedConditionLogicType type) const
{
    const auto found = conditionNodes.find(type);
    return found == conditionNodes.end() ? nullptr : found->second.get();
}

void ScriptedConditionLogicContainer::Register(std::unique_ptr<ScriptedConditionNode> condition)
{
    const ScriptedConditionLogicType type = condition->TypeType();
    conditionNodes[type] = std::move(condition);
}

} // namespace Vorek::Logic
