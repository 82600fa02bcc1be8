/*
 * Adds one half of the portal systems, picked by the batch, so the rooms and the camera features
 * can each hold their own instance.
 */
#include "Systems/RoomSystems/Portals/PortalsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/RoomSystems/Portals/PortalSystems.h"

namespace Vorek::Systems::RoomSystems::Portals {

PortalsFeature::PortalsFeature(Contexts& contexts, FeatureBatch batch) : Feature("PortalsFeature")
{
    switch (batch) {
    case FeatureBatch::Rooms:
        Add<PortalActivatorSystem>(contexts);
        Add<ActivePortalCameraMinZoomCalculatorSystem>(contexts);
        Add<SetPortalTransitionViewSystem>(contexts);
        break;
    case FeatureBatch::CameraControl:
        Add<ZoomToPortalProgressSystem>(contexts);
        Add<CameraPortalZoomTransitionCloser>(contexts);
        // Comes after the closer, so a progress stepped in this frame also moves the camera in
        // this frame.
        Add<CameraPositionZoomProgressControlSystem>(contexts);
        break;
    case FeatureBatch::None:
        break;
    }
}

} // namespace Vorek::Systems::RoomSystems::Portals
