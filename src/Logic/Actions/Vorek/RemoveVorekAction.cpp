/*
 * Strips the room components from the VorekState entity, testing for each first, so a second run
 * changes nothing.
 */
#include "Logic/Actions/Vorek/RemoveVorekAction.h"

#include "Contexts/Contexts.h"

void RemoveVorekAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    if (vorek->hasCurrentVorekRoom()) vorek->RemoveCurrentVorekRoom();
    if (vorek->hasSomethingHereEvent()) vorek->RemoveSomethingHereEvent();
}
