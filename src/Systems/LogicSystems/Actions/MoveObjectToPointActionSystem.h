#pragma once

// Sends entities gliding: for every command of the pass that carries
// MoveObjectToPointAction, gives the target a MoveTo from its current position to the
// action's point. A command whose target is missing is skipped with an error line;
// the other moves of the pass still run.

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

class MoveObjectToPointActionSystem final : public Platform::Ecs::IExecuteSystem,
                                            public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit MoveObjectToPointActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
