#pragma once

// The device's vibrator as the Android runtime hands it out (the activity's system
// service "vibrator"), headless: it records what it is asked to do.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Android {

class AndroidActivity;

class AndroidDeviceVibrator {
public:
    // The activity's "getSystemService" with "vibrator".
    static AndroidDeviceVibrator& getSystemService(AndroidActivity& activity);
    // The one headless vibrator, whatever the platform (for tests).
    static AndroidDeviceVibrator& headless();

    // Vibrates for `milliseconds`. Throws the failure set with FailCalls, if any.
    void vibrate(std::int64_t milliseconds);
    // Stops the vibration. Throws the failure set with FailCalls, if any.
    void cancel();

    // The lengths of the vibrate calls so far, in order.
    const std::vector<std::int64_t>& vibrateCalls() const { return vibrateCalls_; }
    int cancelCalls() const { return cancelCalls_; }

    // From now on every call throws AndroidException with `message` and records
    // nothing; nullopt lets calls succeed again.
    void FailCalls(std::optional<std::string> message) { failure_ = std::move(message); }
    // Forgets the calls and the failure.
    void Reset();

private:
    void ThrowIfFailing() const;

    std::vector<std::int64_t> vibrateCalls_;
    int cancelCalls_ = 0;
    std::optional<std::string> failure_;
};

} // namespace Vorek::Platform::Android
