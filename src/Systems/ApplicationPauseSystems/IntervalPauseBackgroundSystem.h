#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

// A running wall-clock waiting period of the story that observes the pause is
// marked paused and inactive when the application goes to the background; the
// period's node reads IsPaused when the period ends.
class IntervalPauseBackgroundSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit IntervalPauseBackgroundSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
