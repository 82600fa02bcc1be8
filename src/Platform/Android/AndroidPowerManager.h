#pragma once

// The device's power manager as the Android runtime hands it out (the activity's
// system service "power"), headless: it records the packages it is asked about and
// answers what it was told to.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Android {

class AndroidActivity;

class AndroidPowerManager {
public:
    // The activity's "getSystemService" with "power".
    static AndroidPowerManager& getSystemService(AndroidActivity& activity);
    // The one headless power manager, whatever the platform (for tests).
    static AndroidPowerManager& headless();

    // Whether the device exempts the package from battery optimisation. Throws the
    // failure set with FailCalls, if any.
    bool isIgnoringBatteryOptimizations(const std::string& packageName);

    // The answer from now on (false at first, as on a fresh install).
    void SetIgnoringBatteryOptimizations(bool ignoring) { ignoring_ = ignoring; }
    // The package names asked about so far, in order.
    const std::vector<std::string>& isIgnoringBatteryOptimizationsCalls() const { return calls_; }

    // From now on every call throws AndroidException with `message` and records
    // nothing; nullopt lets calls succeed again.
    void FailCalls(std::optional<std::string> message) { failure_ = std::move(message); }
    // Forgets the calls and the failure; the answer goes back to false.
    void Reset();

private:
    bool ignoring_ = false;
    std::vector<std::string> calls_;
    std::optional<std::string> failure_;
};

} // namespace Vorek::Platform::Android
