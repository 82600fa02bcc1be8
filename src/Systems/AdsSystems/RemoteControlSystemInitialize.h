#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::AdsSystems {

// Starts the remote configuration in the first frame after the second analytics
// service reports itself initialised, and only once: the service may not be used
// before then. Each frame it also writes the log lines that update notices on
// other threads handed over.
class RemoteControlSystemInitialize final : public Platform::Ecs::IExecuteSystem {
public:
    explicit RemoteControlSystemInitialize(Contexts& contexts) : contexts_(contexts) {}

    void Execute() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::AdsSystems
