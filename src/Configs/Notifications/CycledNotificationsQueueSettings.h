#pragma once

#include "Configs/Notifications/INotificationQueue.h"

#include <memory>
#include <vector>

namespace Vorek::Configs::Notifications {

using NotificationQueueList = std::vector<std::shared_ptr<INotificationQueue>>;

// A sub-queue of a batch run Cycles times.
class CycledNotificationsQueueSettings final : public INotificationQueue {
public:
    // The last item's; 0 without items.
    double LastNotificationFireTime() const override;
    // Cycles times, each item in order.
    void SheduleNotifications(NotificationsSheduler& sheduler, float goodPoints, float badPoints) const override;
    // "Queue: " and the number of items.
    std::string Name() const override;
    // What SheduleNotifications adds: Cycles times the items' counts.
    int NotificationsCount() const override;

    int Cycles = 1;
    // Null when the list is missing.
    std::shared_ptr<NotificationQueueList> Notifications;
};

} // namespace Vorek::Configs::Notifications
