/*
 * Reports a return to the game as one story event and one analytics value, however many records
 * were judged. It reads the response types set by SetMoodResponseToNotificationSystem, so it must
 * run after that system's Execute and before its cleanup. A running batch with no judged record is
 * settled first; otherwise the records are searched for the latest one that has fired.
 */
#include "Systems/ApplicationPauseSystems/Notifications/SendGameNotificationsComputedEvent.h"

#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <memory>

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

namespace {

void SendTime(Contexts& contexts, double seconds)
{
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts.calculations, std::make_shared<Metrics::Events::EnterTimeAfterNotificationSheduledEvent>(seconds));
}

} // namespace

SendGameNotificationsComputedEvent::SendGameNotificationsComputedEvent(Contexts& contexts)
    : contexts_(contexts),
      answered_(contexts.game->GetGroup(GameMatcher::AllOf(
          {&GameMatcher::NotificationData(), &GameMatcher::NotificationResponseType(), &GameMatcher::Foregrounded()}))),
      shedulers_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::MoodNotificationsSheduler(), &GameMatcher::Foregrounded()})))
{
}

// Raises the event on a new entity and attaches the response type to that same entity, so that a
// listener can read both together.
void SendGameNotificationsComputedEvent::Fire(GameLogicEvent event, ::NotificationResponseType type)
{
    GameEntity& target = contexts_.game->CreateEntity();
    Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(target, *contexts_.game, *contexts_.services, event);
    target.AddNotificationEventResponseType(type);
}

void SendGameNotificationsComputedEvent::Execute()
{
    // The early returns below can leave types behind, so the set is emptied at the start as well.
    types_.clear();
    for (GameEntity* sheduler : shedulers_.GetEntities()) {
        if (sheduler->moodNotificationsSheduler().NotificationsBatchId.empty()) continue;
        if (answered_.count() == 0) {
            // A batch runs and nothing was pending: the player came back late.
            Fire(GameLogicEvent::AfterNotificationGameStart, ::NotificationResponseType::Overdue);
            SendTime(contexts_, -1.0);
            // Ends the pass at the first such batch, so only one event is sent.
            return;
        }
    }

    GameEntity* latest = nullptr;
    double seconds = -1.0;
    for (GameEntity* record : answered_.GetEntities()) {
        const Platform::Core::DateTime now = Platform::Engine::Engine::Current().clock().Now();
        const ::NotificationResponseType type = record->notificationResponseType().Type;
        types_.insert(type);
        GameEntity* sheduler = contexts_.game->moodNotificationsShedulerEntity();
        if (sheduler != nullptr && sheduler->hasMoodNotificationShedulerTimeData()) {
            const std::string& text = sheduler->moodNotificationShedulerTimeData().FirstSheduledTime;
            // The span runs from the first scheduling, not the last opening: first scheduled at
            // 10:00 and resumed at 12:30 gives 9000 seconds. Text that cannot be parsed is logged
            // and leaves the value as it was, -1 at the start.
            if (const auto first = Platform::Core::DateTime::ParseInvariant(text))
                seconds = std::max(seconds, now.SecondsSince(*first));
            else
                Platform::Engine::Debug::LogError("Cant parse: " + text);
        }
        const Platform::Core::DateTime fired = record->moodNotificationsDate().NotificationFiredTime;
        if ((type == ::NotificationResponseType::InRange || type == ::NotificationResponseType::Overdue) &&
            now > fired) {
            // The latest fire time wins, not the last record visited. Fired at 10:00 and 14:00,
            // with a resume at 14:30, the 14:00 record decides the type.
            if (latest == nullptr || fired > latest->moodNotificationsDate().NotificationFiredTime) latest = record;
        }
    }

    GameEntity* sheduler = contexts_.game->moodNotificationsShedulerEntity();
    // Judged records alone are not enough: the scheduler must still exist and be resuming in this
    // pass.
    if (sheduler == nullptr || !sheduler->isForegrounded() || types_.empty()) return;
    if (latest != nullptr)
        Fire(GameLogicEvent::AfterNotificationGameStart, latest->notificationResponseType().Type);
    else
        Fire(GameLogicEvent::EarlyGameStart, ::NotificationResponseType::Early);
    SendTime(contexts_, seconds);
    types_.clear();
}

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
