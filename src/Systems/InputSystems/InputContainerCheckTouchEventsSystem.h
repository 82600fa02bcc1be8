#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class InputContext;

namespace Vorek::Systems::InputSystems {

// The finger marks of the camera input's data containers: in a frame with touches,
// ContainsAddFingerEvent tells whether some finger went down and
// ContainsRemoveFingerEvent whether some finger was lifted. Cleanup clears both.
class InputContainerCheckTouchEventsSystem final : public Platform::Ecs::IExecuteSystem,
                                                   public Platform::Ecs::ICleanupSystem {
public:
    explicit InputContainerCheckTouchEventsSystem(InputContext& inputContext);

    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<InputEntity>& containers_;
    Platform::Ecs::Group<InputEntity>& touches_;
};

} // namespace Vorek::Systems::InputSystems
