/*
 * Builds the camera feature and compares the type names of its entries with the expected sequence,
 * so that a system added, dropped or moved shows up as a failure.
 */
#include "Systems/CameraControlSystems/CameraControlFeature.h"

#include "Platform/Core/TypeNames.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Zoom before the drag, the switch processes on the dragged position before the hard
// clamp: the order is the behaviour.
TEST(CameraControlFeature, HoldsItsMembersInOrder)
{
    Vorek::Testing::FrameTestWorld world;
    // Nothing is executed here, so the null second argument is enough for construction. The world
    // is declared first because the feature is built on its contexts and must go before them.
    const Vorek::Systems::CameraControlSystems::CameraControlFeature feature(world.contexts, nullptr);
    std::vector<std::string> names;
    for (const auto& entry : feature.entries()) {
        const auto& system = *entry;
        names.push_back(Vorek::Platform::Core::ShortTypeName(typeid(system)));
    }
    // PortalsFeature appears as a single entry: the list is not flattened, so the order inside it
    // is not checked here.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "CameraZoomConditionSystem", "CameraZoomInputEventSystem", "CameraZoomSystem",
                         "CameraZoomLimitSystem", "CameraZoomPortalTransitionSenderSystem", "CameraMoveConditionSystem",
                         "CalculateCameraMoveSystem", "CameraMoveStabilizationSystem", "CameraMoveLimitPositionsSystem",
                         "CameraDragSystem", "CameraStartSwitchingSystem", "CameraCloserControlSystem",
                         "CameraMoveLimitSystem", "CameraMoveDirectionsBlockerSystem", "ShakeCameraSystem",
                         "PortalsFeature"}));
}

} // namespace
