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

// On AnimationState or Destructed added, while drawn with an animation in force: each
// part type of the animation gets additional parts until it has as many live parts as
// its MaximumObjectsAtTime (1 without a record).
class CheckBodyPartSlotsFilled final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    CheckBodyPartSlotsFilled(Contexts& contexts, const Configs::BodyPartsConfig& config);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
