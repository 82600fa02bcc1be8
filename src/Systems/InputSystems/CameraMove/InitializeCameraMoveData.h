#pragma once

#include "Platform/Ecs/Systems.h"

class InputContext;

namespace Vorek::Systems::InputSystems::CameraMove {

// Makes the camera drag's data entity at start when there is none: CameraMoveData,
// positions (0, 0), EventLastTime now, InputDataContainer, not Active.
class InitializeCameraMoveData final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeCameraMoveData(InputContext& inputContext);

    void Initialize() override;

private:
    InputContext& input_;
};

} // namespace Vorek::Systems::InputSystems::CameraMove
