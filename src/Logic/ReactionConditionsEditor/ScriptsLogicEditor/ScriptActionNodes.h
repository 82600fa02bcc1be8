#pragma once

// The action nodes that control scripts.

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Registers the script-control action node types under their class names.
void RegisterScriptActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
