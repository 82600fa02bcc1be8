/*
 * Assembles the camera systems into one feature, with the sequence of Add calls as the run order.
 * The systems hand results to one another through components, so moving a line changes which
 * values a later step reads.
 */
#include "Systems/CameraControlSystems/CameraControlFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/CameraControlSystems/CameraCloserSystems.h"
#include "Systems/CameraControlSystems/CameraDragSystems.h"
#include "Systems/CameraControlSystems/CameraLimitSystems.h"
#include "Systems/CameraControlSystems/CameraMoveStabilizationSystem.h"
#include "Systems/CameraControlSystems/CameraZoomSystems.h"
#include "Systems/CameraControlSystems/ShakeCameraSystem.h"
#include "Systems/RoomSystems/Portals/PortalSystems.h"
#include "Systems/RoomSystems/Portals/PortalsFeature.h"

namespace Vorek::Systems::CameraControlSystems {

using RoomSystems::Portals::CameraZoomPortalTransitionSenderSystem;
using RoomSystems::Portals::PortalsFeature;

CameraControlFeature::CameraControlFeature(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : Feature("CameraControlFeature")
{
    Add<CameraZoomConditionSystem>(contexts);
    Add<CameraZoomInputEventSystem>(contexts);
    Add<CameraZoomSystem>(contexts);
    Add<CameraZoomLimitSystem>(contexts);
    Add<CameraZoomPortalTransitionSenderSystem>(contexts);
    Add<CameraMoveConditionSystem>(contexts);
    Add<CalculateCameraMoveSystem>(contexts);
    // The axis lock has to act on the drag vector before CameraDragSystem spends it.
    Add<CameraMoveStabilizationSystem>(contexts);
    // Must precede the switching and clamping systems, which read the CameraMoveLimitPositions
    // written here.
    Add<CameraMoveLimitPositionsSystem>(contexts);
    Add<CameraDragSystem>(contexts);
    Add<CameraStartSwitchingSystem>(contexts);
    // Only starts or cancels a glide; CameraCloserSystem, which advances it, is not added in this
    // list.
    Add<CameraCloserControlSystem>(contexts, roomsConfig);
    Add<CameraMoveLimitSystem>(contexts);
    Add<CameraMoveDirectionsBlockerSystem>(contexts);
    Add<ShakeCameraSystem>(contexts);
    Add<PortalsFeature>(contexts, PortalsFeature::FeatureBatch::CameraControl);
}

} // namespace Vorek::Systems::CameraControlSystems
