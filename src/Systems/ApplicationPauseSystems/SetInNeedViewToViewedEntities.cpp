/*
 * Acts only in passes where the application counts as paused, and leaves the marking itself to
 * SaveLoadService.
 */
#include "Systems/ApplicationPauseSystems/SetInNeedViewToViewedEntities.h"

#include "Contexts/Contexts.h"
#include "Services/SaveLoadService/SaveLoadService.h"

namespace Vorek::Systems::ApplicationPauseSystems {

bool IsApplicationPaused(Contexts& contexts)
{
    // The presence test guards the read; without a state the game counts as running.
    return contexts.game->hasApplicationPauseState() && contexts.game->applicationPauseState().IsPaused;
}

void SetInNeedViewToViewedEntities::Execute()
{
    if (!IsApplicationPaused(contexts_)) return;
    Services::SaveLoadService::SaveLoadService::MarkViewedEntities(contexts_);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
