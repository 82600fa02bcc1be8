#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::ApplicationPauseSystems {

// On a pause or quit, saves the main state through the registered save service;
// without one, nothing is saved.
class SaveLoadSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SaveLoadSystem(Contexts& contexts) : contexts_(contexts) {}

    void Execute() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
