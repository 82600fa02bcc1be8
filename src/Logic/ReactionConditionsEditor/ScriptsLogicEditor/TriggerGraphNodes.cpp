#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/TriggerGraphNodes.h"

#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

void RegisterTriggerGraphNodeTypes(Platform::Graph::NodeTypeRegistry& registry) { (void)registry; }

} // namespace Vorek::ReactionConditionsEditor
