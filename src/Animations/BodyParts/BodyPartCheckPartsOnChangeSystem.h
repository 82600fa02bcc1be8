#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// On NewBodyPart or AnimationState added: every live part is to be checked again
// (CheckBodyParts).
class BodyPartCheckPartsOnChangeSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit BodyPartCheckPartsOnChangeSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::BodyParts
