#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems {

// Makes simultaneous gestures on one entity agree: a rub outranks a swipe and a tap,
// and a swipe outranks a tap. A rub or a swipe also ends the entity's multitap
// process, which takes a multitap event of the same frame with it. An entity with
// only a multitap event keeps it.
class ReactionPrioritySystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ReactionPrioritySystem(GameContext& gameContext);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::ReactionSystems
