#pragma once

// The native bridge to the Android runtime, headless: the game's current activity
// records what it is asked to do. The runtime exists only on Android; reaching it
// from another platform throws, as the bridge does off the device.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Android {

// A failure of a call through the bridge.
class AndroidException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The activity the game runs in.
class AndroidActivity {
public:
    // Sends the activity's task to the back of the task stack (the game leaves the
    // screen and keeps running). Throws the failure set with FailCalls, if any.
    void moveTaskToBack(bool nonRoot);

    // The arguments of the calls so far, in order.
    const std::vector<bool>& moveTaskToBackCalls() const { return moveTaskToBackCalls_; }

    // From now on every call throws AndroidException with `message` and records
    // nothing; nullopt lets calls succeed again.
    void FailCalls(std::optional<std::string> message) { failure_ = std::move(message); }
    // Forgets the calls and the failure.
    void Reset();

private:
    std::vector<bool> moveTaskToBackCalls_;
    std::optional<std::string> failure_;
};

class AndroidRuntime {
public:
    // The game's current activity. Throws AndroidException when the installed
    // engine does not run on Android.
    static AndroidActivity& currentActivity();
    // The one headless activity, whatever the platform (for tests).
    static AndroidActivity& headlessActivity();
};

} // namespace Vorek::Platform::Android
