/*
 * Marks entities holding both pointer ids as tapped in Execute and unmarks them in Cleanup, so
 * systems reading the mark must run between the two. An entity that keeps both ids into the next
 * frame is tapped again.
 */
#include "Systems/ReactionSystems/TapEntitySystem.h"

#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

TapEntitySystem::TapEntitySystem(GameContext& gameContext)
    : candidates_(gameContext.GetGroup(
          GameMatcher::AllOf({&GameMatcher::PointerDownEventId(), &GameMatcher::PointerUpEventId()})
              .NoneOf({GameComponentsLookup::Destructed}))),
      tapped_(gameContext.GetGroup(GameMatcher::Tapped()))
{
}

void TapEntitySystem::Execute()
{
    for (GameEntity* entity : candidates_.GetEntities())
        if (!entity->hasTapped()) entity->AddTapped(0.0f);
}

void TapEntitySystem::Cleanup()
{
    // Removal goes through the Tapped group, so marks added elsewhere are cleared too.
    for (GameEntity* entity : tapped_.GetEntities())
        if (entity->hasTapped()) entity->RemoveTapped();
}

} // namespace Vorek::Systems::ReactionSystems
