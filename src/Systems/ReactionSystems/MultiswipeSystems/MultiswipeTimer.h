#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;

namespace Vorek::Systems::ReactionSystems::MultiswipeSystems {

// Counts every running multiswipe wait down by the frame time, the frame of the
// swipe included; a wait that reaches 0 flags MultiswipeComplete and loses its timer.
class MultiswipeTimer final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit MultiswipeTimer(GameContext& gameContext);

    void Execute() override;
    void Cleanup() override {}

private:
    Platform::Ecs::Group<GameEntity>& timers_;
};

} // namespace Vorek::Systems::ReactionSystems::MultiswipeSystems
