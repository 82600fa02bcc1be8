#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems {

// Gives a tap that continues a multitap the speed class of the mean tap interval so
// far. The first tap of a process gets none, nor does a tap whose multitap has
// completed in this frame (its count is gone).
class AddTapReactionSpeedSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    AddTapReactionSpeedSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const ReactionsConfig& reactionsConfig_;
};

} // namespace Vorek::Systems::ReactionSystems
