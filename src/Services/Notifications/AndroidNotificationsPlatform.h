#pragma once

// The game's notifications over the local notifications: two channels, the main one
// ("Vorek") for every notification of the game and "Diary", scheduling and cancelling
// through the local notifications, and the notification that opened the game.

#include "Platform/Notifications/LocalNotifications.h"
#include "Services/Notifications/AndroidGameNotification.h"
#include "Services/Notifications/IGameNotificationsPlatformOf.h"

#include <memory>
#include <utility>
#include <vector>

class AndroidNotificationsPlatform final : public IGameNotificationsPlatformOf<AndroidGameNotification> {
public:
    using LocalNotifications = ::Vorek::Platform::Notifications::LocalNotifications;
    using NotificationChannel = ::Vorek::Platform::Notifications::NotificationChannel;

    static constexpr const char* MainChannelId = "Vorek";
    static constexpr const char* DiaryChannelId = "Diary";

    // Subscribes to the notifications that arrive while the game runs.
    explicit AndroidNotificationsPlatform(std::shared_ptr<LocalNotifications> notifications);
    ~AndroidNotificationsPlatform() override;
    AndroidNotificationsPlatform(const AndroidNotificationsPlatform&) = delete;
    AndroidNotificationsPlatform& operator=(const AndroidNotificationsPlatform&) = delete;

    HandlerId AddNotificationReceived(ReceivedHandler handler) override;
    void RemoveNotificationReceived(HandlerId handler) override;

    std::shared_ptr<IGameNotification> CreateNotification() override;
    std::shared_ptr<AndroidGameNotification> CreatePlatformNotification() override;
    // Throws std::invalid_argument for null (the parameter "gameNotification") and
    // std::logic_error for a notification of another platform.
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) override;
    // Throws std::invalid_argument for null (the parameter "gameNotification").
    void ScheduleNotification(const std::shared_ptr<AndroidGameNotification>& gameNotification) override;
    void CancelNotification(int notificationId) override;
    void DismissNotification(int notificationId) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    std::shared_ptr<IGameNotification> GetLastNotification() override;
    std::shared_ptr<AndroidGameNotification> GetLastPlatformNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}
    // Registers the two channels, the main one first.
    void InitPlatform() override;

    // Unsubscribes from the arriving notifications; once is enough.
    void Dispose();

    // The channels InitPlatform registered.
    const NotificationChannel& NotificationChannelMain() const { return notificationChannel_; }
    const NotificationChannel& NotificationChannelDiary() const { return notificationChannelDiary_; }
    LocalNotifications& Notifications() { return *notifications_; }

private:
    void OnLocalNotificationReceived(const ::Vorek::Platform::Notifications::NotificationIntentData& data);

    std::shared_ptr<LocalNotifications> notifications_;
    std::optional<LocalNotifications::HandlerId> subscription_;
    NotificationChannel notificationChannel_;
    NotificationChannel notificationChannelDiary_;
    // The handlers of the notifications that arrive while the game runs.
    std::vector<std::pair<HandlerId, ReceivedHandler>> NotificationReceived;
    HandlerId nextHandler_ = 1;
};
