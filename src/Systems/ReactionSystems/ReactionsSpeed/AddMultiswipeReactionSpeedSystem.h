#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems {

// From the second swipe of a multiswipe on, the swipe's speed class comes from the
// parts of the multiswipe's latest stroke, by the rule of a single swipe.
class AddMultiswipeReactionSpeedSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit AddMultiswipeReactionSpeedSystem(GameContext& gameContext);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::ReactionSystems
