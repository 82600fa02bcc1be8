/*
 * Records vibration requests in one process-wide object that both accessors return, so calls made
 * through an activity show up in the headless instance and stay there until Reset.
 */
#include "Platform/Android/AndroidDeviceVibrator.h"

#include "Platform/Android/AndroidRuntime.h"

namespace Vorek::Platform::Android {

AndroidDeviceVibrator& AndroidDeviceVibrator::getSystemService(AndroidActivity& /*activity*/) { return headless(); }

AndroidDeviceVibrator& AndroidDeviceVibrator::headless()
{
    static AndroidDeviceVibrator vibrator;
    return vibrator;
}

void AndroidDeviceVibrator::ThrowIfFailing() const
{
    if (failure_) throw AndroidException(*failure_);
}

void AndroidDeviceVibrator::vibrate(std::int64_t milliseconds)
{
    // The check comes before the push, so a failing call leaves the list as it was.
    ThrowIfFailing();
    vibrateCalls_.push_back(milliseconds);
}

void AndroidDeviceVibrator::cancel()
{
    ThrowIfFailing();
    ++cancelCalls_;
}

void AndroidDeviceVibrator::Reset()
{
    vibrateCalls_.clear();
    cancelCalls_ = 0;
    failure_.reset();
}

} // namespace Vorek::Platform::Android
