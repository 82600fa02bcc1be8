#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems {

// Gives a rub or a swipe its speed class from the stroke's parts: Slow when it had
// fewer fast parts than slow ones, else Fast (a tie is Fast). A stroke too short for
// one part has no parts and gets no class.
class AddRubbedSwipedReactionSpeedSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit AddRubbedSwipedReactionSpeedSystem(GameContext& gameContext);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::ReactionSystems
