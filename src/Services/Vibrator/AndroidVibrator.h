#pragma once

#include "Services/Vibrator/VibratorBase.h"

namespace Vorek::Platform::Android {
class AndroidDeviceVibrator;
} // namespace Vorek::Platform::Android

// The Android phone's vibrator, through the Android runtime's vibrator service.
class AndroidVibrator final : public ::Vorek::Services::Vibrator::VibratorBase {
public:
    // Reaches the device vibrator the first time the class is used: throws
    // Platform::Android::AndroidException off Android.
    AndroidVibrator();

protected:
    void VibrateImplementation(std::int64_t time) override;
    void CancelImplementation() override;

private:
    // The current activity's vibrator service, asked for once.
    static ::Vorek::Platform::Android::AndroidDeviceVibrator& Device();
};
