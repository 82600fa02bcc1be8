/*
 * Passes the vibration steps that VibratorBase starts on to the device vibrator, which the
 * constructor and both overrides reach through Device().
 */
#include "Services/Vibrator/AndroidVibrator.h"

#include "Platform/Android/AndroidDeviceVibrator.h"
#include "Platform/Android/AndroidRuntime.h"

using ::Vorek::Platform::Android::AndroidDeviceVibrator;
using ::Vorek::Platform::Android::AndroidRuntime;

// The result is dropped: the call is here so that a failed lookup throws at construction, not at
// the first vibration.
AndroidVibrator::AndroidVibrator() { Device(); }

AndroidDeviceVibrator& AndroidVibrator::Device()
{
    // A failed first try is tried again by the next use.
    static AndroidDeviceVibrator& device = AndroidDeviceVibrator::getSystemService(AndroidRuntime::currentActivity());
    return device;
}

void AndroidVibrator::VibrateImplementation(std::int64_t time) { Device().vibrate(time); }

void AndroidVibrator::CancelImplementation() { Device().cancel(); }
