/*
 * Replaces the chorea countdown on Vorek's entity, looking the entity up first so that its absence
 * consumes no random number.
 */
#include "Logic/Actions/Vorek/SetVorekChoreaAction.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

void SetVorekChoreaAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    vorek->ReplaceVorekChoreaCondition(0, Vorek::Platform::Engine::Engine::Current().random().Range(min, max));
}
