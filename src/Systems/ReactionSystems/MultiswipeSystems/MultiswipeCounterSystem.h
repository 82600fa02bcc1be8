#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

// A swipe raises the entity's MultiswipeCount by one (1 when absent), unless its
// multiswipe completed in this frame.
class MultiswipeCounterSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit MultiswipeCounterSystem(GameContext& gameContext);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
