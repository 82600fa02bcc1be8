#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Starts a main script: for every command of the pass that carries StartScriptAction,
// puts the main-script container on the named script's start node (a new
// LogicScriptMode), stamps the first start time of the game, sends StartMainGraph and
// pushes a command that walks the script from its start node in a later pass.
//
// The main container runs one script at a time: a start while it still runs one is
// logged with both script names and leaves the running script as it stands (the
// start event fires at every start of the game, a loaded one included).
class StartLogicScriptActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit StartLogicScriptActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // The lane of the walk commands it pushes.
    int hash() const;

private:
    void Start(LogicConfigEntity& command);

    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
