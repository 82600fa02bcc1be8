#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class InputContext;

namespace Vorek::Systems::ReactionSystems {

// Places the point a rub is measured from: the down touch's position for an entity
// with a down id, else the move touch's position for a finger that slid onto it.
class RubDistanceCountingPointSystem final : public Platform::Ecs::IExecuteSystem {
public:
    RubDistanceCountingPointSystem(InputContext& inputContext, GameContext& gameContext);

    void Execute() override;

private:
    InputContext& inputContext_;
    Platform::Ecs::Group<GameEntity>& down_;
    Platform::Ecs::Group<GameEntity>& moved_;
};

} // namespace Vorek::Systems::ReactionSystems
