#pragma once

// The glide of the camera after the finger lifts.
//
// CameraCloserControlSystem  runs whenever the move data's Active flag comes or goes.
//                            Active again: every glide stops where it is. Not active:
//                            the main camera glides to the centre of the next room when
//                            a switch has gone at least CameraCloserSwitchEdge (0.1) of
//                            the way, else to the centre of its CameraMoveLimit, over
//                            (squared distance) / CameraMoveSpeedSqrUnitsInSecond
//                            seconds, with "event:/Screen/Screen_Swipe"; no glide when it
//                            is there already or one runs.
// CameraCloserSystem         advances every glide by frame time / MoveTime, places the
//                            camera on the way (the last step ends on the target) and
//                            flags CameraCloserComplete when it arrives; both go at the
//                            end of that frame. It runs among the room systems, before
//                            room switching handles the end.

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;

namespace Vorek::Configs {
class RoomsConfig;
} // namespace Vorek::Configs

namespace Vorek::Systems::CameraControlSystems {

class CameraCloserControlSystem final : public Platform::Ecs::ReactiveSystem<InputEntity> {
public:
    static constexpr const char* SwipeSound = "event:/Screen/Screen_Swipe";

    // A null `roomsConfig` glides back into the current room only.
    CameraCloserControlSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);

    using ReactiveSystem::Execute;

protected:
    bool Filter(InputEntity& entity) override { return entity.isCameraMoveData(); }
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    void Release();

    GameContext& game_;
    const Configs::RoomsConfig* config_;
    Platform::Ecs::Group<GameEntity>& gliding_;
};

class CameraCloserSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit CameraCloserSystem(Contexts& contexts);
    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<GameEntity>& gliding_;
    Platform::Ecs::Group<GameEntity>& arrived_;
};

} // namespace Vorek::Systems::CameraControlSystems
