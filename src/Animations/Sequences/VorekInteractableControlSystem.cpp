/*
 * Recomputes whether Vorek can be touched when the shown room is set or his own room changes.
 */
#include "Animations/Sequences/VorekInteractableControlSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"

namespace Vorek::Animations::Sequences {

VorekInteractableControlSystem::VorekInteractableControlSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::Added(GameMatcher::RoomState()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::CurrentVorekRoom()),
      })),
      contexts_(contexts)
{
}

void VorekInteractableControlSystem::Execute(std::vector<GameEntity*>&)
{
    // The collected entities serve only as a signal: both rooms are read from the context, and a
    // missing one gives false. With "Room1_1" shown and Vorek in "Room1_1" the result is true.
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state == nullptr) return;
    GameEntity* roomState = contexts_.game->roomStateEntity();
    state->isInteractable(state->hasCurrentVorekRoom() && roomState != nullptr &&
                          roomState->roomState().Value == state->currentVorekRoom().Value);
}

} // namespace Vorek::Animations::Sequences
