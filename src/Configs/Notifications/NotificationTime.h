#pragma once

#include "Configs/Notifications/EditorTimeSpan.h"
#include "Configs/SerializedAsset.h"

#include <string_view>

namespace Vorek::Configs::Notifications {

// A delay and a waiting time shared by many notifications; both are stretched by
// the developer's factor (Modifier).
class NotificationTime : public SerializedAsset {
public:
    static constexpr std::string_view ModifierKey = "NotificationsModifier";

    // The float preference "NotificationsModifier"; 1 while it is not stored.
    static float Modifier();
    static void Modifier(float value);

    Extentions::TimeSpan GetFireTime() const { return FireTime.GetTimeSpanWithModifier(Modifier()); }
    Extentions::TimeSpan GetResponseTime() const { return ResponseTime.GetTimeSpanWithModifier(Modifier()); }

    EditorTimeSpan FireTime;
    EditorTimeSpan ResponseTime;
};

} // namespace Vorek::Configs::Notifications
