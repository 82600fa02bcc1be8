#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptActionNodes.h"

#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

void RegisterScriptActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry) { (void)registry; }

} // namespace Vorek::ReactionConditionsEditor
