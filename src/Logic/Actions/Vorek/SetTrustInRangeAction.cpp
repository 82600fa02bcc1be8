/*
 * Draws a new trust value on each run and stores it on the VorekState entity; min 3 and max 6 give
 * 3, 4 or 5.
 */
#include "Logic/Actions/Vorek/SetTrustInRangeAction.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::ReactionConditionsEditor {

void SetTrustInRangeAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    vorek->ReplaceTrust(Platform::Engine::Engine::Current().random().Range(min, max));
}

} // namespace Vorek::ReactionConditionsEditor
