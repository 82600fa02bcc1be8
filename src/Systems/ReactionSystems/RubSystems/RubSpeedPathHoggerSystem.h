#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems {

// Cuts the rub speed into parts: once RubSpeed.Distance reaches rubPartDistance
// over a time above 0, the part counts as fast (Value at or above
// rubFastSpeedEdge) or slow in RubPathData, and RubSpeed starts again at 0.
class RubSpeedPathHoggerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    RubSpeedPathHoggerSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const ReactionsConfig& config_;
};

} // namespace Vorek::Systems::ReactionSystems
