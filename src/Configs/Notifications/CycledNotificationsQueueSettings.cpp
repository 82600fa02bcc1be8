#include "Configs/Notifications/CycledNotificationsQueueSettings.h"

#include <algorithm>

namespace Vorek::Configs::Notifications {

double CycledNotificationsQueueSettings::LastNotificationFireTime() const
{
    if (!Notifications || Notifications->empty() || !Notifications->back()) return 0.0;
    return Notifications->back()->LastNotificationFireTime();
}

void CycledNotificationsQueueSettings::SheduleNotifications(NotificationsSheduler& sheduler, float goodPoints,
                                                            float badPoints) const
{
    if (!Notifications) return;
    for (int cycle = 0; cycle < Cycles; ++cycle)
        for (const auto& item : *Notifications)
            if (item) item->SheduleNotifications(sheduler, goodPoints, badPoints);
}

std::string CycledNotificationsQueueSettings::Name() const
{
    return "Queue: " + std::to_string(Notifications ? Notifications->size() : 0);
}

int CycledNotificationsQueueSettings::NotificationsCount() const
{
    // The count is what SheduleNotifications adds, every cycle included. Counting
    // one cycle only made a batch with cycled sub-queues divide its overdue points
    // by too few notifications, so every answer handed out more than the schedule
    // meant. Points already stored in saved records are kept as they are.
    if (!Notifications || Cycles <= 0) return 0;
    int sum = 0;
    for (const auto& item : *Notifications)
        if (item) sum += item->NotificationsCount();
    return Cycles * sum;
}

} // namespace Vorek::Configs::Notifications
