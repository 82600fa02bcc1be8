/*
 * Decides whether the battery message is due, and shows it. Besides the shown list it uses two
 * live checks: a tagged entity that still exists, and the exemption state reported by the
 * permission service.
 */
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageRequestIgnoreBatteryOptimizations.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/Permissions/IPermissionsService.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageEntities.h"

namespace Vorek::Systems::ApplicationPauseSystems {

bool StartMessageRequestIgnoreBatteryOptimizations::CanBeExecuted(Contexts& contexts)
{
    // Finds the entity that Execute tags below, so a message that still exists is not created a
    // second time, whatever the shown list says.
    for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::Tag()).GetEntities())
        if (entity != nullptr && entity->tag().Value == MessageId) return false;
    ServicesContext& services = *contexts.services;
    // The component can be present while holding a null pointer, so both are tested before the
    // call.
    if (!services.hasPermissionService() || !services.permissionService().Value) return false;
    if (services.permissionService().Value->IsIgnoringBatteryOptimizations()) return false;
    return !StartMessages::WasShown(contexts, MessageId);
}

void StartMessageRequestIgnoreBatteryOptimizations::Execute(Contexts& contexts)
{
    GameEntity& entity =
        StartMessages::CreateMessageEntity(contexts, Constants::Views::StartMessageRequestIgnoreBatteryPermission);
    // Must be the same id that CanBeExecuted compares tags with.
    entity.AddTag(MessageId);
    StartMessages::MarkShown(contexts, MessageId);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
