#pragma once

// Included by the generated component code: must not include generated headers.

#include "Platform/RemoteConfig/RemoteConfig.h"

#include <string>

namespace Vorek::Ads {

// The remote configuration instance as its readers see it: the activated values
// over the in-app defaults. A key that has neither reads as empty text.
class RemoteConfigValues {
public:
    explicit RemoteConfigValues(Platform::RemoteConfig::IRemoteConfig& instance) : instance_(&instance) {}

    std::string GetString(const std::string& key) const { return instance_->GetString(key); }
    bool GetBoolean(const std::string& key) const { return instance_->GetBoolean(key); }
    Platform::RemoteConfig::IRemoteConfig& instance() const { return *instance_; }

private:
    Platform::RemoteConfig::IRemoteConfig* instance_;
};

} // namespace Vorek::Ads
