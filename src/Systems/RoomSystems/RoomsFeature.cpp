#include "Systems/RoomSystems/RoomsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/PendingFeature.h"
#include "Systems/RoomGraffitiSystems/HiddenGraffitiEffectSystems.h"
#include "Systems/RoomGraffitiSystems/OutScreenGraffitiChangeSystem.h"
#include "Systems/RoomSystems/BlackholeThings/BlackholeThingsFeature.h"
#include "Systems/RoomSystems/BlackoutControlSystem.h"
#include "Systems/RoomSystems/InitRooms.h"
#include "Systems/RoomSystems/LoadRoomSystem.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"

namespace Vorek::Systems::RoomSystems {

namespace {

// The members that come with room switching, the camera glide, the inscription
// place views and portals.
VOREK_PENDING_ENTRY(SwitchRoomSystem);
VOREK_PENDING_ENTRY(CalculateSwitchTransitionProgressSystem);
VOREK_PENDING_ENTRY(LoadTransitionRoomSystem);
VOREK_PENDING_ENTRY(CameraCloserSystem);
VOREK_PENDING_ENTRY(CompleteCloserHandlerSystem);
VOREK_PENDING_ENTRY(GraffitiTextViewLoadSystem);
VOREK_PENDING_ENTRY(GraffitiImageViewLoadSystem);
VOREK_PENDING_ENTRY(PortalViewLoadSystem);
VOREK_PENDING_ENTRY(CheckImageGraffitiPlaceProportionality);
VOREK_PENDING_ENTRY(PortalsFeature);

} // namespace

RoomsFeature::RoomsFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig,
                           const Configs::Rooms::Graffiti::GraffitiImages& images)
    : Feature("RoomsFeature")
{
    Add<RoomsConfigInitializeSystem>(*contexts.roomsConfig, *contexts.services, roomsConfig);
    Add<InitRooms>(*contexts.game, *contexts.services, *contexts.calculations, roomsConfig);
    Add<SwitchRoomSystem>(contexts, roomsConfig);
    Add<CalculateSwitchTransitionProgressSystem>(contexts, roomsConfig);
    Add<LoadTransitionRoomSystem>(contexts, roomsConfig);
    Add<CameraCloserSystem>(contexts);
    Add<CompleteCloserHandlerSystem>(contexts);
    Add<LoadRoomSystem>(contexts, roomsConfig);
    Add<RoomGraffitiSystems::OutScreenGraffitiChangeSystem>(contexts, roomsConfig);
    Add<GraffitiTextViewLoadSystem>(contexts);
    Add<GraffitiImageViewLoadSystem>(contexts, images);
    Add<PortalViewLoadSystem>(contexts);
    Add<CheckImageGraffitiPlaceProportionality>(contexts, images);
    Add<RoomGraffitiSystems::SetGraffitiHiddenEffectSystem>(contexts, roomsConfig);
    Add<RoomGraffitiSystems::PlayGraffitiHiddenEffectSystem>(contexts, roomsConfig);
    Add<PortalsFeature>(contexts);
    Add<BlackholeThingsFeature>(contexts);
    Add<BlackoutControlSystem>(contexts);
}

} // namespace Vorek::Systems::RoomSystems
