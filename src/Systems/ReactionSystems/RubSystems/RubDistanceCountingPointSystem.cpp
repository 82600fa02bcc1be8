/*
 * Gives an entity its starting point for rub measurement and leaves an existing one alone. The
 * point then stays until RubDistanceCalculateSystem moves it at a reversal or RubSystem removes
 * it, after which an entity that still has a down or move id can get a new one here.
 */
#include "Systems/ReactionSystems/RubSystems/RubDistanceCountingPointSystem.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"

namespace Vorek::Systems::ReactionSystems {

RubDistanceCountingPointSystem::RubDistanceCountingPointSystem(InputContext& inputContext, GameContext& gameContext)
    : inputContext_(inputContext),
      down_(gameContext.GetGroup(GameMatcher::AllOf({&GameMatcher::PointerDownEventId()})
                                     .NoneOf({GameComponentsLookup::Destructed, GameComponentsLookup::RubDistanceCountingPoint}))),
      moved_(gameContext.GetGroup(
          GameMatcher::AllOf({&GameMatcher::PointerMoveEventId()}).NoneOf({GameComponentsLookup::Destructed})))
{
}

void RubDistanceCountingPointSystem::Execute()
{
    for (GameEntity* entity : down_.GetEntities()) {
        InputEntity* down = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, entity->pointerDownEventId().Value);
        // A down touch that is missing or has no position adds nothing, which leaves the entity to
        // the move loop below.
        if (down != nullptr && down->hasEventPosition() && !entity->hasRubDistanceCountingPoint())
            entity->AddRubDistanceCountingPoint(down->eventPosition().Value);
    }
    // Runs second so that the down position wins when an entity has both ids.
    for (GameEntity* entity : moved_.GetEntities()) {
        // The group does not exclude entities with a point, so those served by the loop above are
        // skipped here.
        if (entity->hasRubDistanceCountingPoint()) continue;
        InputEntity* move = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, entity->pointerMoveEventId().Value);
        if (move != nullptr && move->hasEventPosition()) entity->AddRubDistanceCountingPoint(move->eventPosition().Value);
    }
}

} // namespace Vorek::Systems::ReactionSystems
