#pragma once

#include "Feature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class LogicConfigContext;
class LogicConfigEntity;
class ServicesContext;

namespace Vorek::Systems::LogicSystems {

// The main list's entry for all story logic: its Initialize builds the story once
// (the executor's Initialize), its Execute runs the frame's chain of logic passes
// (the executor's Update).
class GameLogicCommandExecutorSystem final : public Platform::Ecs::IInitializeSystem,
                                             public Platform::Ecs::IExecuteSystem {
public:
    explicit GameLogicCommandExecutorSystem(ServicesContext& services);
    void Initialize() override;
    void Execute() override;

private:
    ServicesContext& services_;
};

// Destroys every logicConfig entity flagged ActionsExecutionProcessData, once per
// frame after the chain, so that commands of later passes could still reach them.
class CleanActionsExecutionProcessDataSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit CleanActionsExecutionProcessDataSystem(LogicConfigContext& logicConfig);
    void Execute() override;

private:
    Platform::Ecs::Group<LogicConfigEntity>& processData_;
};

// Placed directly after GameLogicCommandExecutorSystem in the main list.
class GameLogicCommandsChainCleanupSystems final : public Feature {
public:
    explicit GameLogicCommandsChainCleanupSystems(LogicConfigContext& logicConfig);
};

} // namespace Vorek::Systems::LogicSystems
