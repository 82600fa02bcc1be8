#pragma once

// Included by the generated component code: must not include generated headers.

#include "Services/RemoteConfig/RemoteConfigValues.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vorek::Ads {

// The game's access to the remote configuration. Readers ask for the activated
// values with a callback; the callback runs as soon as the values are final: at
// once when the fetch has already finished (successfully or not), later, on the
// main thread, when it finishes, and never when the service could not start
// because its dependencies failed.
//
// The values come from a headless source: whoever drives the service (the
// start-up, or a test) reports the end of the fetch with FetchSucceeded or
// FetchFailed. Nothing here touches the network.
class RemoteConfigService {
public:
    enum class InitializationStatus : int {
        Uninitialized = 0,
        SettingDefaults = 1,
        FetchingData = 2,
        Failed = 3,
        DependenciesIssue = 4,
        Initialized = 5,
    };

    using Callback = std::function<void(const RemoteConfigValues& instance)>;

    // The keys of the game's remote values.
    static constexpr std::string_view BannerAvailable = "hasBanner";
    static constexpr std::string_view ActiveBannerData = "activeBannerData";
    static constexpr std::string_view BannerTimings = "bannerTimings";
    static constexpr std::string_view RestartAvailableData = "restartAvailableData";

    InitializationStatus Status() const { return status_; }
    const RemoteConfigValues& values() const { return values_; }

    // Runs the callback with the values now when the status is Initialized or
    // Failed, drops it after DependenciesIssue, and keeps it for the end of the
    // fetch otherwise. An empty callback is ignored.
    void GetValueFromBeaconInstance(Callback callback);

    // The service's dependencies could not be resolved: it never starts, and the
    // callbacks waiting now or asked for later never run.
    void DependenciesIssue();

    // The headless source. Each ends a fetch that is still open (any status but
    // Initialized, Failed and DependenciesIssue) and is ignored otherwise.
    // Activates the fetched values, sets Initialized, then runs the waiting callbacks.
    void FetchSucceeded(RemoteConfigValues::Values fetched);
    // Sets Failed, then runs the waiting callbacks with the values held so far.
    void FetchFailed();

private:
    bool IsFinal() const;
    void Finish(InitializationStatus status);

    InitializationStatus status_ = InitializationStatus::Uninitialized;
    RemoteConfigValues values_;
    std::vector<Callback> onInitializeAction_;
};

} // namespace Vorek::Ads
