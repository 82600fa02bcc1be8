#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems {

// Counts every running multitap wait down by the frame time, the frame of the tap
// included; a wait that reaches 0 flags MultitapComplete and loses its timer.
class MultitapTimer final : public Platform::Ecs::IExecuteSystem {
public:
    explicit MultitapTimer(GameContext& gameContext);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& timers_;
};

} // namespace Vorek::Systems::ReactionSystems
