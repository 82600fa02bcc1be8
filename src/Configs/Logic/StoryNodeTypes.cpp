/*
 * Builds the story's node type registry on the first call and returns that same instance by
 * reference to every caller.
 */
#include "Configs/Logic/StoryLoader.h"

#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"

namespace Vorek::Configs {

const Platform::Graph::NodeTypeRegistry& StoryNodeTypes()
{
    static const Platform::Graph::NodeTypeRegistry registry = [] {
        Platform::Graph::NodeTypeRegistry made;
        ReactionConditionsEditor::RegisterStoryNodeTypes(made);
        return made;
    }();
    return registry;
}

} // namespace Vorek::Configs
