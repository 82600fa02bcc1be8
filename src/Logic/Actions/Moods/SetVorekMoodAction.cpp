/*
 * Finds the entity and passes the stored mood on; the switching of flags is left to
 * MoodExtentions::SetMood.
 */
#include "Logic/Actions/Moods/SetVorekMoodAction.h"

#include "Contexts/Contexts.h"

namespace Vorek::ReactionConditionsEditor {

void SetVorekMoodAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (GameEntity* vorek = contexts.game->vorekStateEntity()) ::MoodExtentions::SetMood(*vorek, vorekMood);
}

} // namespace Vorek::ReactionConditionsEditor
