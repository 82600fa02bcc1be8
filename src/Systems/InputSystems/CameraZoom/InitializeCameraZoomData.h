#pragma once

#include "Platform/Ecs/Systems.h"

class InputContext;

namespace Vorek::Systems::InputSystems::CameraZoom {

// Makes the camera zoom's data entity at start when there is none: CameraZoomData,
// distances 0, EventLastTime now, InputDataContainer.
class InitializeCameraZoomData final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeCameraZoomData(InputContext& inputContext);

    void Initialize() override;

private:
    InputContext& input_;
};

} // namespace Vorek::Systems::InputSystems::CameraZoom
