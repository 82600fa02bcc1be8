#pragma once

// A notifications platform together with its own kind of notification record: the
// typed creation, scheduling and launch query beside the untyped ones.

#include "Services/Notifications/IGameNotificationsPlatform.h"

#include <memory>

template <class TNotificationType>
class IGameNotificationsPlatformOf : public IGameNotificationsPlatform {
public:
    using IGameNotificationsPlatform::ScheduleNotification;

    // A new, empty notification of the platform's kind.
    virtual std::shared_ptr<TNotificationType> CreatePlatformNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<TNotificationType>& notification) = 0;
    // The notification through which the game was opened, or null.
    virtual std::shared_ptr<TNotificationType> GetLastPlatformNotification() = 0;
};
