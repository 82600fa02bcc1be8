/*
 * Finds changes of direction by comparing squared distances from a point that moves along with the
 * rub. It needs the counting point from RubDistanceCountingPointSystem, and the reversals it
 * counts wait on the entity until RubSystem reads them.
 */
#include "Systems/ReactionSystems/RubSystems/RubDistanceCalculateSystem.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"

namespace Vorek::Systems::ReactionSystems {

RubDistanceCalculateSystem::RubDistanceCalculateSystem(GameContext& gameContext, InputContext& inputContext)
    : inputContext_(inputContext),
      fresh_(gameContext.GetGroup(GameMatcher::AllOf({&GameMatcher::RubDistanceCountingPoint()})
                                      .NoneOf({GameComponentsLookup::Destructed, GameComponentsLookup::RubDistance}))),
      measured_(gameContext.GetGroup(GameMatcher::AllOf({&GameMatcher::RubDistanceCountingPoint(), &GameMatcher::RubDistance(),
                                                         &GameMatcher::PointerMoveEventId()})
                                         .NoneOf({GameComponentsLookup::Destructed})))
{
}

void RubDistanceCalculateSystem::Execute()
{
    // Adding RubDistance moves an entity that has a move id into measured_, so it is measured in
    // this same call.
    for (GameEntity* entity : fresh_.GetEntities())
        if (!entity->hasRubDistance()) entity->AddRubDistance(0.0f);

    for (GameEntity* entity : measured_.GetEntities()) {
        InputEntity* move = ContextsExtensions::GetEntityWithStorageTouch(inputContext_, entity->pointerMoveEventId().Value);
        // Without a stored position the entity keeps its distance, point and count unchanged.
        if (move == nullptr || !move->hasEventPosition()) continue;
        const Platform::Engine::Vector2 point = move->eventPosition().Value;
        const float distance = (point - entity->rubDistanceCountingPoint().Value).sqrMagnitude();
        // For a counting point at x = 0 and moves to 10, 20 and 15, the distance goes 100, 400,
        // and then 225 is less than 400: one reversal, with the point now at 15. The test is
        // strict, so a move id kept from an earlier frame measures the same distance again and
        // counts nothing.
        if (entity->rubDistance().Value > distance) {
            entity->ReplaceRubDistanceCountingPoint(point);
            entity->ReplaceRubDistance(0.0f);
            entity->ReplaceRubSwitchDirectionCount(
                entity->hasRubSwitchDirectionCount() ? entity->rubSwitchDirectionCount().Value + 1 : 1);
        } else {
            entity->ReplaceRubDistance(distance);
        }
    }
}

} // namespace Vorek::Systems::ReactionSystems
