#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionNodes.h"

#include "Logic/ScriptedConditionLogicContainer.h"
#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

void RegisterScriptedConditionNodeTypes(Platform::Graph::NodeTypeRegistry& registry) { (void)registry; }

void RegisterScriptedConditions(Logic::ScriptedConditionLogicContainer& container) { (void)container; }

} // namespace Vorek::ReactionConditionsEditor
