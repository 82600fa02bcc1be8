#pragma once

#include "Input/InputContext.h"

#include <stdexcept>

namespace Vorek::Systems::InputSystems::CameraZoom {

// The camera zoom's data entity, as the systems over it look it up once at start.
inline InputEntity& FindCameraZoomData(InputContext& input)
{
    InputEntity* const data = input.cameraZoomDataEntity();
    if (data == nullptr) throw std::logic_error("Camera zoom data is null");
    return *data;
}

} // namespace Vorek::Systems::InputSystems::CameraZoom
