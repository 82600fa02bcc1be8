#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems {

// The mean interval between the taps of a multitap. On the first tap MultitapSpeed
// starts as (0, 0, 0, now); each later tap adds its interval to AllTapDelta, counts
// it, sets the mean and the time of the latest tap, and restarts the timer.
class CalculateMultitapSpeed final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    CalculateMultitapSpeed(GameContext& gameContext, const ReactionsConfig& reactionsConfig);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const ReactionsConfig& config_;
};

} // namespace Vorek::Systems::ReactionSystems
