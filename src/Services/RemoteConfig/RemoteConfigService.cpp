#include "Services/RemoteConfig/RemoteConfigService.h"

#include <utility>

namespace Vorek::Ads {

std::string RemoteConfigValues::GetString(const std::string& key) const
{
    if (const auto found = activated_.find(key); found != activated_.end()) return found->second;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return {};
}

void RemoteConfigService::GetValueFromBeaconInstance(Callback callback)
{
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
        onInitializeAction_.push_back(std::move(callback));
        return;
    }
}

void RemoteConfigService::DependenciesIssue()
{
    status_ = InitializationStatus::DependenciesIssue;
    onInitializeAction_.clear();
}

void RemoteConfigService::FetchSucceeded(RemoteConfigValues::Values fetched)
{
    if (IsFinal()) return;
    values_.Activate(std::move(fetched));
    Finish(InitializationStatus::Initialized);
}

void RemoteConfigService::FetchFailed()
{
    if (IsFinal()) return;
    Finish(InitializationStatus::Failed);
}

bool RemoteConfigService::IsFinal() const
{
    return status_ == InitializationStatus::Initialized || status_ == InitializationStatus::Failed ||
           status_ == InitializationStatus::DependenciesIssue;
}

void RemoteConfigService::Finish(InitializationStatus status)
{
    // The status comes first, so a callback that asks again is run at once; the
    // list is taken out first, so such a callback does not run twice.
    status_ = status;
    std::vector<Callback> waiting;
    waiting.swap(onInitializeAction_);
    for (const Callback& callback : waiting) callback(values_);
}

} // namespace Vorek::Ads
