#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems {

// Gives a completed multitap the speed class of its mean tap interval.
class AddMultitapReactionSpeedSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    AddMultitapReactionSpeedSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const ReactionsConfig& reactionsConfig_;
};

} // namespace Vorek::Systems::ReactionSystems
