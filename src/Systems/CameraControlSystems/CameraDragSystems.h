#pragma once

// The camera drag of one finger, in the order the camera feature runs it:
//
// CameraMoveConditionSystem  clears the move data's Active while any live game entity
//                            carries PointerDownEventId (a finger held on an object of
//                            the scene): such a finger never drags the camera.
// CalculateCameraMoveSystem  while the move data is Active and its finger moved at all
//                            (a squared pixel delta of (1e-5)^2 or more): gives every
//                            draggable camera CameraMoveDirection = minus the finger's
//                            unit direction (the scene follows the finger) and
//                            CameraMoveSpeed = the world distance between the two screen
//                            points, seen through the emulation camera posed like the
//                            camera entity; then consumes the position (EventLastPosition,
//                            EventLastTime). A still frame changes nothing.
// CameraDragSystem           moves every camera with a direction and a speed by
//                            direction x speed in its own axes (through the scratch
//                            transform) and removes both at the end of the frame.

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class InputContext;
class ServicesContext;

namespace Vorek::Systems::CameraControlSystems {

class CameraMoveConditionSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraMoveConditionSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<InputEntity>& moveData_;
    Platform::Ecs::Group<GameEntity>& pointedDown_;
};

class CalculateCameraMoveSystem final : public Platform::Ecs::IExecuteSystem {
public:
    // Below this squared length in pixels a finger's delta is no motion.
    static constexpr float StillSquaredDelta = 9.9999994e-11f;

    explicit CalculateCameraMoveSystem(Contexts& contexts);
    void Execute() override;

private:
    ServicesContext& services_;
    Platform::Ecs::Group<InputEntity>& moveData_;
    Platform::Ecs::Group<GameEntity>& cameras_;
};

class CameraDragSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit CameraDragSystem(Contexts& contexts);
    void Execute() override;
    void Cleanup() override;

private:
    ServicesContext& services_;
    Platform::Ecs::Group<GameEntity>& cameras_;
};

} // namespace Vorek::Systems::CameraControlSystems
