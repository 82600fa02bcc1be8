#pragma once

#include "Services/Permissions/IPermissionsService.h"

#include <string>

namespace Vorek::Platform::Android {
class AndroidActivity;
}

namespace Vorek::Services {

// The battery-optimisation exemption through the Android runtime: the system's
// request dialog and the power manager's answer.
class AndroidPermissionsService final : public ::IPermissionsService {
public:
    // The first API level with the battery-optimisation request.
    static constexpr int MinimumApiLevel = 23;
    static constexpr const char* RequestAction = "android.settings.REQUEST_IGNORE_BATTERY_OPTIMIZATIONS";

    // Reads the current activity and the device's API level once. Off Android (no
    // runtime to read) the request is unavailable, as below MinimumApiLevel.
    AndroidPermissionsService();

    // Nothing where the request is unavailable; else starts the system's request for
    // "package:" + the package name. Errors of the runtime pass through.
    void RequestIgnoringBatteryOptimizations() override;
    // True where the request is unavailable; else the power manager's answer for the
    // package. Errors of the runtime pass through.
    bool IsIgnoringBatteryOptimizations() override;

    int DeviceApiLevel() const { return s_DeviceApiLevel; }

private:
    bool CanRequest() const { return s_CurrentActivity != nullptr && s_DeviceApiLevel >= MinimumApiLevel; }

    Platform::Android::AndroidActivity* s_CurrentActivity = nullptr;
    int s_DeviceApiLevel = 0;
};

} // namespace Vorek::Services
