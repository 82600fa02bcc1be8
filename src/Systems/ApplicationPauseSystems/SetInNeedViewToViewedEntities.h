#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::ApplicationPauseSystems {

// On a pause or quit, every game entity with a view gets InNeedView and
// UpdateViewEvent, so that the saved copy rebuilds its view after a restart.
class SetInNeedViewToViewedEntities final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SetInNeedViewToViewedEntities(Contexts& contexts) : contexts_(contexts) {}

    void Execute() override;

private:
    Contexts& contexts_;
};

// True when the game's ApplicationPauseState says the application is paused.
bool IsApplicationPaused(Contexts& contexts);

} // namespace Vorek::Systems::ApplicationPauseSystems
