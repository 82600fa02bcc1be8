#pragma once

#include "Platform/Ecs/Systems.h"

class GameContext;
class InputContext;

namespace Vorek::Systems::ReactionSystems {

// Does nothing and no list holds it; swipes are recognised by Swipe::SwipeSystem.
class SwipeSystem final : public Platform::Ecs::IExecuteSystem {
public:
    SwipeSystem(InputContext& inputContext, GameContext& gameContext);

    void Execute() override;
};

} // namespace Vorek::Systems::ReactionSystems
