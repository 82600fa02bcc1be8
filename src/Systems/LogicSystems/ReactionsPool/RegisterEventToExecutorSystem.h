#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class ServicesEntity;

namespace Vorek::Systems::LogicSystems {

// Registers the triggered object of every new event data container with the logic
// command executor, so that the reaction chosen later in the pass can be queued
// for it.
class RegisterEventToExecutorSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit RegisterEventToExecutorSystem(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    // The executor holder's group of the services context, kept: a pass may register
    // objects.
    Platform::Ecs::Group<ServicesEntity>& holders_;
};

} // namespace Vorek::Systems::LogicSystems
