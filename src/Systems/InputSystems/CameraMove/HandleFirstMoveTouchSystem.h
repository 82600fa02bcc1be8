#pragma once

#include "Platform/Ecs/Systems.h"

class InputContext;
class InputEntity;

namespace Vorek::Systems::InputSystems::CameraMove {

// A finger put down or lifted restarts the drag: the next step is measured from the
// position of the finger that drags now, so the camera never jumps.
class HandleFirstMoveTouchSystem final : public Platform::Ecs::IInitializeSystem, public Platform::Ecs::IExecuteSystem {
public:
    explicit HandleFirstMoveTouchSystem(InputContext& inputContext);

    // Fails with std::logic_error "cameraMoveData is null" without the data entity.
    void Initialize() override;
    void Execute() override;

private:
    InputContext& input_;
    InputEntity* data_ = nullptr;
};

} // namespace Vorek::Systems::InputSystems::CameraMove
