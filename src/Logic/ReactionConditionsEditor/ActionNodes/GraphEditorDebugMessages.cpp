/*
 * Logs an error asking for a node's removal, testing hasGraph first so that a node outside a graph
 * still gives a message.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/GraphEditorDebugMessages.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Graph/Graph.h"

#include <string>

namespace Vorek::ReactionConditionsEditor {

void GraphEditorDebugMessages::DeleteThisMessage(const Platform::Graph::Node& node)
{
    const std::string graphName = node.hasGraph() ? node.graph().name() : std::string();
    Platform::Engine::Debug::LogError("Delete this node!: " + node.UID() + "!! " + graphName);
}

} // namespace Vorek::ReactionConditionsEditor
