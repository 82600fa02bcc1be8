#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::LogicSystems::Feedback {

// When a feedback view has handed in its ended clip (TouchFeedbackAnimationComplete
// added), calls the component's Execute and removes the component: the clip plays
// again while the mark is Touched, else the mark is flagged Destructed.
class CompleteFeedbackAnimationProcessSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit CompleteFeedbackAnimationProcessSystem(GameContext& game);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::LogicSystems::Feedback
