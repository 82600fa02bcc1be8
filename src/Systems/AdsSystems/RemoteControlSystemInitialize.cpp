/*
 * Waits, frame by frame, for the analytics to be ready and then starts the remote configuration
 * service.
 */
#include "Systems/AdsSystems/RemoteControlSystemInitialize.h"

#include "Contexts/Contexts.h"
#include "Metrics/BeaconInitializeSystem.h"
#include "Services/RemoteConfig/RemoteConfigService.h"

namespace Vorek::Systems::AdsSystems {

void RemoteControlSystemInitialize::Execute()
{
    auto& services = *contexts_.services;
    if (!services.hasRemoteConfigService()) return;
    const auto& service = services.remoteConfigService().Value;
    if (!service) return;
    // Comes before the status check, so the lines are written both before and after the start.
    service->WriteHandedOverLog();
    if (Metrics::BeaconInitializeSystem::IsInitialized() &&
        service->Status() == Ads::RemoteConfigService::InitializationStatus::Uninitialized)
        service->InitializeAndUpdate();
}

} // namespace Vorek::Systems::AdsSystems
