#pragma once

// Included by the generated component code: must not include generated headers.

#include "Platform/RemoteConfig/RemoteConfig.h"
#include "Services/RemoteConfig/RemoteConfigValues.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class Contexts;

namespace Vorek::Ads {

// The game's access to the remote configuration. It sets the built-in defaults,
// fetches and activates the server's values once per run, hands the activated
// values to the readers that asked for them, and applies later real-time updates
// to the calculations context.
//
// Readers ask with a callback: it runs at once when the fetch has already ended
// (successfully or not), on the main thread when it ends, and never when the
// service could not start because its dependencies failed. Every continuation of
// the platform service runs on the main thread; an update notice may arrive on
// another thread, where it only hands its log lines over and asks for activation.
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

    // Built on the main thread, which its continuations and log lines keep to.
    RemoteConfigService(Contexts& contexts, std::shared_ptr<Platform::RemoteConfig::IRemoteConfig> remoteConfig);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    InitializationStatus Status() const { return status_; }
    const RemoteConfigValues& values() const { return values_; }

    // Starts the service: the defaults, then the fetch, then the activation, each
    // after the previous one's continuation; subscribes to updates at once. Does
    // nothing unless the status is Uninitialized.
    void InitializeAndUpdate();

    // Runs the callback with the values now when the status is Initialized or
    // Failed, drops it after DependenciesIssue, and keeps it for the end of the
    // fetch otherwise. An empty callback is ignored.
    void GetValueFromBeaconInstance(Callback callback);

    // The service's dependencies could not be resolved: it never starts, and the
    // callbacks waiting now or asked for later never run.
    void DependenciesIssue();

    // The steps of the start and of an update; the platform's continuations and
    // listener call them.
    void FetchDataAsync();
    void FetchComplete(const Platform::RemoteConfig::TaskResult& fetchTask);
    void OnUpdateConfig(Platform::RemoteConfig::IRemoteConfig& sender,
                        const Platform::RemoteConfig::ConfigUpdate& update);

    // Writes to the log, on the main thread, the lines that update notices on other
    // threads handed over. Every continuation does it first; a frame system calls
    // it too, so a lone error notice is not held back.
    void WriteHandedOverLog();

private:
    struct LogLine {
        bool error;
        std::string text;
    };

    void Finish(InitializationStatus status);
    void ApplyUpdatedKeys(const std::vector<std::string>& keys);
    void ApplyKey(const std::string& key);
    // Writes now on the main thread (after what was handed over), else hands over.
    void LogFromAnyThread(bool error, std::string text);
    // A continuation that runs only while this service lives.
    Platform::RemoteConfig::IRemoteConfig::Continuation Guarded(
        std::function<void(const Platform::RemoteConfig::TaskResult&)> step);

    Contexts& contexts_;
    std::shared_ptr<Platform::RemoteConfig::IRemoteConfig> remoteConfig_;
    RemoteConfigValues values_;
    InitializationStatus status_ = InitializationStatus::Uninitialized;
    std::vector<Callback> OnInitializeAction;
    std::optional<Platform::RemoteConfig::IRemoteConfig::ListenerId> updateListener_;
    std::shared_ptr<RemoteConfigService*> alive_;
    const std::thread::id mainThread_;
    std::mutex handedOverMutex_;
    std::vector<LogLine> handedOver_;
};

} // namespace Vorek::Ads
