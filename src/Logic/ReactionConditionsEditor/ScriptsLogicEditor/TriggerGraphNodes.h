#pragma once

// The trigger-graph nodes a script waits on.

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Registers the trigger-graph node types under their class names.
void RegisterTriggerGraphNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
