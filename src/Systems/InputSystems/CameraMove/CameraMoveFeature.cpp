/*
 * Puts the camera drag's set-up and its touch handling under one feature.
 */
#include "Systems/InputSystems/CameraMove/CameraMoveFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/InputSystems/CameraMove/InitializeCameraMoveData.h"
#include "Systems/InputSystems/CameraMove/TouchToMoveDataFeature.h"

namespace Vorek::Systems::InputSystems::CameraMove {

CameraMoveFeature::CameraMoveFeature(Contexts& contexts) : Feature("CameraMoveFeature")
{
    // Comes first because the touch systems' Initialize throws if the data entity does not exist.
    Add<InitializeCameraMoveData>(*contexts.input);
    Add<TouchToMoveDataFeature>(contexts);
}

} // namespace Vorek::Systems::InputSystems::CameraMove
