#pragma once

#include <string>

namespace Vorek::Configs::Notifications {

class NotificationsSheduler;

// An item of a notification batch: one notification, or a repeated sub-queue.
class INotificationQueue {
public:
    virtual ~INotificationQueue() = default;

    // Seconds.
    virtual double LastNotificationFireTime() const = 0;
    // Adds the item's notifications to the sheduler, each with these points.
    virtual void SheduleNotifications(NotificationsSheduler& sheduler, float goodPoints, float badPoints) const = 0;
    virtual std::string Name() const = 0;
    // How many notifications SheduleNotifications adds.
    virtual int NotificationsCount() const = 0;
};

} // namespace Vorek::Configs::Notifications
