/*
 * Hands the mood change on as a command entity and leaves the mood itself untouched. The command
 * names its target by id, so EnsureUnsavableId must run before the entity is created.
 */
#include "Logic/Actions/Moods/ChangeMoodParamAction.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::ReactionConditionsEditor {

void ChangeMoodParamAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    const std::uint64_t vorekId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts.services);
    contexts.logicConfig->CreateEntity().AddChangeMoodParamCommand(value, componentId, vorekId);
}

} // namespace Vorek::ReactionConditionsEditor
