#pragma once

// For every command of the pass that carries DestroyEntitiesWithTagAction, flags the
// holder of each tag Destructed; the end-of-frame cleanup destroys it.

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

class DestroyEntitiesWithTagActionSystem final : public Platform::Ecs::IExecuteSystem,
                                                 public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit DestroyEntitiesWithTagActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
