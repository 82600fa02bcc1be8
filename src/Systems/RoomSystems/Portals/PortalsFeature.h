#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::RoomSystems::Portals {

// The portal systems, built once per half. Rooms: PortalActivatorSystem,
// ActivePortalCameraMinZoomCalculatorSystem, SetPortalTransitionViewSystem.
// CameraControl: ZoomToPortalProgressSystem, CameraPortalZoomTransitionCloser,
// CameraPositionZoomProgressControlSystem. None: nothing.
class PortalsFeature final : public Feature {
public:
    enum class FeatureBatch { None = 0, CameraControl = 1, Rooms = 2 };

    PortalsFeature(Contexts& contexts, FeatureBatch batch);
};

} // namespace Vorek::Systems::RoomSystems::Portals
