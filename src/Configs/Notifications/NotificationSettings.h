#pragma once

#include "Configs/Notifications/EditorTimeSpan.h"
#include "Configs/Notifications/INotificationQueue.h"
#include "Configs/Notifications/NotificationTime.h"

#include <memory>
#include <string>

namespace Vorek::Configs::Notifications {

// One mood notification: its delay after the previous one of the batch (after the
// pause for the first), the time an answer counts as in time, and its texts.
class NotificationSettings final : public INotificationQueue {
public:
    // With CustomTime the spans below, without the modifier; else the shared asset's
    // spans times the modifier; zero without an asset.
    Extentions::TimeSpan FireTimeFinal() const;
    Extentions::TimeSpan ResponseTimeFinal() const;

    double LastNotificationFireTime() const override { return TotalSeconds(FireTimeFinal()); }
    void SheduleNotifications(NotificationsSheduler& sheduler, float goodPoints, float badPoints) const override;
    std::string Name() const override;
    int NotificationsCount() const override { return 1; }

    std::shared_ptr<::Vorek::Configs::Notifications::NotificationTime> NotificationTime;
    bool CustomTime = false;
    EditorTimeSpan fireTime;
    // Empty keys give the default texts.
    std::string TitleKey;
    std::string BodyKey;
    EditorTimeSpan ResponseWaitingTime;
};

} // namespace Vorek::Configs::Notifications
