#include "Animations/Sequences/DrawVorekSequencesInTransitionRoomSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"

#include <optional>
#include <utility>

namespace Vorek::Animations::Sequences {

DrawVorekSequencesInTransitionRoomSystem::DrawVorekSequencesInTransitionRoomSystem(
    Contexts& contexts, const Configs::RoomsConfig&, NextRoomNullPoint nextRoomNullPoint)
    : contexts_(contexts),
      nextRoomNullPoint_(std::move(nextRoomNullPoint)),
      sequences_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::VorekSequence(), &GameMatcher::Position()})))
{
}

void DrawVorekSequencesInTransitionRoomSystem::Execute()
{
    GameEntity* transition = contexts_.game->switchToDirectionTransitionEntity();
    if (transition == nullptr) return;
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state == nullptr || !state->hasCurrentVorekRoom()) return;
    const SwitchToDirectionTransitionComponent& direction = transition->switchToDirectionTransition();
    if (direction.NextRoom != state->currentVorekRoom().Value) {
        for (GameEntity* sequence : sequences_.GetEntities())
            if (sequence != nullptr && sequence->hasPositionDeltaModifier()) sequence->RemovePositionDeltaModifier();
        return;
    }
    if (!nextRoomNullPoint_) return;
    std::optional<Platform::Engine::Vector3> nullPoint;
    for (GameEntity* sequence : sequences_.GetEntities()) {
        if (sequence == nullptr || sequence->hasPositionDeltaModifier()) continue;
        if (!nullPoint) nullPoint = nextRoomNullPoint_(direction);
        sequence->AddPositionDeltaModifier(*nullPoint);
    }
}

} // namespace Vorek::Animations::Sequences
