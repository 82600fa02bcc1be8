#pragma once

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Registers these action node types under their class names.
void RegisterLogicControlActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
