#include "Logic/ReactionConditionsEditor/ActionNodes/EntityActionNodes.h"

#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

void RegisterEntityActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry) { (void)registry; }

} // namespace Vorek::ReactionConditionsEditor
