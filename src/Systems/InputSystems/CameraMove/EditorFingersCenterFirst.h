#pragma once

#include "Platform/Ecs/Systems.h"

class InputContext;
class InputEntity;

namespace Vorek::Systems::InputSystems::CameraMove {

// Starts the emulated drag from where the right mouse button went down: in the first
// frame of a press the drag reference is the move data's position; a release re-arms.
class EditorFingersCenterFirst final : public Platform::Ecs::IInitializeSystem, public Platform::Ecs::IExecuteSystem {
public:
    explicit EditorFingersCenterFirst(InputContext& inputContext);

    // Fails with std::logic_error "cameraMoveData is null" without the data entity.
    void Initialize() override;
    void Execute() override;

private:
    InputContext& input_;
    InputEntity* data_ = nullptr;
    bool armed_ = true;
};

} // namespace Vorek::Systems::InputSystems::CameraMove
