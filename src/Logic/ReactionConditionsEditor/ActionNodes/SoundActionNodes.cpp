#include "Logic/ReactionConditionsEditor/ActionNodes/SoundActionNodes.h"

#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

void RegisterSoundActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry) { (void)registry; }

} // namespace Vorek::ReactionConditionsEditor
