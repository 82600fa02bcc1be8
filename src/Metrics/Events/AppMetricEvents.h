#pragma once

// The analytics events of the application around the story: the banner, the start
// messages, the rating dialog, the return after a notification, and a test event.

#include "Metrics/Events/IMetricEvent.h"

#include <string>

namespace Vorek::Metrics::Events {

// The player confirmed the settings banner toggle; true when switching the banner off.
class AdButtonEvent final : public IMetricEvent {
public:
    explicit AdButtonEvent(bool isDisabled) : isDisabled(isDisabled) {}
    std::string GetName() const override { return "AdButtonEvent"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    bool isDisabled;
};

// A banner was clicked.
class AdClickedEvent final : public IMetricEvent {
public:
    std::string GetName() const override { return "AdRequestStatus"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;
};

// A banner request ended, loaded or not.
class AdRequestStatusEvent final : public IMetricEvent {
public:
    explicit AdRequestStatusEvent(bool isLoaded) : isLoaded(isLoaded) {}
    std::string GetName() const override { return "AdRequestStatus"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    bool isLoaded;
};

// The battery-optimisation start message was accepted.
class StartMessageBatteryEvent final : public IMetricEvent {
public:
    explicit StartMessageBatteryEvent(std::string startMessageId) : startMessageId(std::move(startMessageId)) {}
    std::string GetName() const override { return "StartMessageAcceptBattery"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string startMessageId;
};

// The consent start message was accepted, with the player's answer on personalised ads.
class StartMessageEvent final : public IMetricEvent {
public:
    StartMessageEvent(std::string startMessageId, bool adsPersonalized)
        : startMessageId(std::move(startMessageId)), adsPersonalized(adsPersonalized)
    {
    }
    std::string GetName() const override { return "StartMessageAccept"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    std::string startMessageId;
    bool adsPersonalized;
};

// The player rated the game: a good rating, or a bad one closed by a comment or by
// the close button.
class RateUsMetricEvent final : public IMetricEvent {
public:
    RateUsMetricEvent(bool isGood, bool isComment, int rate) : isGood(isGood), isComment(isComment), rate(rate) {}
    std::string GetName() const override { return "RateUs"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;
    // "comment" or "closeButton".
    std::string ReviewCloseType() const;

    bool isGood;
    bool isComment;
    int rate;
};

// The game was resumed after an overdue notification; the events service gets the
// time rounded to the nearest multiple of 10, Beacon the time itself.
class EnterTimeAfterNotificationSheduledEvent final : public IMetricEvent {
public:
    explicit EnterTimeAfterNotificationSheduledEvent(double time) : time(time) {}
    std::string GetName() const override { return "EnterTimeAfterNotificationSheduled"; }
    std::string GetParams() const override;
    std::vector<BeaconParam> GetBeaconParams() const override;

    double time;
};

// Never sent by the game.
class TestEvent final : public IMetricEvent {
public:
    std::string GetName() const override { return "TestEvent2"; }
    std::string GetParams() const override { return "testEventParamValue"; }
    std::vector<BeaconParam> GetBeaconParams() const override { return {{"key", std::string("testValue")}}; }
};

} // namespace Vorek::Metrics::Events
