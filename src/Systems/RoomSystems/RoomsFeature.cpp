#include "Systems/RoomSystems/RoomsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/CameraControlSystems/CameraCloserSystems.h"
#include "Systems/RoomGraffitiSystems/HiddenGraffitiEffectSystems.h"
#include "Systems/RoomGraffitiSystems/OutScreenGraffitiChangeSystem.h"
#include "Systems/RoomSystems/BlackholeThings/BlackholeThingsFeature.h"
#include "Systems/RoomSystems/BlackoutControlSystem.h"
#include "Systems/RoomSystems/GraffitiPlaces/GraffitiViewLoadSystems.h"
#include "Systems/RoomSystems/InitRooms.h"
#include "Systems/RoomSystems/LoadRoomSystem.h"
#include "Systems/RoomSystems/Portals/PortalSystems.h"
#include "Systems/RoomSystems/Portals/PortalsFeature.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"
#include "Systems/RoomSystems/SwitchRoomSystems.h"

namespace Vorek::Systems::RoomSystems {

RoomsFeature::RoomsFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig,
                           const Configs::Rooms::Graffiti::GraffitiImages& images)
    : Feature("RoomsFeature")
{
    Add<RoomsConfigInitializeSystem>(*contexts.roomsConfig, *contexts.services, roomsConfig);
    Add<InitRooms>(*contexts.game, *contexts.services, *contexts.calculations, roomsConfig);
    Add<SwitchRoomSystem>(contexts, roomsConfig);
    Add<CalculateSwitchTransitionProgressSystem>(contexts, roomsConfig);
    Add<LoadTransitionRoomSystem>(contexts, roomsConfig);
    Add<CameraControlSystems::CameraCloserSystem>(contexts);
    Add<CompleteCloserHandlerSystem>(contexts);
    Add<LoadRoomSystem>(contexts, roomsConfig);
    Add<RoomGraffitiSystems::OutScreenGraffitiChangeSystem>(contexts, roomsConfig);
    Add<GraffitiTextViewLoadSystem>(contexts);
    Add<GraffitiImageViewLoadSystem>(contexts, images);
    Add<Portals::PortalViewLoadSystem>(contexts);
    Add<CheckImageGraffitiPlaceProportionality>(contexts, images);
    Add<RoomGraffitiSystems::SetGraffitiHiddenEffectSystem>(contexts, roomsConfig);
    Add<RoomGraffitiSystems::PlayGraffitiHiddenEffectSystem>(contexts, roomsConfig);
    Add<Portals::PortalsFeature>(contexts, Portals::PortalsFeature::FeatureBatch::Rooms);
    Add<BlackholeThingsFeature>(contexts);
    Add<BlackoutControlSystem>(contexts);
}

} // namespace Vorek::Systems::RoomSystems
