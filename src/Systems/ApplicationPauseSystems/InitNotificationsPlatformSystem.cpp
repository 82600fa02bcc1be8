/*
 * Starts the notifications platform and keeps the number of its receive handler with a weak
 * reference to that platform, so that the destructor can unregister it.
 */
#include "Systems/ApplicationPauseSystems/InitNotificationsPlatformSystem.h"

#include "Contexts/Contexts.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"

namespace Vorek::Systems::ApplicationPauseSystems {

InitNotificationsPlatformSystem::~InitNotificationsPlatformSystem()
{
    if (!handler_) return;
    // The lock yields nothing once the platform is gone, and then no handler is left to remove.
    if (const auto platform = platform_.lock()) platform->RemoveNotificationReceived(*handler_);
}

void InitNotificationsPlatformSystem::Initialize()
{
    ServicesContext& services = *contexts_.services;
    if (!services.hasNotificationsService()) return;
    const std::shared_ptr<::IGameNotificationsPlatform> platform = services.notificationsService().Value;
    if (!platform) return;
    platform->InitPlatform();
    // A repeated Initialize removes the earlier handler first, because its number is overwritten
    // below.
    if (handler_) {
        if (const auto previous = platform_.lock()) previous->RemoveNotificationReceived(*handler_);
    }
    // Notifications that arrive while the game runs need nothing of the game.
    handler_ = platform->AddNotificationReceived([](::IGameNotification&) {});
    platform_ = platform;
}

} // namespace Vorek::Systems::ApplicationPauseSystems
