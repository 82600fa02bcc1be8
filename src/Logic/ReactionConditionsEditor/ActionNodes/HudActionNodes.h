#pragma once

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Registers these action node types under their class names.
void RegisterHudActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
