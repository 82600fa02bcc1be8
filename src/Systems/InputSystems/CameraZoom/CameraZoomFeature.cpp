/*
 * Puts the zoom's set-up, measuring and restart under one feature, in the order they depend on
 * each other.
 */
#include "Systems/InputSystems/CameraZoom/CameraZoomFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/InputSystems/CameraZoom/CalculateDistanceBetweenTwoFingers.h"
#include "Systems/InputSystems/CameraZoom/CameraZoomStart.h"
#include "Systems/InputSystems/CameraZoom/InitializeCameraZoomData.h"

namespace Vorek::Systems::InputSystems::CameraZoom {

CameraZoomFeature::CameraZoomFeature(Contexts& contexts) : Feature("CameraZoomFeature")
{
    // The data entity must exist before the other two look it up.
    Add<InitializeCameraZoomData>(*contexts.input);
    // Measures before CameraZoomStart copies the distance as its reference.
    Add<CalculateDistanceBetweenTwoFingers>(*contexts.input);
    Add<CameraZoomStart>(*contexts.input);
}

} // namespace Vorek::Systems::InputSystems::CameraZoom
