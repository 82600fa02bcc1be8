#include "Logic/ReactionConditionsEditor/ActionNodes/HudActionNodes.h"

#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

void RegisterHudActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry) { (void)registry; }

} // namespace Vorek::ReactionConditionsEditor
