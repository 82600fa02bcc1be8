/*
 * Compares the current time with the dates of each mood notification and writes the result on the
 * record. ChangeMoodPointsByNotificationDataSystem and SendGameNotificationsComputedEvent read
 * that result later in the pass, and Cleanup then destroys the record so that it is not answered
 * twice.
 */
#include "Systems/ApplicationPauseSystems/Notifications/SetMoodResponseToNotificationSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

SetMoodResponseToNotificationSystem::SetMoodResponseToNotificationSystem(Contexts& contexts)
    : records_(contexts.game->GetGroup(GameMatcher::AllOf(
          {&GameMatcher::NotificationData(), &GameMatcher::MoodNotificationsDate(), &GameMatcher::Foregrounded()}))),
      answered_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::NotificationData(), &GameMatcher::NotificationResponseType()})))
{
}

void SetMoodResponseToNotificationSystem::Execute()
{
    for (GameEntity* record : records_.GetEntities()) {
        const Platform::Core::DateTime now = Platform::Engine::Engine::Current().clock().Now();
        const auto& date = record->moodNotificationsDate();
        ::NotificationResponseType type = ::NotificationResponseType::Overdue;
        // With a fire time of 10:00 and waiting until 11:00, both 10:00 and 11:00 are InRange,
        // 09:59 is Early and 11:01 stays Overdue.
        if (date.NotificationFiredTime <= now && now <= date.WaitingNotificationResponseTime)
            type = ::NotificationResponseType::InRange;
        else if (now < date.NotificationFiredTime)
            type = ::NotificationResponseType::Early;
        const Platform::Core::DateTime sheduled = date.NotificationSheduledTime;
        record->ReplaceNotificationResponseType(type, sheduled);
    }
}

void SetMoodResponseToNotificationSystem::Cleanup()
{
    // This group does not ask for Foregrounded, so the records are found even if that flag has
    // already been taken off.
    for (GameEntity* record : answered_.GetEntities()) record->Destroy();
}

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
