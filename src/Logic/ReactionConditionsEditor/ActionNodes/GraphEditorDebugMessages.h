#pragma once

// Messages for story authors about nodes that must go from their graphs.

namespace Vorek::Platform::Graph {
class Node;
}

namespace Vorek::ReactionConditionsEditor {

class GraphEditorDebugMessages {
public:
    // Logs at error level "Delete this node!: " + the node's UID + "!! " + the name
    // of its graph (empty for a node outside a graph). Retired action nodes call it
    // each time they would fill a command.
    static void DeleteThisMessage(const Platform::Graph::Node& node);
};

} // namespace Vorek::ReactionConditionsEditor
