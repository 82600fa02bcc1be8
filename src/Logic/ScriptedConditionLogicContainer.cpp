/*
 * Owns the condition logics in a map keyed by type, which Register fills and GetNodeLogic searches
 * without adding entries.
 */
#include "Logic/ScriptedConditionLogicContainer.h"

#include "Components/FieldTypes.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionNodes.h"

namespace Vorek::Logic {

void ScriptedConditionLogicContainer::Initialize()
{
    ReactionConditionsEditor::RegisterScriptedConditions(*this);
}

ScriptedConditionNode* ScriptedConditionLogicContainer::GetNodeLogic(ScriptedConditionLogicType type) const
{
    const auto found = conditionNodes.find(type);
    return found == conditionNodes.end() ? nullptr : found->second.get();
}

void ScriptedConditionLogicContainer::Register(std::unique_ptr<ScriptedConditionNode> condition)
{
    const ScriptedConditionLogicType type = condition->TypeType();
    // Assigning over an existing entry destroys the logic held there, so pointers GetNodeLogic
    // returned for that type dangle afterwards.
    conditionNodes[type] = std::move(condition);
}

} // namespace Vorek::Logic
