#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class BodyPartsConfig;
}

namespace Vorek::Animations::BodyParts {

// On AnimationState or Destructed added, or DrawAnimation added or removed. While
// Vorek is not drawn every live part becomes Destructed. Otherwise each part type the
// animation in force needs and no live part has gets a new part, and every live part
// of a type it does not need becomes Destructed.
class BodyPartsExistControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    BodyPartsExistControlSystem(Contexts& contexts, const Configs::BodyPartsConfig& config);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
