#pragma once

// For every command of the pass that carries DestroyEntitiesWithIdAction, flags the
// game entity of each UnsavableId Destructed, then hands the id set back to the shared
// set pool (the command's component no longer reaches it).

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

class DestroyEntitiesWithIdActionSystem final : public Platform::Ecs::IExecuteSystem,
                                                public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit DestroyEntitiesWithIdActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
