/*
 * Keeps the time data of the mood batch and builds its notifications whenever the application
 * pauses. A resume only renews the last opening time; a pause goes through Shedule, which picks
 * the batch, settles the time data, lets the batch fill the shared scheduler and then submits the
 * result. The first scheduling time survives resumes, and SendGameNotificationsComputedEvent
 * measures from it.
 */
#include "Systems/ApplicationPauseSystems/Notifications/SheduleNotificationsSystem.h"

#include "Configs/Configs.h"
#include "Configs/Notifications/NotificationsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"

#include <stdexcept>
#include <string>

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

namespace {

// Times are kept as invariant text, the form that ParseInvariant reads back elsewhere.
std::string NowText()
{
    return Platform::Engine::Engine::Current().clock().Now().ToInvariantString();
}

} // namespace

SheduleNotificationsSystem::SheduleNotificationsSystem(Contexts& contexts)
    : contexts_(contexts),
      notificationsSheduler_(contexts),
      foregrounded_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::MoodNotificationsSheduler(), &GameMatcher::Foregrounded()}))),
      backgrounded_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::MoodNotificationsSheduler(), &GameMatcher::Backgrounded()})))
{
}

void SheduleNotificationsSystem::Execute()
{
    for (GameEntity* sheduler : foregrounded_.GetEntities()) {
        if (!sheduler->hasMoodNotificationShedulerTimeData()) continue;
        const auto& data = sheduler->moodNotificationShedulerTimeData();
        // The strings are copied first because data refers to the very component being replaced.
        sheduler->ReplaceMoodNotificationShedulerTimeData(std::string(data.NotificationsBatchId),
                                                          std::string(data.FirstSheduledTime), NowText());
    }
    for (GameEntity* sheduler : backgrounded_.GetEntities()) {
        try {
            Shedule(*sheduler);
        } catch (const std::exception& error) {
            // Times beyond the calendar: authored spans or a modifier far too large.
            notificationsSheduler_.Clear();
            // The failure is kept to this scheduler: its half-built notifications are dropped and
            // the loop goes on.
            Platform::Engine::Debug::LogError(std::string("Mood notifications not scheduled: ") + error.what());
        }
    }
}

void SheduleNotificationsSystem::Shedule(GameEntity& sheduler)
{
    // The scheduler is a member reused between calls, so leftovers of an earlier batch must go
    // first.
    notificationsSheduler_.Clear();
    const std::string batchId = sheduler.moodNotificationsSheduler().NotificationsBatchId;

    std::shared_ptr<Configs::NotificationsConfig::NotificationBatch> batch;
    ServicesContext& services = *contexts_.services;
    if (!batchId.empty() && services.hasConfigsService() && services.configsService().Value &&
        services.configsService().Value->NotificationsConfig)
        batch = services.configsService().Value->NotificationsConfig->GetBatch(batchId);

    // A new batch id restarts the clock. Paused at 10:00 for the first time, both times are 10:00;
    // after a resume at 12:00 the next pause of the same batch keeps 10:00 and 12:00.
    if (!sheduler.hasMoodNotificationShedulerTimeData() ||
        sheduler.moodNotificationShedulerTimeData().NotificationsBatchId != batchId) {
        const std::string now = NowText();
        sheduler.ReplaceMoodNotificationShedulerTimeData(batchId, now, now);
    }
    const auto& data = sheduler.moodNotificationShedulerTimeData();
    notificationsSheduler_.SetShedulingDeltaTime(data.FirstSheduledTime, data.ApplicationOpenedLastTime);

    if (batch) {
        const ::MoodPointsSet* points = MoodExtentions::MoodPoints(contexts_);
        const float inRange = points ? points->NotificationInRange : 0.0f;
        const float overdue = points ? points->NotificationOverdue : 0.0f;
        const float count = static_cast<float>(batch->NotificationsCount());
        // The overdue points are shared out among the notifications, while the in-range points go
        // in whole: 6 overdue points over 3 notifications make 2 each.
        batch->SheduleNotifications(notificationsSheduler_, inRange, overdue / count);
    }
    notificationsSheduler_.SheduleNotifications(0);
    // Set only when something was really scheduled; ClearAllNotificationsSystem takes the flag off
    // in a later pass.
    if (notificationsSheduler_.SheduledNotificationsCount() > 0) sheduler.isShedulerHasNotifications(true);
}

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
