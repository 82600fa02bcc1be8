/*
 * Turns the reversals counted on entities into RubEvent when a finger goes up, and clears the
 * measuring state so that the next rub starts anew. Cleanup then takes the events away, so they
 * last for one frame.
 */
#include "Systems/ReactionSystems/RubSystems/RubSystem.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"

namespace Vorek::Systems::ReactionSystems {

RubSystem::RubSystem(GameContext& gameContext, InputContext& inputContext)
    : switches_(gameContext.GetGroup(GameMatcher::RubSwitchDirectionCount())),
      events_(gameContext.GetGroup(GameMatcher::RubEvent())),
      endingTouches_(inputContext.GetGroup(InputMatcher::PointerUpEvent())),
      bookkeeping_(gameContext.GetGroup(GameMatcher::AnyOf({&GameMatcher::RubDistance(), &GameMatcher::RubDistanceCountingPoint(),
                                                            &GameMatcher::RubSwitchDirectionCount()})))
{
}

void RubSystem::Execute()
{
    // PointerUpEvent alone is looked at here, not PointerCanceledEvent. Without one, the counts
    // carry on into the next frame.
    if (endingTouches_.count() == 0) return;
    for (GameEntity* entity : switches_.GetEntities()) {
        const int switches = entity->rubSwitchDirectionCount().Value;
        if (switches > 0) entity->ReplaceRubEvent(switches);
    }
    // Must follow the loop above, which still needs the counts. An entity can be in this group
    // with just one of the components, hence the separate checks.
    for (GameEntity* entity : bookkeeping_.GetEntities()) {
        if (entity->hasRubDistance()) entity->RemoveRubDistance();
        if (entity->hasRubDistanceCountingPoint()) entity->RemoveRubDistanceCountingPoint();
        if (entity->hasRubSwitchDirectionCount()) entity->RemoveRubSwitchDirectionCount();
    }
}

void RubSystem::Cleanup()
{
    for (GameEntity* entity : events_.GetEntities())
        if (entity->hasRubEvent()) entity->RemoveRubEvent();
}

} // namespace Vorek::Systems::ReactionSystems
