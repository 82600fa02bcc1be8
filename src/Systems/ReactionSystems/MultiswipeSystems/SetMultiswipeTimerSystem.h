/*
 * Declares the reactive system that opens the multiswipe wait; MultiswipeTimer counts that wait
 * down afterwards.
 */
#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

// A swipe (re)starts the entity's multiswipe wait: MultiswipeTimer := MultiswipeMaximumTime.
class SetMultiswipeTimerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    SetMultiswipeTimerSystem(GameContext& gameContext, const ReactionsConfig& reactionsConfig);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    // Held by reference and not owned: the config must outlive this system, and its time is read
    // anew whenever Execute handles swipes.
    const ReactionsConfig& config_;
};

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
