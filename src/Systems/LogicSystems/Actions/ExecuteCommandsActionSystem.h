#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Runs the vertical commands of the pass: for every command carrying
// ExecuteCommandsAction, each ILogicCommand of its list in list order, with this
// system's lane stamped on the command (ExecuteActionsSystemHashCode) while it runs,
// so that whatever a vertical command pushes goes into this lane. A vertical command
// that fails is logged with its class and the triggered object's id, and the list
// goes on. The list then goes back to the shared list pool and the command's
// component no longer holds it.
class ExecuteCommandsActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ExecuteCommandsActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // The lane stamped on the commands while their vertical commands run.
    int hash() const;

private:
    void Run(LogicConfigEntity& command);

    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
