#pragma once

// Keeps the camera on one axis while the player drags it. Each frame, for every camera
// with a drag direction: the drag's displacement (direction x speed) is added to
// CameraStabilization's CameraSquarePosition (made at zero, unlocked, on the first drag
// frame); while unlocked, an x part of 0.15 or more locks the drag horizontally, then
// a y part of 0.15 or more vertically (both in one frame lock it vertically); a locked
// drag keeps only the direction's part along its axis. The displacement goes on
// growing on both axes after the lock. CameraStabilization goes from every entity as
// soon as the move data is missing or not Active: the next drag starts unlocked.
//
// This header is part of the component field types (the axis), so it stays light.

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;
class InputContext;

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::CameraControlSystems {

class CameraMoveStabilizationSystem final : public Platform::Ecs::IExecuteSystem {
public:
    enum class StabilizationAxis : int { None = 0, Horizontal = 1, Vertical = 2 };

    // The displacement on one axis that locks the drag to it.
    static constexpr float LockDistance = 0.15f;

    explicit CameraMoveStabilizationSystem(Contexts& contexts);
    void Execute() override;

private:
    InputContext& input_;
    Platform::Ecs::Group<GameEntity>& moving_;
    Platform::Ecs::Group<GameEntity>& stabilized_;
};

} // namespace Vorek::Systems::CameraControlSystems
