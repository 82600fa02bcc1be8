/*
 * Creates the one entity that the camera drag systems share, with all its values set so that they
 * can be read before any touch.
 */
#include "Systems/InputSystems/CameraMove/InitializeCameraMoveData.h"

#include "Input/InputContext.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::InputSystems::CameraMove {

InitializeCameraMoveData::InitializeCameraMoveData(InputContext& inputContext) : input_(inputContext) {}

void InitializeCameraMoveData::Initialize()
{
    // An existing entity is kept with its values, so a repeated call adds no second one.
    if (input_.cameraMoveDataEntity() != nullptr) return;
    InputEntity& data = input_.CreateEntity();
    data.isCameraMoveData(true);
    data.AddEventPosition({});
    data.AddEventLastPosition({});
    data.AddEventLastTime(static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart()));
    data.isInputDataContainer(true);
    data.isActive(false);
}

} // namespace Vorek::Systems::InputSystems::CameraMove
