/*
 * Puts together the notification systems in an order that their shared components depend on. Flags
 * of the last pass are cleared before new ones are set, and records are judged before anything
 * reads the judgement.
 */
#include "Systems/ApplicationPauseSystems/NotificationsFeature.h"

#include "Game/GameEntity.h"

#include "Systems/ApplicationPauseSystems/ClearAllNotificationsSystem.h"
#include "Systems/ApplicationPauseSystems/InitNotificationsPlatformSystem.h"
#include "Systems/ApplicationPauseSystems/Notifications/ChangeMoodPointsByNotificationDataSystem.h"
#include "Systems/ApplicationPauseSystems/Notifications/SendGameNotificationsComputedEvent.h"
#include "Systems/ApplicationPauseSystems/Notifications/SetMoodResponseToNotificationSystem.h"
#include "Systems/ApplicationPauseSystems/Notifications/SheduleNotificationsSystem.h"
#include "Systems/ApplicationPauseSystems/OpenDiarySystem.h"
#include "Systems/ApplicationPauseSystems/SheduleDiaryNotificationsSystem.h"
#include "Systems/ApplicationPauseSystems/SheduleInterstitialNotificationsSystem.h"
#include "Systems/ApplicationPauseSystems/StartGameEventSystem.h"

namespace Vorek::Systems::ApplicationPauseSystems {

NotificationsFeature::NotificationsFeature(Contexts& contexts) : Feature("NotificationsFeature")
{
    Add<InitNotificationsPlatformSystem>(contexts);
    // Asks the platform for its last notification, and so stands ahead of the system that
    // dismisses the shown ones.
    Add<OpenDiarySystem>(contexts);
    Add<StartGameEventSystem>(contexts);
    // Must precede the mood scheduling: placed after it, this would clear the
    // ShedulerHasNotifications just set.
    Add<ClearAllNotificationsSystem>(contexts);
    Add<Notifications::SheduleNotificationsSystem>(contexts);
    // Adds the NotificationResponseType by which the last two systems select their records.
    Add<Notifications::SetMoodResponseToNotificationSystem>(contexts);
    Add<SheduleDiaryNotificationsSystem>(contexts);
    Add<SheduleInterstitialNotificationsSystem>(contexts);
    Add<Notifications::ChangeMoodPointsByNotificationDataSystem>(contexts);
    Add<Notifications::SendGameNotificationsComputedEvent>(contexts);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
