/*
 * Turns the single application pause state into flags on the observers, for the systems that run
 * between Execute and Cleanup. Without a pause state, Execute flags nothing.
 */
#include "Systems/ApplicationPauseSystems/MarkApplicationPauseObservers.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::ApplicationPauseSystems {

MarkApplicationPauseObservers::MarkApplicationPauseObservers(Contexts& contexts)
    : contexts_(contexts),
      observers_(contexts.game->GetGroup(GameMatcher::ApplicationPauseObserver())),
      marked_(contexts.game->GetGroup(GameMatcher::AnyOf({&GameMatcher::Foregrounded(), &GameMatcher::Backgrounded()})))
{
}

void MarkApplicationPauseObservers::Execute()
{
    GameContext& game = *contexts_.game;
    if (!game.hasApplicationPauseState()) return;
    for (GameEntity* observer : observers_.GetEntities()) {
        // Each flag raises its events; read the state again for every observer.
        const bool paused = game.applicationPauseState().IsPaused;
        // Both flags are written, so they stay opposite: IsPaused true gives Backgrounded on and
        // Foregrounded off.
        observer->isBackgrounded(paused);
        observer->isForegrounded(!paused);
    }
}

void MarkApplicationPauseObservers::Cleanup()
{
    // Goes by the flags and not by ApplicationPauseObserver, so an entity that stopped observing
    // during the pass is cleared too.
    for (GameEntity* entity : marked_.GetEntities()) {
        entity->isBackgrounded(false);
        entity->isForegrounded(false);
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems
