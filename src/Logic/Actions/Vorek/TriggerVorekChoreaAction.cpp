/*
 * Overwrites Vorek's head sequence with Chorea whatever it was before, looking the entity up
 * afresh at execution.
 */
#include "Logic/Actions/Vorek/TriggerVorekChoreaAction.h"

#include "Contexts/Contexts.h"

void TriggerVorekChoreaAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek != nullptr) vorek->ReplaceHeadSequence(::HeadSequence::Chorea);
}
