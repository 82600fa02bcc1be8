#pragma once

// The native bridge to the Android runtime, headless: the game's current activity
// records what it is asked to do. The runtime exists only on Android; reaching it
// from another platform throws, as the bridge does off the device.

#include "Platform/Android/AndroidIntent.h"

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

    // "getPackageName". Throws the failure set with FailCalls, if any.
    std::string getPackageName() const;
    void SetPackageName(std::string packageName) { packageName_ = std::move(packageName); }
    // "startActivity": records the intent (the system would show what it asks for).
    // Throws the failure set with FailCalls, if any.
    void startActivity(const AndroidIntent& intent);
    // The intents started so far, in order.
    const std::vector<AndroidIntent>& startActivityCalls() const { return startActivityCalls_; }

    // From now on every call throws AndroidException with `message` and records
    // nothing; nullopt lets calls succeed again.
    void FailCalls(std::optional<std::string> message) { failure_ = std::move(message); }
    // Forgets the calls and the failure; the package name goes back to the default.
    void Reset();

    static constexpr const char* DefaultPackageName = "org.vorek.game";

private:
    std::vector<bool> moveTaskToBackCalls_;
    std::string packageName_ = DefaultPackageName;
    std::vector<AndroidIntent> startActivityCalls_;
    std::optional<std::string> failure_;
};

class AndroidRuntime {
public:
    // The game's current activity. Throws AndroidException when the installed
    // engine does not run on Android.
    static AndroidActivity& currentActivity();
    // The one headless activity, whatever the platform (for tests).
    static AndroidActivity& headlessActivity();

    // "android/os/Build$VERSION" "SDK_INT": the device's API level. Throws
    // AndroidException off Android, as currentActivity does.
    static int sdkInt();
    // The headless device's API level (DefaultSdkInt at first), for tests.
    static void SetHeadlessSdkInt(int level);
    static constexpr int DefaultSdkInt = 33;
    static constexpr const char* VersionClassName = "android/os/Build$VERSION";
    static constexpr const char* SdkIntFieldName = "SDK_INT";
};

} // namespace Vorek::Platform::Android
