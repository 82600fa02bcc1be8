/*
 * Looks up the entity indexed under the id, settles the remove and duplicate cases, and only then
 * reads the configuration and builds a portal. The checks that can reject an add come before the
 * old Portal is removed, so a rejected add leaves the entities as they were.
 */
#include "Logic/Actions/Portals/SetPortalAction.h"

#include "Configs/Configs.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Logic::Actions::Portals {

void SetPortalAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    GameEntity* existing = ::ContextsExtensions::GetEntityWithPortalPortalId(game, portalId);
    // Removing only sets a flag, so repeating it changes nothing, and an id that no portal holds
    // passes without an error line.
    if (isRemoveAction) {
        if (existing != nullptr) existing->isDestructed(true);
        return;
    }
    if (existing != nullptr && !existing->isDestructed()) return;

    const Configs::PortalsConfig* portals =
        contexts.services->hasConfigsService() && contexts.services->configsService().Value
            ? contexts.services->configsService().Value->PortalsConfig.get()
            : nullptr;
    // Each pointer is tested before it is followed, and GetConfig below is reached only for an id
    // the map contains.
    if (portals == nullptr || !portals->configs || !portals->configs->contains(portalId)) {
        Platform::Engine::Debug::LogError("SetPortalAction: the portals config has no portal " + portalId);
        return;
    }
    // A portal on its way out gives up its Portal (and with it the id in the index)
    // and goes at the end-of-frame cleanup; the new one takes the id.
    if (existing != nullptr) existing->RemovePortal();

    const Configs::PortalConfig config = portals->GetConfig(portalId);
    // Both parts of the configuration are optional: without TransformData the placement is a
    // default-constructed one, and without BindToRoom the room name is empty.
    const Configs::PortalTransformData placement = config.TransformData.value_or(Configs::PortalTransformData{});
    const std::string room = config.BindToRoom ? config.BindToRoom->Value() : std::string();

    GameEntity& portal = game.CreateEntity();
    portal.AddPosition(placement.Position);
    portal.AddRotation(placement.Rotation);
    portal.AddScale(placement.Scale);
    portal.AddBindToRoomState(room);
    portal.isStorageData(true);
    portal.AddSomethingHereEvent(room);
    portal.AddPortal(config.Id, config.ZoomRect, switchToRoom, room);
    // InNeedView and RemovedView are set from this as opposites. A portal bound to "hall" while
    // "hall" is current gets InNeedView only; with "attic" current it gets RemovedView only.
    // Having no RoomState counts as not here.
    const bool here = game.hasRoomState() && game.roomState().Value == room;
    portal.isInNeedView(here);
    portal.isSavableEntity(true);
    portal.isRemovedView(!here);
    portal.AddSortingGroupMember(Constants::SortingOrder::Portals);
    portal.AddOrderInLayer(0, 0);
}

} // namespace Vorek::Logic::Actions::Portals
