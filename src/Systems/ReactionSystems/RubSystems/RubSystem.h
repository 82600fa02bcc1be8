#pragma once

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class InputContext;

namespace Vorek::Systems::ReactionSystems {

// Ends rubs. In a frame in which any finger was lifted, every entity with at least
// one reversal gets RubEvent with the count, and every entity loses its rub
// bookkeeping (RubDistance, RubDistanceCountingPoint, RubSwitchDirectionCount).
// Cleanup: RubEvent is removed everywhere.
class RubSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    RubSystem(GameContext& gameContext, InputContext& inputContext);

    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<GameEntity>& switches_;
    Platform::Ecs::Group<GameEntity>& events_;
    Platform::Ecs::Group<InputEntity>& endingTouches_;
    Platform::Ecs::Group<GameEntity>& bookkeeping_;
};

} // namespace Vorek::Systems::ReactionSystems
