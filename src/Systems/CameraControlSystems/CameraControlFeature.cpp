#include "Systems/CameraControlSystems/CameraControlFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/CameraControlSystems/CameraCloserSystems.h"
#include "Systems/CameraControlSystems/CameraDragSystems.h"
#include "Systems/CameraControlSystems/CameraLimitSystems.h"
#include "Systems/CameraControlSystems/CameraMoveStabilizationSystem.h"
#include "Systems/CameraControlSystems/CameraZoomSystems.h"
#include "Systems/CameraControlSystems/ShakeCameraSystem.h"
#include "Systems/PendingFeature.h"

namespace Vorek::Systems::CameraControlSystems {

namespace {

// The members that come with portals: the zoom into a portal and the portals' camera
// half (the portals feature's CameraControl batch).
VOREK_PENDING_ENTRY(CameraZoomPortalTransitionSenderSystem);
VOREK_PENDING_ENTRY(PortalsFeature);

} // namespace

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
    Add<CameraMoveStabilizationSystem>(contexts);
    Add<CameraMoveLimitPositionsSystem>(contexts);
    Add<CameraDragSystem>(contexts);
    Add<CameraStartSwitchingSystem>(contexts);
    Add<CameraCloserControlSystem>(contexts, roomsConfig);
    Add<CameraMoveLimitSystem>(contexts);
    Add<CameraMoveDirectionsBlockerSystem>(contexts);
    Add<ShakeCameraSystem>(contexts);
    Add<PortalsFeature>(contexts);
}

} // namespace Vorek::Systems::CameraControlSystems
