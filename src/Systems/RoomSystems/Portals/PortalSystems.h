#pragma once

// The portal systems. A portal is a game entity with Portal; at most one portal of the
// current room is PortalActive, and while one is, a two-finger pinch zooms into its
// zoom area. The zoom's state is held on the input context's zoom-data entity: Idle
// (no CameraZoomPortalTransitionProgress), Pinching (Active and a progress), Finishing
// (a progress without Active), which steps the progress by Constants::PortalCloser a
// frame towards 1 (entering the portal) or 0 (falling back).
//
// The rooms half (RoomsFeature): PortalActivatorSystem,
// ActivePortalCameraMinZoomCalculatorSystem, SetPortalTransitionViewSystem; before
// them, PortalViewLoadSystem. The camera half (CameraControlFeature):
// ZoomToPortalProgressSystem, CameraPortalZoomTransitionCloser,
// CameraPositionZoomProgressControlSystem; CameraZoomPortalTransitionSenderSystem sits
// earlier in the camera feature.

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/ValueTypes.h"

#include <optional>
#include <vector>

class Contexts;

namespace Vorek::Systems::RoomSystems::Portals {

// The portal's zoom area in world space: its ZoomRect carried through its Position,
// Rotation and Scale (those it has) on the scratch transform.
Platform::Engine::Rect WorldZoomRect(Contexts& contexts, const GameEntity& portal);
// The centre of the camera's soft limit (CameraStartSwitchLimit), where room loading
// puts the camera; none while the camera has no soft limit.
std::optional<Platform::Engine::Vector2> SoftCentre(const GameEntity& camera);

// Reactive on RoomState added or Portal added: clears PortalActive, then flags the
// first portal of the current room (entity index PortalCurrentRoom) PortalActive.
class PortalActivatorSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit PortalActivatorSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// Reactive on PortalActive added: raises the camera's CameraZoomLimit minimum to half
// the height of the portal's world zoom area, where the view is as high as the area.
// A zoom area without height logs an error naming the portal and leaves the limit.
class ActivePortalCameraMinZoomCalculatorSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ActivePortalCameraMinZoomCalculatorSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// Reactive on entering the group Video, InNeedView, not Destructed; filter InNeedView,
// no View, PortalVideoTransition: gives a portal transition video the portals
// configuration's tunnel view sample and plays "event:/Tunnel_Fall". Without a tunnel
// sample the video is left as it is.
class SetPortalTransitionViewSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SetPortalTransitionViewSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// Reactive on InNeedView added; filter Portal and InNeedView, no View and no
// PoolObjectSample: clears InNeedView and gives the portal the view sample its
// configuration names (none when the configuration names no known view).
class PortalViewLoadSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit PortalViewLoadSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// Each frame, while the zoom data is Active with an active portal and a main camera:
// the progress is how far the zoomed size has gone from the limit's maximum to its
// minimum (0 when they are equal), and the camera is drawn from the soft centre
// towards the zoom centre by it.
class ZoomToPortalProgressSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ZoomToPortalProgressSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<InputEntity>& zoomData_;
};

// Each frame, once the pinch is over (the zoom data is not Active), steps every
// progress by Constants::PortalCloser towards 1 from 0.5 up, else towards 0, and sets
// the camera's size along the zoom limit by it. At 1 the progress goes, the room state
// is replaced with itself and the story hears EnterToPortal from a throw-away trigger
// (destroyed by a following command); at 0 the progress goes.
class CameraPortalZoomTransitionCloser final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraPortalZoomTransitionCloser(Contexts& contexts);
    void Execute() override;

private:
    void Enter();

    Contexts& contexts_;
    Platform::Ecs::Group<InputEntity>& progresses_;
};

// Reactive (input) on CameraZoomPortalTransitionProgress added or replaced; filter:
// still has it. Puts the camera between the soft centre and the active portal's zoom
// centre by the progress, or at the soft centre without an active portal.
class CameraPositionZoomProgressControlSystem final : public Platform::Ecs::ReactiveSystem<InputEntity> {
public:
    explicit CameraPositionZoomProgressControlSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InputEntity& entity) override { return entity.hasCameraZoomPortalTransitionProgress(); }
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// Each frame: while any input entity has a portal zoom progress, flags the main camera
// CameraInZoomTransitionProgress (cleared at every frame's end), so no switch progress
// is measured during a portal zoom.
class CameraZoomPortalTransitionSenderSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraZoomPortalTransitionSenderSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<InputEntity>& progresses_;
};

} // namespace Vorek::Systems::RoomSystems::Portals
