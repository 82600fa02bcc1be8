/*
 * Keeps a notification's values in plain fields, with no system record behind them. Values go in
 * through the one-argument overloads and come back unchanged from the overloads without arguments;
 * nothing is checked, and setting one field does not touch another. DefaultNotificationsPlatform
 * creates these objects and logs their text form.
 */
#pragma once

// A notification that only stores what it is given.

#include "Services/Notifications/IGameNotification.h"

#include <optional>
#include <string>

namespace Vorek::Notifications {

// Final and without a base beyond the interface, so its copies are independent: changing one
// leaves the other as it was.
class DefaultGameNotification final : public ::IGameNotification {
public:
    // A new object has no id, and DefaultNotificationsPlatform does not assign one when
    // scheduling.
    std::optional<int> Id() const override { return id_; }
    void Id(std::optional<int> value) override { id_ = value; }
    std::string Title() const override { return title_; }
    // Text setters take their argument by value and move it in, so a caller passing a temporary
    // pays for no extra copy.
    void Title(std::string value) override { title_ = std::move(value); }
    std::string Body() const override { return body_; }
    void Body(std::string value) override { body_ = std::move(value); }
    // None and an empty string are kept apart: a subtitle set to "" reads back as a present, empty
    // value.
    std::optional<std::string> Subtitle() const override { return subtitle_; }
    void Subtitle(std::optional<std::string> value) override { subtitle_ = std::move(value); }
    std::string Data() const override { return data_; }
    void Data(std::string value) override { data_ = std::move(value); }
    std::string Group() const override { return group_; }
    void Group(std::string value) override { group_ = std::move(value); }
    std::optional<int> BadgeNumber() const override { return badgeNumber_; }
    void BadgeNumber(std::optional<int> value) override { badgeNumber_ = value; }
    bool ShouldAutoCancel() const override { return shouldAutoCancel_; }
    void ShouldAutoCancel(bool value) override { shouldAutoCancel_ = value; }
    std::optional<DateTime> DeliveryTime() const override { return deliveryTime_; }
    void DeliveryTime(std::optional<DateTime> value) override { deliveryTime_ = value; }
    bool Scheduled() const override { return scheduled_; }
    std::string SmallIcon() const override { return smallIcon_; }
    void SmallIcon(std::string value) override { smallIcon_ = std::move(value); }
    std::string LargeIcon() const override { return largeIcon_; }
    void LargeIcon(std::string value) override { largeIcon_ = std::move(value); }
    std::string DeliveredChannel() const override { return deliveredChannel_; }
    void DeliveredChannel(std::string value) override { deliveredChannel_ = std::move(value); }

    // The text form of the object: its class's full name.
    std::string ToString() const { return "Vorek.Notifications.DefaultGameNotification"; }

private:
    std::optional<int> id_;
    std::string title_;
    std::string body_;
    std::optional<std::string> subtitle_;
    std::string data_;
    std::string group_;
    std::optional<int> badgeNumber_;
    // Needs its initialiser, as a plain bool has no default of its own; the strings and optionals
    // start out empty by themselves.
    bool shouldAutoCancel_ = false;
    std::optional<DateTime> deliveryTime_;
    bool scheduled_ = false;
    std::string smallIcon_;
    std::string largeIcon_;
    std::string deliveredChannel_;
};

} // namespace Vorek::Notifications
