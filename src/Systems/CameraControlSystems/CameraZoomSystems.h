#pragma once

// The pinch zoom, the first systems of the camera feature:
//
// CameraZoomConditionSystem   the zoom data's Active := exactly two Touch entities and
//                             an entity with PortalActive: without an active portal two
//                             fingers neither zoom nor drag.
// CameraZoomInputEventSystem  while Active: consumes the distance (EventLastDistance,
//                             EventLastTime) and, when it changed and engine time has
//                             passed since the last sample, gives every camera
//                             CameraZoom = (d - last d) x (-frame time) / (now - last
//                             time) x CameraZoomModifier: spreading the fingers shrinks
//                             the size. A frame on a clock that stood still gives no zoom,
//                             so the size stays finite.
// CameraZoomSystem            adds CameraZoom to the orthographic size; CameraZoom goes at
//                             the end of the frame.
// CameraZoomLimitSystem       clamps the size into CameraZoomLimit (the minimum tested
//                             first), replacing it every frame.

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::CameraControlSystems {

class CameraZoomConditionSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraZoomConditionSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<InputEntity>& zoomData_;
    Platform::Ecs::Group<InputEntity>& touches_;
    Platform::Ecs::Group<GameEntity>& activePortals_;
};

class CameraZoomInputEventSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraZoomInputEventSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<InputEntity>& zoomData_;
    Platform::Ecs::Group<GameEntity>& cameras_;
};

class CameraZoomSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit CameraZoomSystem(Contexts& contexts);
    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<GameEntity>& cameras_;
};

class CameraZoomLimitSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CameraZoomLimitSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& cameras_;
};

} // namespace Vorek::Systems::CameraControlSystems
