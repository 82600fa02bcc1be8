/*
 * Declares the system that opens or renews the multitap wait on a tap.
 */
#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems {

// A tap (re)starts the entity's multitap wait: MultitapTimer := MultitapMaximumTime.
class SetMultitapTimerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    SetMultitapTimerSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    // A reference, not a copy: the config has to live as long as the system.
    const ReactionsConfig& config_;
};

} // namespace Vorek::Systems::ReactionSystems
