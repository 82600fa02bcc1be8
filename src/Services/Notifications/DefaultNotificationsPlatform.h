#pragma once

// A notifications platform that shows nothing: scheduling is only logged, and the
// game is never opened from a notification.

#include "Services/Notifications/DefaultGameNotification.h"
#include "Services/Notifications/IGameNotificationsPlatformOf.h"

#include <memory>

namespace Vorek::Notifications {

class DefaultNotificationsPlatform final : public ::IGameNotificationsPlatformOf<DefaultGameNotification> {
public:
    // Handlers are never called: they are not kept.
    HandlerId AddNotificationReceived(ReceivedHandler) override { return 0; }
    void RemoveNotificationReceived(HandlerId) override {}

    std::shared_ptr<::IGameNotification> CreateNotification() override { return CreatePlatformNotification(); }
    std::shared_ptr<DefaultGameNotification> CreatePlatformNotification() override;
    void ScheduleNotification(const std::shared_ptr<::IGameNotification>&) override {}
    // Writes "Notification sheduled: " and the notification's text form to the log.
    void ScheduleNotification(const std::shared_ptr<DefaultGameNotification>& notification) override;
    void CancelNotification(int) override {}
    void DismissNotification(int) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    std::shared_ptr<::IGameNotification> GetLastNotification() override { return nullptr; }
    std::shared_ptr<DefaultGameNotification> GetLastPlatformNotification() override { return nullptr; }
    void OnForeground() override {}
    void OnBackground() override {}
    void InitPlatform() override {}
};

} // namespace Vorek::Notifications
