#pragma once

// All camera control, once a frame, in this order: the zoom (condition, pinch,
// apply, clamp, the portal transition), the drag (condition, drag vector, axis lock),
// the hard range, the move itself, the switch processes, the glide control, the hard
// clamp, the blocked directions, the shake, then the portals' camera half. Zoom comes
// before the drag so a drag uses this frame's size; the switch progress is measured
// on the dragged position before the hard clamp.

#include "Feature.h"

class Contexts;

namespace Vorek::Configs {
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Systems::CameraControlSystems {

class CameraControlFeature final : public Feature {
public:
    // The rooms configuration (null when the asset is absent) goes to the glide control.
    CameraControlFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);
};

} // namespace Vorek::Systems::CameraControlSystems
