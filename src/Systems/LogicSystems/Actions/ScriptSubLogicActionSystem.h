#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Attaches a sub-script to the action's target, or removes it. An add makes a
// savable container (LogicSubScriptMode naming the target, LogicScriptMode on the
// script's start node) and pushes, in this system's lane, the command that walks the
// script from its start node in a later pass. A remove destroys at once every
// container of the target that runs the script.
//
// A target that is not found skips the command. An add for a script the story does
// not have, or for one without a start node, makes nothing and logs the script id.
class ScriptSubLogicActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ScriptSubLogicActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // The lane of the start commands it pushes.
    int hash() const;

private:
    void Execute(LogicConfigEntity& command);

    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
