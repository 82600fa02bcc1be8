#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// For every command of the pass with ChangeTextAction: sets the target's Text to the
// localized NewText. A command whose target cannot be found is skipped, silently.
class ChangeTextActionSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ChangeTextActionSystem(Contexts& contexts);

    void Execute() override;
    // The pass's commands it carries out: a run while there are none does nothing.
    const Platform::Ecs::Group<LogicConfigEntity>& commands() const { return commands_; }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
