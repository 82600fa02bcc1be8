/*
 * Closes a multiswipe once MultiswipeComplete appears. Execute turns the count into an event and
 * removes count and timer; Cleanup later ends the process, after the systems in between have been
 * able to see the event.
 */
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeSystem.h"

#include "Extentions/ReactionExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

MultiswipeSystem::MultiswipeSystem(GameContext& gameContext)
    : ReactiveSystem(gameContext.CreateCollector(GameMatcher::MultiswipeComplete())),
      completed_(gameContext.GetGroup(GameMatcher::MultiswipeComplete()))
{
}

bool MultiswipeSystem::Filter(GameEntity& entity) { return entity.isMultiswipeComplete() && entity.hasMultiswipeCount(); }

void MultiswipeSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const int count = entity->multiswipeCount().Value;
        // A count of 1 is a plain swipe and emits nothing; a count of 3 gives an event with 3.
        if (count > 1) entity->ReplaceMultiswipeEvent(count, ::SwipeDirection::Up);
        entity->RemoveMultiswipeCount();
        // MultiswipeTimer already removes the timer when it sets the flag, hence the check.
        if (entity->hasMultiswipeTimer()) entity->RemoveMultiswipeTimer();
    }
}

void MultiswipeSystem::Cleanup()
{
    // Covers flagged entities without a count too, which Filter keeps away from Execute.
    for (GameEntity* entity : completed_.GetEntities())
        if (completed_.ContainsEntity(*entity)) Extentions::ReactionExtentions::CleanMultiswipeProcess(*entity);
}

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
