#pragma once

// Clears the blackout on every change of the application pause state, pausing or
// resuming (the resume simulated at start included): the blackout entity, when one
// exists, is flagged Destructed. So leaving the game at the end of a single-phase
// blackout removes it too. A replacement of ApplicationPauseState counts as a change.

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

class ClearBlackoutOnPause final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ClearBlackoutOnPause(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& game_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
