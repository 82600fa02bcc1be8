#pragma once

#include "Configs/Notifications/CycledNotificationsQueueSettings.h"
#include "Configs/SerializedAsset.h"

namespace Vorek::Configs::Notifications {

// A named schedule of mood notifications: the item list run Cycles times.
class NotificationBatch : public SerializedAsset {
public:
    // Cycles times, each item's notifications in list order, all with these points.
    void SheduleNotifications(NotificationsSheduler& sheduler, float goodPoints, float badPoints) const;
    // 0 when the list is missing or Cycles <= 0; otherwise Cycles times the items'
    // counts.
    int NotificationsCount() const;

    int Cycles = 5;
    // Null when the list is missing.
    std::shared_ptr<NotificationQueueList> Notifications;
};

} // namespace Vorek::Configs::Notifications
