/*
 * Reacts to ApplicationPauseState being added or removed and flags the blackout entity, if there
 * is one, as Destructed.
 */
#include "Systems/ApplicationPauseSystems/ClearBlackoutOnPause.h"

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Ecs/Collector.h"

namespace Vorek::Systems::ApplicationPauseSystems {

ClearBlackoutOnPause::ClearBlackoutOnPause(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ApplicationPauseState(),
                                                    Platform::Ecs::GroupEvent::AddedOrRemoved)),
      game_(*contexts.game)
{
}

// Lets every collected entity through: after a removal the entity no longer holds the state, so a
// test for it would drop that event.
bool ClearBlackoutOnPause::Filter(GameEntity&) { return true; }

void ClearBlackoutOnPause::Execute(std::vector<GameEntity*>&)
{
    if (GameEntity* blackout = game_.blackoutEntity()) blackout->isDestructed(true);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
