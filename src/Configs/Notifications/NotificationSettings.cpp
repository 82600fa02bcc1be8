/*
 * Picks the spans of a single notification, either its own or those of the shared time asset, and
 * passes them to the scheduler as seconds.
 */
#include "Configs/Notifications/NotificationSettings.h"

#include "Configs/Notifications/NotificationsSheduler.h"

#include <charconv>

namespace Vorek::Configs::Notifications {

Extentions::TimeSpan NotificationSettings::FireTimeFinal() const
{
    // CustomTime wins even when a shared asset is set, and the null test guards the dereference
    // below.
    if (CustomTime) return fireTime.GetTimeSpan();
    if (!NotificationTime) return Extentions::TimeSpan::zero();
    return NotificationTime->GetFireTime();
}

Extentions::TimeSpan NotificationSettings::ResponseTimeFinal() const
{
    if (CustomTime) return ResponseWaitingTime.GetTimeSpan();
    if (!NotificationTime) return Extentions::TimeSpan::zero();
    return NotificationTime->GetResponseTime();
}

void NotificationSettings::SheduleNotifications(NotificationsSheduler& sheduler, float goodPoints,
                                                float badPoints) const
{
    sheduler.AddMoodNotification(TotalSeconds(FireTimeFinal()), TotalSeconds(ResponseTimeFinal()), TitleKey, BodyKey,
                                 goodPoints, badPoints);
}

std::string NotificationSettings::Name() const
{
    // to_chars writes the shortest exact form without a terminating zero, so the string ends at
    // written.ptr. A key "greet" with a one-hour delay gives "greet: 3600".
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, LastNotificationFireTime());
    return BodyKey + ": " + std::string(digits, written.ptr);
}

} // namespace Vorek::Configs::Notifications
