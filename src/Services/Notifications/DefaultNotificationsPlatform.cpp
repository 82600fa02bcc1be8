/*
 * Creates blank in-memory notifications and turns a typed scheduling call into a single log line,
 * keeping no reference to the notification and accepting a null one.
 */
#include "Services/Notifications/DefaultNotificationsPlatform.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Notifications {

std::shared_ptr<DefaultGameNotification> DefaultNotificationsPlatform::CreatePlatformNotification()
{
    return std::make_shared<DefaultGameNotification>();
}

void DefaultNotificationsPlatform::ScheduleNotification(const std::shared_ptr<DefaultGameNotification>& notification)
{
    // A null notification has the empty text form.
    Platform::Engine::Debug::Log(
        std::string("Notification sheduled: ").append(notification ? notification->ToString() : std::string()));
}

} // namespace Vorek::Notifications
