/*
 * Clears the scheduled and the displayed notifications when the pause state says that the
 * application is running, and resets the flags that record scheduled notifications.
 */
#include "Systems/ApplicationPauseSystems/ClearAllNotificationsSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"

namespace Vorek::Systems::ApplicationPauseSystems {

using Platform::Ecs::AddedOrRemoved;

// Collects both the adding and the removal of the pause state, so Execute can be handed an entity
// that no longer has it.
ClearAllNotificationsSystem::ClearAllNotificationsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({AddedOrRemoved(GameMatcher::ApplicationPauseState())})),
      contexts_(contexts),
      flagged_(contexts.game->GetGroup(GameMatcher::ShedulerHasNotifications()))
{
}

void ClearAllNotificationsSystem::Execute(std::vector<GameEntity*>& entities)
{
    ServicesContext& services = *contexts_.services;
    for (GameEntity* entity : entities) {
        // The presence check must come first, because IsPaused can be read only while the
        // component is there.
        if (!entity->hasApplicationPauseState() || entity->applicationPauseState().IsPaused) continue;
        if (!services.hasNotificationsService() || !services.notificationsService().Value) continue;
        ::IGameNotificationsPlatform& platform = *services.notificationsService().Value;
        platform.CancelAllScheduledNotifications();
        platform.DismissAllDisplayedNotifications();
    }
    // Outside the loop, so the flags are also reset when the change was a pause or there is no
    // notification service.
    for (GameEntity* entity : flagged_.GetEntities()) entity->isShedulerHasNotifications(false);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
