/*
 * Defines the abstract set of notification values through which game code works without knowing
 * the platform's class. Reading and writing share a name: the overload without arguments reads,
 * the one with an argument writes. An implementation has to override both, since overriding just
 * one hides the other in the derived class.
 */
#pragma once

// One local notification as the game sees it, whatever the platform's own record.

#include "Platform/Core/DateTime.h"

#include <optional>
#include <string>

class IGameNotification {
public:
    // Local wall-clock time.
    using DateTime = ::Vorek::Platform::Core::DateTime;

    // Virtual, so deleting through an IGameNotification pointer runs the derived destructor.
    virtual ~IGameNotification() = default;

    virtual std::optional<int> Id() const = 0;
    virtual void Id(std::optional<int> value) = 0;
    // Text is returned by value, so the result stays valid after the notification changes or is
    // gone.
    virtual std::string Title() const = 0;
    virtual void Title(std::string value) = 0;
    virtual std::string Body() const = 0;
    virtual void Body(std::string value) = 0;
    // None where the platform has no subtitle.
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void Subtitle(std::optional<std::string> value) = 0;
    virtual std::string Data() const = 0;
    virtual void Data(std::string value) = 0;
    virtual std::string Group() const = 0;
    virtual void Group(std::string value) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void BadgeNumber(std::optional<int> value) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void ShouldAutoCancel(bool value) = 0;
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void DeliveryTime(std::optional<DateTime> value) = 0;
    // Has no setter here: holders of the interface can read the state but not change it.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SmallIcon(std::string value) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void LargeIcon(std::string value) = 0;
    virtual std::string DeliveredChannel() const = 0;
    virtual void DeliveredChannel(std::string value) = 0;
};
