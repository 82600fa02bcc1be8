#pragma once

// A notification over the local notifications' own record, which it holds by value.

#include "Platform/Notifications/LocalNotifications.h"
#include "Services/Notifications/IGameNotification.h"

#include <optional>
#include <string>

class AndroidGameNotification final : public IGameNotification {
public:
    using Record = ::Vorek::Platform::Notifications::Notification;

    // An empty record on no channel.
    AndroidGameNotification() = default;
    AndroidGameNotification(Record notification, std::optional<int> id, std::string deliveredChannel);

    std::optional<int> Id() const override { return id_; }
    void Id(std::optional<int> value) override { id_ = value; }
    std::string Title() const override { return internalNotification.Title; }
    void Title(std::string value) override { internalNotification.Title = std::move(value); }
    std::string Body() const override { return internalNotification.Text; }
    void Body(std::string value) override { internalNotification.Text = std::move(value); }
    // The record has no subtitle: always none, and writes are ignored.
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    void Subtitle(std::optional<std::string>) override {}
    std::string Data() const override { return internalNotification.IntentData; }
    void Data(std::string value) override { internalNotification.IntentData = std::move(value); }
    // The same storage as DeliveredChannel.
    std::string Group() const override { return deliveredChannel_; }
    void Group(std::string value) override { deliveredChannel_ = std::move(value); }
    // The record keeps none as -1.
    std::optional<int> BadgeNumber() const override;
    void BadgeNumber(std::optional<int> value) override;
    bool ShouldAutoCancel() const override { return internalNotification.ShouldAutoCancel; }
    void ShouldAutoCancel(bool value) override { internalNotification.ShouldAutoCancel = value; }
    // Always a value: the record's fire time.
    std::optional<DateTime> DeliveryTime() const override { return internalNotification.FireTime; }
    // Throws std::invalid_argument for none (the parameter "value").
    void DeliveryTime(std::optional<DateTime> value) override;
    bool Scheduled() const override { return scheduled_; }
    std::string SmallIcon() const override { return internalNotification.SmallIcon; }
    void SmallIcon(std::string value) override { internalNotification.SmallIcon = std::move(value); }
    std::string LargeIcon() const override { return internalNotification.LargeIcon; }
    void LargeIcon(std::string value) override { internalNotification.LargeIcon = std::move(value); }
    std::string DeliveredChannel() const override { return deliveredChannel_; }
    void DeliveredChannel(std::string value) override { deliveredChannel_ = std::move(value); }

    // A copy of the record.
    Record InternalNotification() const { return internalNotification; }
    void OnScheduled() { scheduled_ = true; }

private:
    Record internalNotification;
    std::optional<int> id_;
    std::string deliveredChannel_;
    bool scheduled_ = false;
};
