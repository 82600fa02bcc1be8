#pragma once

// Recolours entities: for every command of the pass that carries
// SetGraffitiColorAction, sets the target's Color ("Null target" when none).

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

class SetGraffitiColorActionSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SetGraffitiColorActionSystem(Contexts& contexts);

    void Execute() override;
    // The pass's commands it carries out: a run while there are none does nothing.
    const Platform::Ecs::Group<LogicConfigEntity>& commands() const { return commands_; }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
