#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Configs {
class RoomsConfig;
namespace Rooms::Graffiti {
class GraffitiImages;
} // namespace Rooms::Graffiti
} // namespace Vorek::Configs

namespace Vorek::Systems::RoomSystems {

// Everything about rooms, once a frame, in order: RoomsConfigInitializeSystem,
// InitRooms, SwitchRoomSystem, CalculateSwitchTransitionProgressSystem,
// LoadTransitionRoomSystem, CameraCloserSystem, CompleteCloserHandlerSystem,
// LoadRoomSystem, OutScreenGraffitiChangeSystem, GraffitiTextViewLoadSystem,
// GraffitiImageViewLoadSystem, PortalViewLoadSystem,
// CheckImageGraffitiPlaceProportionality, SetGraffitiHiddenEffectSystem,
// PlayGraffitiHiddenEffectSystem, PortalsFeature, BlackholeThingsFeature,
// BlackoutControlSystem. The end of a camera glide comes before room loading, so a
// switch that ends in a frame loads its room in that frame; room loading comes
// before the view loading, so what it makes gets its views in the same frame.
class RoomsFeature final : public Feature {
public:
    // A null `roomsConfig` means the asset is absent. Both outlive the feature.
    RoomsFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig,
                 const Configs::Rooms::Graffiti::GraffitiImages& images);
};

} // namespace Vorek::Systems::RoomSystems
