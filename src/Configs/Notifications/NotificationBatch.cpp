/*
 * Expands a batch by passing the scheduler through its items in order, once per cycle, and
 * predicts how many notifications that yields.
 */
#include "Configs/Notifications/NotificationBatch.h"

namespace Vorek::Configs::Notifications {

void NotificationBatch::SheduleNotifications(NotificationsSheduler& sheduler, float goodPoints, float badPoints) const
{
    if (!Notifications) return;
    for (int cycle = 0; cycle < Cycles; ++cycle)
        for (const auto& item : *Notifications)
            if (item) item->SheduleNotifications(sheduler, goodPoints, badPoints);
}

int NotificationBatch::NotificationsCount() const
{
    // Without this test a negative Cycles would give a negative count. With Cycles 5 and items
    // counting 1 and 3, the result is 20.
    if (!Notifications || Cycles <= 0) return 0;
    int sum = 0;
    for (const auto& item : *Notifications)
        if (item) sum += item->NotificationsCount();
    return Cycles * sum;
}

} // namespace Vorek::Configs::Notifications
