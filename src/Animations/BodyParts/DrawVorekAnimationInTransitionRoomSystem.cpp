#include "Animations/BodyParts/DrawVorekAnimationInTransitionRoomSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"

#include <optional>
#include <utility>

namespace Vorek::Animations::BodyParts {

DrawVorekAnimationInTransitionRoomSystem::DrawVorekAnimationInTransitionRoomSystem(
    Contexts& contexts, const Configs::RoomsConfig&, Sequences::NextRoomNullPoint nextRoomNullPoint)
    : contexts_(contexts),
      nextRoomNullPoint_(std::move(nextRoomNullPoint)),
      parts_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::Position()})))
{
}

void DrawVorekAnimationInTransitionRoomSystem::Execute()
{
    GameEntity* transition = contexts_.game->switchToDirectionTransitionEntity();
    if (transition == nullptr) return;
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state == nullptr || !state->hasCurrentVorekRoom()) return;
    const SwitchToDirectionTransitionComponent& direction = transition->switchToDirectionTransition();
    if (direction.NextRoom != state->currentVorekRoom().Value) {
        for (GameEntity* part : parts_.GetEntities())
            if (part != nullptr && part->hasPositionDeltaModifier()) part->RemovePositionDeltaModifier();
        return;
    }
    if (!nextRoomNullPoint_) return;
    std::optional<Platform::Engine::Vector3> nullPoint;
    for (GameEntity* part : parts_.GetEntities()) {
        if (part == nullptr || part->hasPositionDeltaModifier()) continue;
        if (!nullPoint) nullPoint = nextRoomNullPoint_(direction);
        part->AddPositionDeltaModifier(*nullPoint);
    }
}

} // namespace Vorek::Animations::BodyParts
