#pragma once

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Registers every story node type under its class name, the name story files give
// as a node's "type".
void RegisterStoryNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
