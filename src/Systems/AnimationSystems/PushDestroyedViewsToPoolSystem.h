#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::Systems::AnimationSystems {

// Takes the views back into the pool from the entities that are Destructed, flagged
// RemovedView or switching with ChangeView. RemovedView lasts until the end of the
// frame it was set in, whether it found a view or not.
class PushDestroyedViewsToPoolSystem final : public Platform::Ecs::IExecuteSystem,
                                             public Platform::Ecs::ICleanupSystem {
public:
    PushDestroyedViewsToPoolSystem(GameContext& game, ServicesContext& services);

    void Execute() override;
    void Cleanup() override;

private:
    GameContext& game_;
    ServicesContext& services_;
    // Showing a view and leaving it; flagged RemovedView.
    Platform::Ecs::Group<GameEntity>& leaving_;
    Platform::Ecs::Group<GameEntity>& removed_;
};

} // namespace Vorek::Systems::AnimationSystems
