/*
 * Marks a waiting period as paused while its entity holds both IntervalPauseStateData and
 * Backgrounded. MarkApplicationPauseObservers sets Backgrounded and takes it off in its cleanup,
 * so this system has to run between the two.
 */
#include "Systems/ApplicationPauseSystems/IntervalPauseBackgroundSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ApplicationPauseSystems {

IntervalPauseBackgroundSystem::IntervalPauseBackgroundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::AllOf({&GameMatcher::IntervalPauseStateData(), &GameMatcher::Backgrounded()})))
{
}

bool IntervalPauseBackgroundSystem::Filter(GameEntity& entity)
{
    return entity.hasIntervalPauseStateData() && entity.isBackgrounded();
}

void IntervalPauseBackgroundSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        entity->intervalPauseStateData().IsPaused = true;
        // Set before the replacement below, so that whoever hears of the change finds IsPaused and
        // this flag already in place.
        entity->isIntervalPauseInactive(true);
        // Replaced with itself, so that the change is announced.
        entity->ReplaceComponent(GameComponentsLookup::IntervalPauseStateData, &entity->intervalPauseStateData());
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems
