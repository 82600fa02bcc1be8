#pragma once

#include "Configs/Notifications/ISheduledNotificationLogic.h"
#include "Extentions/TimeSpanExtentions.h"
#include "Platform/Core/DateTime.h"

#include <memory>
#include <string>
#include <vector>

class Contexts;

namespace Vorek::Configs::Notifications {

// Turns a batch into the notifications of one pause: chains the fire times from
// the pause on, moves the chain back by the time between the batch's first
// scheduling and the game's last opening, and keeps those still in the future.
class NotificationsSheduler {
public:
    explicit NotificationsSheduler(Contexts& contexts) : contexts(contexts) {}

    void Clear();
    // Both texts in the invariant format; the delta is opened-last minus first. A
    // text that does not parse is logged ("Cant parse: " and the text) and the
    // delta is zero: the chain is not moved.
    void SetShedulingDeltaTime(const std::string& firstShedulingTime, const std::string& applicationOpenedLastTime);
    // Times in seconds. A notification whose fire time is not later than now is
    // dropped, but still counts in the chain.
    void AddMoodNotification(double fireTime, double responseWaitingTime, const std::string& titleKey,
                             const std::string& bodyKey, float goodPoints, float badPoints);
    // Schedules every kept notification in order; fromIndex is not used.
    void SheduleNotifications(int fromIndex = 0);
    int SheduledNotificationsCount() const { return static_cast<int>(sheduledNotifications.size()); }

    const std::vector<std::shared_ptr<ISheduledNotificationLogic>>& Sheduled() const { return sheduledNotifications; }
    const std::vector<std::shared_ptr<ISheduledNotificationLogic>>& Processed() const
    {
        return processedNotifications;
    }

private:
    Platform::Core::DateTime lastNotificationTime;
    Extentions::TimeSpan firstShedulingTimeDelta{};
    Contexts& contexts;
    std::vector<std::shared_ptr<ISheduledNotificationLogic>> sheduledNotifications;
    std::vector<std::shared_ptr<ISheduledNotificationLogic>> processedNotifications;
};

} // namespace Vorek::Configs::Notifications
