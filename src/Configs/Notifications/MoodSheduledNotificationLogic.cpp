/*
 * Sends one prepared mood notification to the platform and then records it as an entity of the
 * game context. The constructor settles the texts once, and SheduleNotification looks up both
 * services before it changes anything, so a missing service leaves neither a notification nor a
 * record. The object keeps no mark of having been scheduled: a second call would hand over another
 * notification and create another record.
 */
#include "Configs/Notifications/MoodSheduledNotificationLogic.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"
#include "Services/Settings.h"

#include <utility>

namespace Vorek::Configs::Notifications {

// In the initialisers, titleKey and bodyKey mean the parameters, not the members of the same name.
// Each is tested for emptiness before it is moved from.
MoodSheduledNotificationLogic::MoodSheduledNotificationLogic(Platform::Core::DateTime fireTime,
                                                             Platform::Core::DateTime waitingResponseTime,
                                                             std::string titleKey, std::string bodyKey,
                                                             float goodPoints, float badPoints)
    : fireTime(fireTime),
      waitingResponseTime(waitingResponseTime),
      titleKey(titleKey.empty() ? std::string(Constants::Notifications::DefaultNotificationTitleKey)
                                : std::move(titleKey)),
      bodyKey(bodyKey.empty() ? std::string(Constants::Notifications::DefaultNotificationBodyKey) : std::move(bodyKey)),
      goodPoints(goodPoints),
      badPoints(badPoints)
{
}

void MoodSheduledNotificationLogic::SheduleNotification(Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    // The has-check comes before the component is read, and an absent component and one holding
    // null both end as a null pointer, so one test covers both.
    const std::shared_ptr<::ILocalization> localization =
        services.hasLocalization() ? services.localization().Value : nullptr;
    if (!localization) {
        Platform::Engine::Debug::LogError("Localization service is null!");
        return;
    }
    const std::shared_ptr<::IGameNotificationsPlatform> platform =
        services.hasNotificationsService() ? services.notificationsService().Value : nullptr;
    if (!platform) {
        Platform::Engine::Debug::LogError("Notifications service is null!");
        return;
    }

    const ::Vorek::Language language = ::Vorek::Settings::Language();
    std::shared_ptr<::IGameNotification> notification = platform->CreateNotification();
    // The keys are turned into text here, in the language set at this moment.
    notification->Title(localization->Get(titleKey, language));
    notification->Body(localization->Get(bodyKey, language));
    notification->DeliveryTime(fireTime);
    notification->DeliveredChannel(std::string(Constants::Notifications::MainChannel));
    platform->ScheduleNotification(notification);

    // The record is made only after the hand-over to the platform. It keeps the scheduling moment,
    // the fire time and the end of the waiting time, along with the points for either outcome.
    GameEntity& record = contexts.game->CreateEntity();
    record.isNotificationData(true);
    record.isApplicationPauseObserver(true);
    record.isSavableEntity(true);
    record.AddMoodNotificationsDate(Platform::Engine::Engine::Current().clock().Now(), fireTime, waitingResponseTime);
    record.AddMoodNotificationPoints(goodPoints, badPoints);
}

} // namespace Vorek::Configs::Notifications
