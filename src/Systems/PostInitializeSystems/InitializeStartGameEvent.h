#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems {

// Queues the start of the game for the story: a throw-away trigger entity and two
// commands for it, one that raises InitializeGameEvent and one that destroys the
// trigger. The commands wait for the first frame's logic passes.
class InitializeStartGameEvent final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeStartGameEvent(Contexts& contexts) : contexts_(contexts) {}

    void Initialize() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems
