/*
 * Updates DrawAnimation on the VorekState entity when the shown room changes.
 * BodyPartsExistControlSystem reacts to that flag, and DrawAnimationOnVorekRoomStateSystem handles
 * the opposite case, a change of Vorek's own room.
 */
#include "Animations/BodyParts/DrawAnimationOnRoomStateSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

DrawAnimationOnRoomStateSystem::DrawAnimationOnRoomStateSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({Platform::Ecs::Added(GameMatcher::RoomState())})),
      contexts_(contexts)
{
}

bool DrawAnimationOnRoomStateSystem::Filter(GameEntity& entity) { return entity.hasRoomState(); }

void DrawAnimationOnRoomStateSystem::Execute(std::vector<GameEntity*>& entities)
{
    GameEntity* state = contexts_.game->vorekStateEntity();
    if (state == nullptr) return;
    // Only the last entity of the batch decides.
    const GameEntity* roomState = entities.back();
    // The presence test comes first so that a missing room is not read; the flag is then false.
    state->isDrawAnimation(state->hasCurrentVorekRoom() &&
                           roomState->roomState().Value == state->currentVorekRoom().Value);
}

} // namespace Vorek::Animations::BodyParts
