/*
 * Writes the node's gender onto the VorekState entity, where a later run overwrites the earlier
 * value.
 */
#include "Logic/Actions/Vorek/SetPlayerGenderAction.h"

#include "Contexts/Contexts.h"

namespace Vorek::ReactionConditionsEditor {

void SetPlayerGenderAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (GameEntity* vorek = contexts.game->vorekStateEntity()) vorek->ReplacePlayerGender(playerGender);
}

} // namespace Vorek::ReactionConditionsEditor
