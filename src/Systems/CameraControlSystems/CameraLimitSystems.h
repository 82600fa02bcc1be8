#pragma once

// The camera's limits and the switch processes, in the order the camera feature runs
// them (before the drag, after it, and after the glide control):
//
// CameraMoveLimitPositionsSystem    CameraMoveLimitPositions := the range of camera
//                                   centres that keeps the view inside CameraMoveLimit
//                                   (the hard limit) at this frame's size.
// CameraStartSwitchingSystem        CameraStartSwitchLimitPositions := the same range
//                                   for CameraStartSwitchLimit (the soft limit); one
//                                   switch-process entity (SwitchDirection,
//                                   SwitchDirectionProgress) per side, Left, Right, Down,
//                                   Up, while the dragged camera is beyond its soft edge,
//                                   with the progress from the soft to the hard edge in
//                                   [0, 1] (0 when the two edges coincide); a process
//                                   whose side the camera is back inside is destroyed at
//                                   once. Cameras in a portal zoom are left alone.
// CameraMoveLimitSystem             clamps the camera into its hard range; during a
//                                   switch the side of the switch's direction is open.
// CameraMoveDirectionsBlockerSystem while a CameraBlock exists, keeps the camera inside
//                                   CameraBlockLimit towards the blocked directions:
//                                   Right and Left close their own sides, Up closes the
//                                   lower y side and Down the upper one. It runs after the
//                                   hard clamp, so a block holds during a switch too.

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Systems/CameraControlSystems/CameraPositionsLimitPositionCalculator.h"

#include <array>

class Contexts;
class GameContext;

namespace Vorek::Systems::CameraControlSystems {

class CameraMoveLimitPositionsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraMoveLimitPositionsSystem(Contexts& contexts);
    void Execute() override;

private:
    CameraPositionsLimitPositionCalculator calculator_;
    Platform::Ecs::Group<GameEntity>& cameras_;
};

class CameraStartSwitchingSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraStartSwitchingSystem(Contexts& contexts);
    void Execute() override;

    // How far `at` has gone from the soft bound towards the hard bound of one side, in
    // [0, 1]; 0 when the bounds are equal.
    static float SideProgress(float at, float soft, float hard);

private:
    void UpdateProcess(::SwitchDirection direction, bool beyond, float progress);

    GameContext& game_;
    Platform::Ecs::Group<GameEntity>& cameras_;
};

class CameraMoveLimitSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraMoveLimitSystem(Contexts& contexts);
    void Execute() override;

    // `position` clamped into `limits`, the side of `open` (a switch's direction; None
    // opens nothing) unbounded; z kept. Each axis tests its lower bound first.
    static Platform::Engine::Vector3 ClampPositionExceptDirection(Platform::Engine::Vector3 position,
                                                                  const LimitPositions& limits,
                                                                  ::SwitchDirection open);

private:
    GameContext& game_;
    Platform::Ecs::Group<GameEntity>& cameras_;
};

class CameraMoveDirectionsBlockerSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraMoveDirectionsBlockerSystem(Contexts& contexts);
    void Execute() override;

    // `position` kept inside the block limit towards the blocked directions; z kept.
    // The bounds start open and are refilled on every call.
    Platform::Engine::Vector3 ClampPositionsByBlockDirections(Platform::Engine::Vector3 position,
                                                              const CameraBlockComponent& block,
                                                              const CameraBlockLimitComponent& limit);

private:
    // The bound kept under each direction, indexed by SwitchDirection: Left the lower
    // x, Right the upper x, Up the upper y, Down the lower y. Blocking Up sets the
    // lower y and blocking Down the upper y: the vertical pair closes the opposite side.
    std::array<float, 5> bounds_{};
    Platform::Ecs::Group<GameEntity>& blocks_;
    Platform::Ecs::Group<GameEntity>& cameras_;
};

} // namespace Vorek::Systems::CameraControlSystems
