#pragma once

// The device's local notifications: schedule, cancel and dismiss them, and tell the
// one through which the game was opened. The game calls it from the main thread.

#include "Services/Notifications/IGameNotification.h"

#include <functional>
#include <memory>

class IGameNotificationsPlatform {
public:
    using ReceivedHandler = std::function<void(IGameNotification&)>;
    // Identifies a handler for removal.
    using HandlerId = int;

    virtual ~IGameNotificationsPlatform() = default;

    virtual HandlerId AddNotificationReceived(ReceivedHandler handler) = 0;
    virtual void RemoveNotificationReceived(HandlerId handler) = 0;
    // A new, empty notification of the platform's own kind.
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    // The notification through which the game was opened, or null.
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    // Prepares the platform (its channels).
    virtual void InitPlatform() = 0;
};
