#include "Services/Permissions/AndroidPermissionsService.h"

#include "Platform/Android/AndroidIntent.h"
#include "Platform/Android/AndroidPowerManager.h"
#include "Platform/Android/AndroidRuntime.h"

namespace Vorek::Services {

using Platform::Android::AndroidException;
using Platform::Android::AndroidIntent;
using Platform::Android::AndroidPowerManager;
using Platform::Android::AndroidRuntime;
using Platform::Android::AndroidUri;

AndroidPermissionsService::AndroidPermissionsService()
{
    // The service is bound on every platform; where there is no Android runtime it
    // has nothing to ask, rather than failing the start of the game.
    try {
        Platform::Android::AndroidActivity& activity = AndroidRuntime::currentActivity();
        const int level = AndroidRuntime::sdkInt();
        s_CurrentActivity = &activity;
        s_DeviceApiLevel = level;
    } catch (const AndroidException&) {
        s_CurrentActivity = nullptr;
        s_DeviceApiLevel = 0;
    }
}

void AndroidPermissionsService::RequestIgnoringBatteryOptimizations()
{
    if (!CanRequest()) return;
    const std::string packageName = s_CurrentActivity->getPackageName();
    const AndroidUri uri = AndroidUri::parse("package:" + packageName);
    s_CurrentActivity->startActivity(AndroidIntent(RequestAction, uri));
}

bool AndroidPermissionsService::IsIgnoringBatteryOptimizations()
{
    // Below the level of the request the device has no battery optimisation to be
    // exempt from, and the request would do nothing: answering "not exempt" there
    // made the battery message due with an accept that cannot work. Answer exempt,
    // so the message is not due; the consent message is not affected.
    if (!CanRequest()) return true;
    const std::string packageName = s_CurrentActivity->getPackageName();
    return AndroidPowerManager::getSystemService(*s_CurrentActivity).isIgnoringBatteryOptimizations(packageName);
}

} // namespace Vorek::Services
