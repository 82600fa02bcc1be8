/*
 * Computes fire times as a chain, in which each notification starts from the unshifted time of the
 * one before, and applies the common shift to the results only. SetShedulingDeltaTime has to run
 * before the notifications are added, because the shift is read as each one is added.
 * SheduleNotifications comes last and passes on the kept ones.
 */
#include "Configs/Notifications/NotificationsSheduler.h"

#include "Configs/Notifications/EditorTimeSpan.h"
#include "Configs/Notifications/MoodSheduledNotificationLogic.h"
#include "Platform/Engine/Engine.h"

#include <optional>

namespace Vorek::Configs::Notifications {

namespace {

std::optional<Platform::Core::DateTime> Parse(const std::string& text)
{
    auto parsed = Platform::Core::DateTime::ParseInvariant(text);
    if (!parsed) Platform::Engine::Debug::LogError("Cant parse: " + text);
    return parsed;
}

} // namespace

// Emptying the processed list also restarts the chain from the present. The shift is not reset and
// stays in force until it is set again.
void NotificationsSheduler::Clear()
{
    sheduledNotifications.clear();
    processedNotifications.clear();
}

void NotificationsSheduler::SetShedulingDeltaTime(const std::string& firstShedulingTime,
                                                  const std::string& applicationOpenedLastTime)
{
    // Both texts are parsed before either is checked, so two bad texts give two log entries.
    const auto first = Parse(firstShedulingTime);
    const auto openedLast = Parse(applicationOpenedLastTime);
    // Reset first, so that a failed parse does not leave the shift of an earlier call.
    firstShedulingTimeDelta = Extentions::TimeSpan::zero();
    if (!first || !openedLast) return;
    firstShedulingTimeDelta = std::chrono::duration_cast<Extentions::TimeSpan>(
        std::chrono::duration<double>(openedLast->SecondsSince(*first)));
}

void NotificationsSheduler::AddMoodNotification(double fireTime, double responseWaitingTime,
                                                const std::string& titleKey, const std::string& bodyKey,
                                                float goodPoints, float badPoints)
{
    const Platform::Core::DateTime now = Platform::Engine::Engine::Current().clock().Now();
    Platform::Core::DateTime fire;
    // The processed list, not the kept one, tells whether a chain has begun, so a dropped first
    // notification still serves as the base for the second.
    if (!processedNotifications.empty()) {
        fire = lastNotificationTime.AddSeconds(fireTime);
        lastNotificationTime = fire;
    } else {
        lastNotificationTime = now.AddSeconds(fireTime);
        fire = lastNotificationTime;
    }
    Platform::Core::DateTime waitingEnd = fire.AddSeconds(responseWaitingTime);

    const double delta = TotalSeconds(firstShedulingTimeDelta);
    // The shift goes into fire and waitingEnd but not lastNotificationTime, or it would add up
    // along the chain. At 12:00, with delays of one and two hours and a shift of one hour, the
    // chain is 13:00 and 15:00 and the results are 12:00 and 14:00; the first is dropped because
    // it is not later than now.
    fire = fire.AddSeconds(-delta);
    waitingEnd = waitingEnd.AddSeconds(-delta);

    auto notification =
        std::make_shared<MoodSheduledNotificationLogic>(fire, waitingEnd, titleKey, bodyKey, goodPoints, badPoints);
    if (fire > now) sheduledNotifications.push_back(notification);
    processedNotifications.push_back(std::move(notification));
}

void NotificationsSheduler::SheduleNotifications(int /*fromIndex*/)
{
    // The list is not emptied here, so calling this again without Clear schedules the same
    // notifications once more.
    for (const auto& notification : sheduledNotifications) notification->SheduleNotification(contexts);
}

} // namespace Vorek::Configs::Notifications
