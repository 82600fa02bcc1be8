/*
 * Drives the remote configuration as a chain of continuations: defaults, fetch, activation, then
 * Finish, which sets the end status and runs the waiting callbacks. Updates take a second path,
 * from OnUpdateConfig through another activation to ApplyKey, which replaces components of the
 * calculations context. The continuations of both paths are wrapped by Guarded, which skips a step
 * whose service is gone. Status, callback list and contexts are used without a lock and belong to
 * the main thread; the handed-over log lines are shared between threads behind a mutex.
 */
#include "Services/RemoteConfig/RemoteConfigService.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/RemoteConfig/RemoteRecords.h"
#include "Systems/RestartAvailableData.h"

#include <stdexcept>
#include <utility>

namespace Vorek::Ads {

using Platform::RemoteConfig::ConfigError;
using Platform::RemoteConfig::ConfigUpdate;
using Platform::RemoteConfig::IRemoteConfig;
using Platform::RemoteConfig::LastFetchStatus;
using Platform::RemoteConfig::TaskResult;
using Platform::Engine::Debug;

// A null pointer has to be refused before values_ is built, since that dereferences remoteConfig_
// and keeps a pointer to the object, which the shared ownership here keeps alive.
RemoteConfigService::RemoteConfigService(Contexts& contexts, std::shared_ptr<IRemoteConfig> remoteConfig)
    : contexts_(contexts),
      remoteConfig_(remoteConfig ? std::move(remoteConfig)
                                 : throw std::invalid_argument("RemoteConfigService needs a remote configuration")),
      values_(*remoteConfig_),
      alive_(std::make_shared<RemoteConfigService*>(this)),
      mainThread_(std::this_thread::get_id())
{
}

RemoteConfigService::~RemoteConfigService()
{
    // The guard goes first: a continuation or notice that starts after this line finds nothing to
    // lock and returns without touching the members.
    alive_.reset();
    if (updateListener_) remoteConfig_->RemoveUpdateListener(*updateListener_);
}

IRemoteConfig::Continuation RemoteConfigService::Guarded(std::function<void(const TaskResult&)> step)
{
    // The steps capture a bare `this`, so the lock has to succeed before one is called.
    return [alive = std::weak_ptr<RemoteConfigService*>(alive_), step = std::move(step)](const TaskResult& task) {
        const auto self = alive.lock();
        if (!self) return;
        (*self)->WriteHandedOverLog();
        step(task);
    };
}

void RemoteConfigService::InitializeAndUpdate()
{
    // The service starts once per run, and never after its dependencies failed.
    if (status_ != InitializationStatus::Uninitialized) return;
    const Platform::RemoteConfig::Defaults defaults{{std::string(BannerAvailable), false}};
    status_ = InitializationStatus::SettingDefaults;
    Debug::Log("Set default");
    remoteConfig_->SetDefaultsAsync(defaults, Guarded([this](const TaskResult&) {
        status_ = InitializationStatus::FetchingData;
        FetchDataAsync();
    }));

    // Subscribed once, however often the start runs.
    if (updateListener_) remoteConfig_->RemoveUpdateListener(*updateListener_);
    // The listener checks the guard itself instead of using Guarded, which writes to the log at
    // once, while a notice may arrive off the main thread.
    updateListener_ = remoteConfig_->AddUpdateListener(
        [alive = std::weak_ptr<RemoteConfigService*>(alive_)](IRemoteConfig& sender, const ConfigUpdate& update) {
            if (const auto self = alive.lock()) (*self)->OnUpdateConfig(sender, update);
        });
}

void RemoteConfigService::FetchDataAsync()
{
    Debug::Log("Fetching data...");
    remoteConfig_->FetchAsync(0.0, Guarded([this](const TaskResult& fetchTask) { FetchComplete(fetchTask); }));
}

void RemoteConfigService::FetchComplete(const TaskResult& fetchTask)
{
    if (!fetchTask.IsCompleted) {
        Debug::LogError("Retrieval hasn't finished.");
        Finish(InitializationStatus::Failed);
        return;
    }
    // A completed task says only that the fetch has ended; whether it succeeded is read from Info.
    const auto info = remoteConfig_->Info();
    if (info.Status == LastFetchStatus::Success) {
        remoteConfig_->ActivateAsync(Guarded([this](const TaskResult&) {
            Debug::Log("Remote data loaded and ready for use. Last fetch time " +
                       remoteConfig_->Info().FetchTime.ToInvariantString() + ".");
            // Finishing inside the continuation keeps waiting readers from being called before the
            // activation has ended.
            Finish(InitializationStatus::Initialized);
        }));
        return;
    }
    Debug::LogError("FetchComplete was unsuccessful\nLastFetchStatus: " +
                    std::string(Platform::RemoteConfig::LastFetchStatusName(info.Status)));
    // Failure also runs the waiting callbacks, which then read earlier activated values or the
    // defaults.
    Finish(InitializationStatus::Failed);
}

void RemoteConfigService::GetValueFromBeaconInstance(Callback callback)
{
    // Calling an empty std::function throws, so one must not reach the waiting list either.
    if (!callback) return;
    switch (status_) {
    case InitializationStatus::Failed:
    case InitializationStatus::Initialized:
        callback(values_);
        return;
    case InitializationStatus::DependenciesIssue:
        return;
    case InitializationStatus::Uninitialized:
    case InitializationStatus::SettingDefaults:
    case InitializationStatus::FetchingData:
        OnInitializeAction.push_back(std::move(callback));
        return;
    }
}

void RemoteConfigService::DependenciesIssue()
{
    status_ = InitializationStatus::DependenciesIssue;
    OnInitializeAction.clear();
}

void RemoteConfigService::Finish(InitializationStatus status)
{
    // A dependency failure reported meanwhile stays final.
    if (status_ == InitializationStatus::DependenciesIssue) return;
    // The status comes first, so a callback that asks again is run at once; the
    // list is taken out first, so such a callback does not run twice.
    status_ = status;
    std::vector<Callback> waiting;
    waiting.swap(OnInitializeAction);
    for (const Callback& callback : waiting) callback(values_);
}

void RemoteConfigService::OnUpdateConfig(IRemoteConfig& sender, const ConfigUpdate& update)
{
    if (update.Error != ConfigError::None) {
        LogFromAnyThread(false, "Error occurred while listening: " +
                                    std::string(Platform::RemoteConfig::ConfigErrorName(update.Error)));
        return;
    }
    std::string keys;
    for (const auto& key : update.UpdatedKeys) keys += (keys.empty() ? "" : ", ") + key;
    LogFromAnyThread(false, "Auto-fetch has received a new config. Updated keys: " + keys);
    // The keys are copied because `update` is only a reference to the caller's notice. `sender` is
    // captured by reference and has to live until the activation ends.
    sender.ActivateAsync(Guarded([this, &sender, updatedKeys = update.UpdatedKeys](const TaskResult&) {
        Debug::Log("Remote data loaded and ready (last fetch time " + sender.Info().FetchTime.ToInvariantString() +
                   ").");
        ApplyUpdatedKeys(updatedKeys);
    }));
}

void RemoteConfigService::ApplyUpdatedKeys(const std::vector<std::string>& keys)
{
    for (const auto& key : keys) {
        // Each key has its own try: if the second of three holds malformed text, the first and
        // third are still applied.
        try {
            ApplyKey(key);
        } catch (const std::exception& error) {
            Debug::LogError("Remote update key" + key + " failed with error: " + error.what());
        }
    }
}

void RemoteConfigService::ApplyKey(const std::string& key)
{
    auto& calculations = *contexts_.calculations;
    // Both banner records carry over fields of the existing component, so without one there is
    // nothing to merge into; the exception ends up as this key's log line.
    const auto requireAdsControl = [&calculations]() -> const AdsControlComponent& {
        if (!calculations.hasAdsControl()) throw std::logic_error("the calculations context has no AdsControl");
        return calculations.adsControl();
    };
    if (key == ActiveBannerData) {
        // Parsing comes before any change, so a refused text leaves the component as it was.
        const auto record = ::ActiveBannerData::FromJson(remoteConfig_->GetString(key));
        const auto& current = requireAdsControl();
        // The fields to keep are copied out before the replacement, because `current` refers to
        // the very component being replaced.
        const bool hasBanner = current.hasBanner;
        const auto timings = current.bannerTimings;
        calculations.ReplaceAdsControl(record.AdsAvailable, hasBanner, timings, record.ProviderType);
    } else if (key == BannerTimings) {
        const auto timings = BannerTimingsFromJson(remoteConfig_->GetString(key));
        const auto& current = requireAdsControl();
        const bool adsAvailable = current.adsAvailable;
        const bool hasBanner = current.hasBanner;
        const auto provider = current.adsProvider;
        calculations.ReplaceAdsControl(adsAvailable, hasBanner, timings, provider);
    } else if (key == RestartAvailableData) {
        const auto record = Systems::RestartAvailableData::FromJson(remoteConfig_->GetString(key));
        // Here a refused text can show as an empty result, which is turned into an exception so
        // that it is logged like the others. No existing component is needed, as the record
        // supplies both values.
        if (!record) throw std::invalid_argument("the text is no RestartAvailableData record");
        calculations.ReplaceWaitForRestart(record->RestartAvailable, record->RestartAvailableAt);
    }
}

void RemoteConfigService::LogFromAnyThread(bool error, std::string text)
{
    if (std::this_thread::get_id() != mainThread_) {
        std::lock_guard lock(handedOverMutex_);
        handedOver_.push_back({error, std::move(text)});
        return;
    }
    // Earlier lines from other threads go out first, ahead of this newer one.
    WriteHandedOverLog();
    if (error)
        Debug::LogError(text);
    else
        Debug::Log(text);
}

void RemoteConfigService::WriteHandedOverLog()
{
    std::vector<LogLine> lines;
    {
        std::lock_guard lock(handedOverMutex_);
        // Swapping keeps the lock short: the lines are written after it is released, so a slow log
        // does not hold up a thread handing over its own.
        lines.swap(handedOver_);
    }
    for (const auto& line : lines) {
        if (line.error)
            Debug::LogError(line.text);
        else
            Debug::Log(line.text);
    }
}

} // namespace Vorek::Ads
