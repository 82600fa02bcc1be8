#pragma once

#include "Platform/Ecs/Systems.h"

class GameContext;
class ServicesContext;

namespace Vorek::Systems::AnimationSystems {

// Takes the views back into the pool from the entities that are Destructed, flagged
// RemovedView or switching with ChangeView. RemovedView lasts until the end of the
// frame it was set in, whether it found a view or not.
class PushDestroyedViewsToPoolSystem final : public Platform::Ecs::IExecuteSystem,
                                             public Platform::Ecs::ICleanupSystem {
public:
    PushDestroyedViewsToPoolSystem(GameContext& game, ServicesContext& services) : game_(game), services_(services) {}

    void Execute() override;
    void Cleanup() override;

private:
    GameContext& game_;
    ServicesContext& services_;
};

} // namespace Vorek::Systems::AnimationSystems
