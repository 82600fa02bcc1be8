/*
 * Creates the entity that the camera zoom systems share, so their lookup at start succeeds.
 */
#include "Systems/InputSystems/CameraZoom/InitializeCameraZoomData.h"

#include "Input/InputContext.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::InputSystems::CameraZoom {

InitializeCameraZoomData::InitializeCameraZoomData(InputContext& inputContext) : input_(inputContext) {}

void InitializeCameraZoomData::Initialize()
{
    // An entity that is already there keeps its distances and time.
    if (input_.cameraZoomDataEntity() != nullptr) return;
    InputEntity& data = input_.CreateEntity();
    data.isCameraZoomData(true);
    // Equal distances mean no zoom difference until two touches have been measured.
    data.AddEventLastDistance(0.0f);
    data.AddEventDistance(0.0f);
    data.AddEventLastTime(static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart()));
    data.isInputDataContainer(true);
}

} // namespace Vorek::Systems::InputSystems::CameraZoom
