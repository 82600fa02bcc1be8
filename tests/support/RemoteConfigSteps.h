#pragma once

// Drives a remote configuration service over the headless layer: each open call
// ends, then the main thread drains its continuation, until no call is open.

#include "Platform/RemoteConfig/Headless.h"
#include "Services/RemoteConfig/RemoteConfigService.h"

#include <optional>

namespace Vorek::Testing {

inline void RunRemoteCalls(Platform::RemoteConfig::HeadlessRemoteConfig& remote)
{
    while (remote.CompleteNext()) remote.RunMainThreadContinuations();
}

// Starts the service with the server holding `server` (nullopt: unreachable) and
// runs the start to its end.
inline void RunRemoteStart(Ads::RemoteConfigService& service, Platform::RemoteConfig::HeadlessRemoteConfig& remote,
                           std::optional<Platform::RemoteConfig::HeadlessRemoteConfig::Values> server)
{
    remote.SetServerValues(std::move(server));
    service.InitializeAndUpdate();
    RunRemoteCalls(remote);
}

} // namespace Vorek::Testing
