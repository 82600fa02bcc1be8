#pragma once

// Scales an overlay to cover the screen, once, when SizeScaleAnchor is added: with s
// the main camera entity's CameraOrthographicSize, Scale := (2 s × screen width /
// screen height, 2 s, 1), added or replaced. The overlay's sprite is one world unit
// square, so it covers the camera's view as it is then; a later zoom does not rescale
// it. SizeScaleAnchor.NativeSize is not read. Without a main camera entity with
// CameraOrthographicSize the entity is left as it is.

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Systems::CameraControlSystems {

class CalculateScaleSizeAnchorsSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit CalculateScaleSizeAnchorsSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& game_;
};

} // namespace Vorek::Systems::CameraControlSystems
