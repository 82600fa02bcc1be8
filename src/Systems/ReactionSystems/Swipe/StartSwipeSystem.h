#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/ValueTypes.h"

class GameContext;
class InputContext;
class ReactionsConfig;

namespace Vorek::Systems::ReactionSystems::Swipe {

// Each frame, every entity with a down id and a move id is SwipingObject while the
// move touch lies farther than SwipeStartThreshold inches from the down touch; the
// flag is cleared when either stored touch is gone.
class StartSwipeSystem final : public Platform::Ecs::IExecuteSystem {
public:
    StartSwipeSystem(GameContext& gameContext, InputContext& inputContext, const ReactionsConfig& reactionsConfig);

    void Execute() override;

    // Whether the straight distance between the points, in pixels over the screen's
    // dots per inch, is greater than `threshold` inches.
    static bool IsSwipeAction(Platform::Engine::Vector2 current, Platform::Engine::Vector2 start, float threshold);

private:
    InputContext& inputContext_;
    const ReactionsConfig& config_;
    Platform::Ecs::Group<GameEntity>& moving_;
};

} // namespace Vorek::Systems::ReactionSystems::Swipe
