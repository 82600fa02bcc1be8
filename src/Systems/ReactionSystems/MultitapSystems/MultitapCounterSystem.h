#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems {

// A tap raises the entity's MultitapCount by one (1 when absent), unless its
// multitap completed in this frame.
class MultitapCounterSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit MultitapCounterSystem(GameContext& gameContext);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::ReactionSystems
