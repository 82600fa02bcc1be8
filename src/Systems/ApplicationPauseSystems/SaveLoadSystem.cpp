/*
 * Writes the main state to the save service in a pass where the application is paused.
 */
#include "Systems/ApplicationPauseSystems/SaveLoadSystem.h"

#include "Contexts/Contexts.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Systems/ApplicationPauseSystems/SetInNeedViewToViewedEntities.h"

namespace Vorek::Systems::ApplicationPauseSystems {

void SaveLoadSystem::Execute()
{
    if (!IsApplicationPaused(contexts_)) return;
    ServicesContext& services = *contexts_.services;
    // The service entry can exist and still hold a null pointer, so both are tested before the
    // call.
    if (!services.hasSaveLoadService() || !services.saveLoadService().Value) return;
    services.saveLoadService().Value->SaveState(contexts_, Services::SaveLoadService::SaveLoadService::MainState);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
