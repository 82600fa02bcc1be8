/*
 * Hands the positioned body parts to the offset routine of
 * DrawVorekSequencesInTransitionRoomSystem, which keeps the transition rule in one place.
 */
#include "Animations/BodyParts/DrawVorekAnimationInTransitionRoomSystem.h"

#include "Animations/Sequences/DrawVorekSequencesInTransitionRoomSystem.h"
#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"

#include <optional>
#include <utility>

namespace Vorek::Animations::BodyParts {

// The group is fetched once and held by reference, so the game context must exist before this
// system is built and must outlive it.
DrawVorekAnimationInTransitionRoomSystem::DrawVorekAnimationInTransitionRoomSystem(
    Contexts& contexts, const Configs::RoomsConfig&, Sequences::NextRoomNullPoint nextRoomNullPoint)
    : contexts_(contexts),
      nextRoomNullPoint_(std::move(nextRoomNullPoint)),
      parts_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::Position()})))
{
}

void DrawVorekAnimationInTransitionRoomSystem::Execute()
{
    Sequences::DrawVorekSequencesInTransitionRoomSystem::OffsetInTransitionRoom(contexts_, parts_, nextRoomNullPoint_);
}

} // namespace Vorek::Animations::BodyParts
