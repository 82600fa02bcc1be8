/*
 * Assembles the systems that run a room, from the start-up conversion of its configuration through
 * switching and loading to views, portals and blackout. The constructor only registers them, and
 * the order of the Add calls is the order in which they work, so moving a line changes which
 * systems see a change in the same frame. The configuration pointer is handed on unchecked,
 * because the systems accept null for an absent asset.
 */
#include "Systems/RoomSystems/RoomsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/PendingFeature.h"
#include "Systems/RoomSystems/BlackoutControlSystem.h"
#include "Systems/RoomSystems/InitRooms.h"
#include "Systems/RoomSystems/LoadRoomSystem.h"
#include "Systems/RoomSystems/Portals/PortalSystems.h"
#include "Systems/RoomSystems/Portals/PortalsFeature.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"

namespace Vorek::Systems::RoomSystems {

namespace {

// The members that come with room switching, the camera glide, the inscription
// places, portals, hidden inscriptions and black-hole things.
VOREK_PENDING_ENTRY(SwitchRoomSystem);
VOREK_PENDING_ENTRY(CalculateSwitchTransitionProgressSystem);
VOREK_PENDING_ENTRY(LoadTransitionRoomSystem);
VOREK_PENDING_ENTRY(CameraCloserSystem);
VOREK_PENDING_ENTRY(CompleteCloserHandlerSystem);
VOREK_PENDING_ENTRY(OutScreenGraffitiChangeSystem);
VOREK_PENDING_ENTRY(GraffitiTextViewLoadSystem);
VOREK_PENDING_ENTRY(GraffitiImageViewLoadSystem);
VOREK_PENDING_ENTRY(CheckImageGraffitiPlaceProportionality);
VOREK_PENDING_ENTRY(SetGraffitiHiddenEffectSystem);
VOREK_PENDING_ENTRY(PlayGraffitiHiddenEffectSystem);
VOREK_PENDING_ENTRY(BlackholeThingsFeature);

} // namespace

RoomsFeature::RoomsFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig,
                           const Configs::Rooms::Graffiti::GraffitiImages& images)
    : Feature("RoomsFeature")
{
    // The contexts are dereferenced here and in the next line, so they must exist before the
    // feature is built.
    Add<RoomsConfigInitializeSystem>(*contexts.roomsConfig, *contexts.services, roomsConfig);
    Add<InitRooms>(*contexts.game, *contexts.services, *contexts.calculations, roomsConfig);
    Add<SwitchRoomSystem>(contexts, roomsConfig);
    Add<CalculateSwitchTransitionProgressSystem>(contexts, roomsConfig);
    Add<LoadTransitionRoomSystem>(contexts, roomsConfig);
    Add<CameraCloserSystem>(contexts);
    Add<CompleteCloserHandlerSystem>(contexts);
    Add<LoadRoomSystem>(contexts, roomsConfig);
    Add<OutScreenGraffitiChangeSystem>(contexts, roomsConfig);
    Add<GraffitiTextViewLoadSystem>(contexts);
    Add<GraffitiImageViewLoadSystem>(contexts, images);
    // Added here and not inside PortalsFeature, so that portal views are requested together with
    // the other views, right after the room is loaded.
    Add<Portals::PortalViewLoadSystem>(contexts);
    Add<CheckImageGraffitiPlaceProportionality>(contexts, images);
    Add<SetGraffitiHiddenEffectSystem>(contexts, roomsConfig);
    Add<PlayGraffitiHiddenEffectSystem>(contexts, roomsConfig);
    // Only the rooms half; the camera half must follow the camera's own systems and is added
    // there.
    Add<Portals::PortalsFeature>(contexts, Portals::PortalsFeature::FeatureBatch::Rooms);
    Add<BlackholeThingsFeature>(contexts);
    Add<BlackoutControlSystem>(contexts);
}

} // namespace Vorek::Systems::RoomSystems
