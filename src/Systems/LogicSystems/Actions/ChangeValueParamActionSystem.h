#pragma once

// Changes a numeric story parameter: for every command of the pass that carries
// ChangeValueParamAction, changes the target's component field in place through its
// parameter access (no replace is signalled), or adds the component with the value
// computed from its default when the target lacks it. An int that would leave the int
// range stops at the range's end, with an error line. A kind without parameter access
// (Trust) is left alone; a missing target skips the command silently.

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

class ChangeValueParamActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ChangeValueParamActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
