/*
 * Works out whether Vorek is to be drawn and writes the answer to the state entity's DrawAnimation
 * flag. Changes of the switch, of his room or of the room state only wake the system; the answer
 * is then computed afresh from the context, which is why the collected entities are ignored.
 */
#include "Animations/Sequences/DrawVorekAnimationConditionSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"

namespace Vorek::Animations::Sequences {

namespace {

bool Drawn(GameContext& game, GameEntity& state)
{
    GameEntity* roomState = game.roomStateEntity();
    if (roomState == nullptr || !state.hasCurrentVorekRoom()) return false;
    const std::string& room = state.currentVorekRoom().Value;
    // With RoomState A and a switch to B, Vorek is drawn when his room is A or B, but not when it
    // is C.
    GameEntity* transition = game.switchToDirectionTransitionEntity();
    if (transition != nullptr && transition->switchToDirectionTransition().NextRoom == room) return true;
    return roomState->roomState().Value == room;
}

} // namespace

DrawVorekAnimationConditionSystem::DrawVorekAnimationConditionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({
          Platform::Ecs::Added(GameMatcher::SwitchToDirectionTransition()),
          Platform::Ecs::AddedOrRemoved(GameMatcher::CurrentVorekRoom()),
          Platform::Ecs::Added(GameMatcher::RoomState()),
      })),
      contexts_(contexts)
{
}

void DrawVorekAnimationConditionSystem::Execute(std::vector<GameEntity*>&)
{
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state == nullptr) return;
    state->isDrawAnimation(Drawn(*contexts_.game, *state));
}

} // namespace Vorek::Animations::Sequences
