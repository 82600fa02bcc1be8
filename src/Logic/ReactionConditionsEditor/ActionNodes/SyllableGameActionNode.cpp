/*
 * Reads a node's Key field and passes it to a new syllable game command; ReadFields has to run
 * before GetLogic for the command to carry the key.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/SyllableGameActionNode.h"

#include "Logic/Actions/MiniGames/SetSyllableGameAction.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor {

void SetSyllableGameActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Key = fields.String("Key");
}

std::shared_ptr<ILogicCommand> SetSyllableGameActionNode::GetLogic() const
{
    return std::make_shared<Logic::Actions::MiniGames::SetSyllableGameAction>(Key);
}

} // namespace Vorek::ReactionConditionsEditor
