#pragma once

// Loads the current room whenever RoomState is set (a replacement with the same
// value counts): several settings before one run load once, with the last value.
// For room R of the room state:
// 1-2. flags Destructed every room image and every room-bound entity without
//      StorageData, of every room (the end-of-frame cleanup destroys them);
// 3.   shows the stored entities (BindToRoomState and StorageData, not Destructed)
//      bound to R (InNeedView) and hides the others (RemovedView);
// 4.   stops there without a rooms configuration;
// 5.   gives every image of R a view template: untagged images are made anew, tagged
//      ones are the entity with that Tag (skipped when it is gone);
// 6.   makes R's inscription meshes;
// 7.   fits the draggable cameras, then the transition cameras, to R: move limit =
//      the room limit, switch limit = the soft limit, position = its centre (z kept),
//      orthographic size = soft width / (aspect x 2), zoom limit (0, size), block
//      limit = the centre positions that keep the view inside the view grown by
//      Constants::Camera::BlockAreaSize.
// A room without a configuration logs "Cant find room config: <room>" as an error
// and stops after step 3, leaving the cameras as they are.

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class RoomConfig;
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomSystems {

class LoadRoomSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    // A null `roomsConfig` (the asset is absent) only empties the room. The
    // configuration outlives the system.
    LoadRoomSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);

    using ReactiveSystem::Execute;

    // Fits `camera` to `room` (step 7 above). A camera without CameraAspectRatio is
    // left as it is.
    static void FitCamera(GameEntity& camera, const Configs::RoomConfig& room);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Load(const GameEntity& roomStateEntity);

    Contexts& contexts_;
    const Configs::RoomsConfig* config_;
    Platform::Ecs::Group<GameEntity>& dragableCameras_;
    Platform::Ecs::Group<GameEntity>& transitionCameras_;
    Platform::Ecs::Group<GameEntity>& roomLayers_;
    Platform::Ecs::Group<GameEntity>& roomBound_;
    Platform::Ecs::Group<GameEntity>& stored_;
};

} // namespace Vorek::Systems::RoomSystems
