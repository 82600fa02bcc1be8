#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <memory>

class Contexts;

namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

// Lets a self-controlled script node decide where its script goes: for every command
// of the pass that carries DefineNextScriptableObjectLogicMove, hands the command to
// the node's configuration asset (DefineNextNode) under this system's hash. A node
// without an asset is logged (" null config for node: ") and its command does nothing.
class DefineNextScriptableObjectLogicMoveSystem final : public Platform::Ecs::IExecuteSystem,
                                                        public Platform::Ecs::IIdleWhileEmpty {
public:
    DefineNextScriptableObjectLogicMoveSystem(Contexts& contexts,
                                              std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    int hash() const;

private:
    Contexts& contexts_;
    std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
