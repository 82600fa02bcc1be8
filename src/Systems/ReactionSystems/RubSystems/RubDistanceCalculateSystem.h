#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class InputContext;

namespace Vorek::Systems::ReactionSystems {

// Counts a rub's reversals. RubDistance holds the squared pixel distance from the
// counting point to the latest move point; a move that comes closer than the
// previous one is a reversal: the counting point moves there, the distance starts
// at 0 again and RubSwitchDirectionCount grows by one. Any decrease counts.
class RubDistanceCalculateSystem final : public Platform::Ecs::IExecuteSystem {
public:
    RubDistanceCalculateSystem(GameContext& gameContext, InputContext& inputContext);

    void Execute() override;

private:
    InputContext& inputContext_;
    Platform::Ecs::Group<GameEntity>& fresh_;
    Platform::Ecs::Group<GameEntity>& measured_;
};

} // namespace Vorek::Systems::ReactionSystems
