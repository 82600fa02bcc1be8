#pragma once

#include "Configs/Notifications/ISheduledNotificationLogic.h"
#include "Platform/Core/DateTime.h"

#include <string>

namespace Vorek::Configs::Notifications {

// One mood notification of a pause: scheduling it hands it to the platform on the
// main channel and makes its record, the game entity that the next resume judges.
class MoodSheduledNotificationLogic final : public ISheduledNotificationLogic {
public:
    // Empty keys become "notification_default_title" and "notification_default_body".
    MoodSheduledNotificationLogic(Platform::Core::DateTime fireTime, Platform::Core::DateTime waitingResponseTime,
                                  std::string titleKey, std::string bodyKey, float goodPoints, float badPoints);

    // Without a localization service: logs "Localization service is null!" and
    // schedules nothing, with no record.
    void SheduleNotification(Contexts& contexts) override;

    Platform::Core::DateTime fireTime;
    Platform::Core::DateTime waitingResponseTime;
    std::string titleKey;
    std::string bodyKey;
    float goodPoints = 0.0f;
    float badPoints = 0.0f;
};

} // namespace Vorek::Configs::Notifications
