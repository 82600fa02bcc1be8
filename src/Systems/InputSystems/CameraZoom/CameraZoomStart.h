#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class InputContext;

namespace Vorek::Systems::InputSystems::CameraZoom {

// A finger put down restarts the zoom: the next step is measured from the present
// distance between the fingers.
class CameraZoomStart final : public Platform::Ecs::IInitializeSystem, public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraZoomStart(InputContext& inputContext);

    // Fails with std::logic_error "Camera zoom data is null" without the data entity.
    void Initialize() override;
    void Execute() override;

private:
    InputContext& input_;
    Platform::Ecs::Group<InputEntity>& touches_;
    InputEntity* data_ = nullptr;
};

} // namespace Vorek::Systems::InputSystems::CameraZoom
