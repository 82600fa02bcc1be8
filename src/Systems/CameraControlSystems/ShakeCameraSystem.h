#pragma once

// Shakes the camera while the story keeps a CameraShakeController: each frame the
// controller's pause counts down by the frame time; once it has run out, a duration,
// a power and a pause are drawn in that order from the engine's generator (each in its
// range, both ends possible), every shaker (CameraShakerView, not Destructed) shakes
// with that duration and power, the pause becomes duration + pause, and the phone
// vibrates for the duration in whole milliseconds.

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class ServicesContext;

namespace Vorek::Systems::CameraControlSystems {

class ShakeCameraSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ShakeCameraSystem(Contexts& contexts);
    void Execute() override;

private:
    ServicesContext& services_;
    Platform::Ecs::Group<GameEntity>& controllers_;
    Platform::Ecs::Group<GameEntity>& shakers_;
};

} // namespace Vorek::Systems::CameraControlSystems
