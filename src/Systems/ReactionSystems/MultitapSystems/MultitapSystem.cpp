/*
 * Finishes a multitap in two steps. Execute, woken by MultitapComplete, publishes the count as an
 * event and drops count and timer; Cleanup then ends the process, so systems that need the event
 * must run between the two.
 */
#include "Systems/ReactionSystems/MultitapSystems/MultitapSystem.h"

#include "Extentions/ReactionExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems {

MultitapSystem::MultitapSystem(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::MultitapComplete())),
      completed_(gameContext.GetGroup(GameMatcher::MultitapComplete()))
{
}

// A flagged entity without a count is skipped, as there is no total to report, but Cleanup still
// ends its process.
bool MultitapSystem::Filter(GameEntity& entity) { return entity.isMultitapComplete() && entity.hasMultitapCount(); }

void MultitapSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const int count = entity->multitapCount().Value;
        if (count > 1) entity->ReplaceMultitapEvent(count);
        entity->RemoveMultitapCount();
        if (entity->hasMultitapTimer()) entity->RemoveMultitapTimer();
    }
}

void MultitapSystem::Cleanup()
{
    for (GameEntity* entity : completed_.GetEntities())
        if (completed_.ContainsEntity(*entity)) Extentions::ReactionExtentions::CleanMultitapProcess(*entity);
}

} // namespace Vorek::Systems::ReactionSystems
