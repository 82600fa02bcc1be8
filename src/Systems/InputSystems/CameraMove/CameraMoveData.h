#pragma once

#include "Input/InputContext.h"

#include <stdexcept>

namespace Vorek::Systems::InputSystems::CameraMove {

// The camera drag's data entity, as the systems over it look it up once at start.
inline InputEntity& FindCameraMoveData(InputContext& input)
{
    InputEntity* const data = input.cameraMoveDataEntity();
    if (data == nullptr) throw std::logic_error("cameraMoveData is null");
    return *data;
}

} // namespace Vorek::Systems::InputSystems::CameraMove
