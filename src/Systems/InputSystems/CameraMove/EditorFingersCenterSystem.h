#pragma once

#include "Platform/Ecs/Systems.h"

class InputContext;
class InputEntity;

namespace Vorek::Systems::InputSystems::CameraMove {

// The drag emulated with the right mouse button, for the editor: while it is held
// the move data is Active at the mouse position; otherwise it is not Active.
class EditorFingersCenterSystem final : public Platform::Ecs::IInitializeSystem, public Platform::Ecs::IExecuteSystem {
public:
    explicit EditorFingersCenterSystem(InputContext& inputContext);

    // Fails with std::logic_error "cameraMoveData is null" without the data entity.
    void Initialize() override;
    void Execute() override;

private:
    InputContext& input_;
    InputEntity* data_ = nullptr;
};

} // namespace Vorek::Systems::InputSystems::CameraMove
