/*
 * Gives the restart wait a usable default at once and then lets a remote value replace it whenever
 * that value arrives. Both paths write the same component, so the default has to be set before the
 * remote value is asked for, or it could overwrite an answer that came at once.
 */
#include "Systems/WaitForRestartSystemInitialize.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "Systems/RestartAvailableData.h"

#include <stdexcept>

namespace Vorek::Systems {

void WaitForRestartSystemInitialize::Initialize()
{
    using Platform::Engine::Engine;
    const auto tenDaysAhead = Engine::Current().clock().Now().AddSeconds(DefaultWaitSeconds);
    contexts_.calculations->ReplaceWaitForRestart(false, tenDaysAhead);

    const auto& service = contexts_.services->remoteConfigService().Value;
    if (!service) throw std::logic_error("The RemoteConfigService component holds no remote configuration service.");
    // The callback holds the contexts and not this system, so it does not depend on the system's
    // lifetime, but the contexts must outlive it.
    Contexts* contexts = &contexts_;
    service->GetValueFromBeaconInstance([contexts](const Ads::RemoteConfigValues& instance) {
        ApplyRemoteValue(*contexts, instance.GetString(std::string(Ads::RemoteConfigService::RestartAvailableData)));
    });
}

void WaitForRestartSystemInitialize::ApplyRemoteValue(Contexts& contexts, const std::string& value)
{
    Platform::Engine::Debug::Log("ASDF: " + value);
    const auto data = RestartAvailableData::FromJson(value);
    if (!data) return;
    contexts.calculations->ReplaceWaitForRestart(data->RestartAvailable, data->RestartAvailableAt);
}

} // namespace Vorek::Systems
