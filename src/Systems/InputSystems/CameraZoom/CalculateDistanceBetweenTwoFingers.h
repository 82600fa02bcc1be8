#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class InputContext;

namespace Vorek::Systems::InputSystems::CameraZoom {

// In a frame with exactly two touches, the zoom data's EventDistance is the pixel
// distance between them; otherwise it keeps its value.
class CalculateDistanceBetweenTwoFingers final : public Platform::Ecs::IInitializeSystem,
                                                 public Platform::Ecs::IExecuteSystem {
public:
    explicit CalculateDistanceBetweenTwoFingers(InputContext& inputContext);

    // Fails with std::logic_error "Camera zoom data is null" without the data entity.
    void Initialize() override;
    void Execute() override;

private:
    InputContext& input_;
    Platform::Ecs::Group<InputEntity>& touches_;
    InputEntity* data_ = nullptr;
    std::vector<InputEntity*> buffer_;
};

} // namespace Vorek::Systems::InputSystems::CameraZoom
