/*
 * Gives Vorek's drawn entities a position offset while a switch leads into his room, and takes it
 * away when a switch leads elsewhere. Execute applies the static rule to the clip group on each
 * run, so a clip that appears in the middle of a switch gets its offset at the next run.
 */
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
    OffsetInTransitionRoom(contexts_, sequences_, nextRoomNullPoint_);
}

void DrawVorekSequencesInTransitionRoomSystem::OffsetInTransitionRoom(Contexts& contexts,
                                                                      Platform::Ecs::Group<GameEntity>& drawn,
                                                                      const NextRoomNullPoint& nextRoomNullPoint)
{
    GameEntity* transition = contexts.game->switchToDirectionTransitionEntity();
    // Without a switch nothing is touched: modifiers already given stay on their entities.
    if (transition == nullptr) return;
    GameEntity* state = contexts.game->vorekStateEntity();
    if (state == nullptr || !state->hasCurrentVorekRoom()) return;
    const SwitchToDirectionTransitionComponent& direction = transition->switchToDirectionTransition();
    // Tested before the null point function, so that modifiers are removed even when no function
    // was given.
    if (direction.NextRoom != state->currentVorekRoom().Value) {
        for (GameEntity* entity : drawn.GetEntities())
            if (entity != nullptr && entity->hasPositionDeltaModifier()) entity->RemovePositionDeltaModifier();
        return;
    }
    if (!nextRoomNullPoint) return;
    std::optional<Platform::Engine::Vector3> nullPoint;
    for (GameEntity* entity : drawn.GetEntities()) {
        // An entity that has a modifier keeps it, so repeated runs do not change it during the
        // switch.
        if (entity == nullptr || entity->hasPositionDeltaModifier()) continue;
        // Asked for at most once per call, and only when some entity needs it: with three clips,
        // one of them already offset, a single call serves the other two.
        if (!nullPoint) nullPoint = nextRoomNullPoint(direction);
        entity->AddPositionDeltaModifier(*nullPoint);
    }
}

} // namespace Vorek::Animations::Sequences
