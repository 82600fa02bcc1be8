/*
 * Updates DrawAnimation when Vorek's own room changes, by comparing it with the shown room. It is
 * the counterpart of DrawAnimationOnRoomStateSystem, and both write the same flag, so their
 * comparisons must stay in agreement.
 */
#include "Animations/BodyParts/DrawAnimationOnVorekRoomStateSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::BodyParts {

DrawAnimationOnVorekRoomStateSystem::DrawAnimationOnVorekRoomStateSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({Platform::Ecs::Added(GameMatcher::CurrentVorekRoom())})),
      contexts_(contexts)
{
}

bool DrawAnimationOnVorekRoomStateSystem::Filter(GameEntity& entity) { return entity.hasCurrentVorekRoom(); }

void DrawAnimationOnVorekRoomStateSystem::Execute(std::vector<GameEntity*>& entities)
{
    GameEntity* roomState = contexts_.game->roomStateEntity();
    // The flag goes on the entity that carries the room. The null test short-circuits, so a
    // missing room state clears the flag instead of being read.
    for (GameEntity* entity : entities)
        entity->isDrawAnimation(roomState != nullptr &&
                                roomState->roomState().Value == entity->currentVorekRoom().Value);
}

} // namespace Vorek::Animations::BodyParts
