#pragma once

// Keeps the overlays at the camera: every frame each entity with BindToCameraPosition
// gets Position (x and y of the main camera entity's Position, 10), added or
// replaced. Without a main camera entity (or while it has no Position) positions stay
// as they are.

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameContext;

namespace Vorek::Systems::CameraControlSystems {

class BindEntityPositionToCameraSystem final : public Platform::Ecs::IExecuteSystem {
public:
    // The depth the bound entities are put at.
    static constexpr float BoundZ = 10.0f;

    explicit BindEntityPositionToCameraSystem(Contexts& contexts);
    void Execute() override;

private:
    GameContext& game_;
    Platform::Ecs::Group<GameEntity>& bound_;
};

} // namespace Vorek::Systems::CameraControlSystems
