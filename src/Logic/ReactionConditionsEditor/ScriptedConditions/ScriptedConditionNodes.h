#pragma once

// The predefined (scripted) conditions: their editor nodes, parameter records and
// logics.

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}
namespace Vorek::Logic {
class ScriptedConditionLogicContainer;
}

namespace Vorek::ReactionConditionsEditor {

// Registers the editor node types of the predefined conditions under their class names.
void RegisterScriptedConditionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

// Registers one logic of each predefined condition in the container.
void RegisterScriptedConditions(Logic::ScriptedConditionLogicContainer& container);

} // namespace Vorek::ReactionConditionsEditor
