#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// On NewBodyPart added: the part's rotation about z becomes uniform in [-50, 50].
class SetRandomValueToNewBodyPartsSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SetRandomValueToNewBodyPartsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Animations::BodyParts
