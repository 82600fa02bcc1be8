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

// On NewBodyPart, with an animation in force: "Root" gets the root id, other types a
// random id of the animation's ids for the type (0 when none); HierarchyLevel becomes
// the sorting layer, and a part whose config holds children is a BodyPartParent.
class BodyPartViewIdSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    BodyPartViewIdSystem(Contexts& contexts, const Configs::BodyPartsConfig& config);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& config_;
};

} // namespace Vorek::Animations::BodyParts
