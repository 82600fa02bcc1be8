/*
 * Passes the main list's Initialize and Execute on to the executor held in the services context,
 * and clears the process data entities in a separate system. The executor is looked up anew at
 * each call, and the lookup throws when none is registered, so registration must come before
 * Initialize.
 */
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

namespace Vorek::Systems::LogicSystems {

// Stores the reference and looks nothing up yet.
GameLogicCommandExecutorSystem::GameLogicCommandExecutorSystem(ServicesContext& services) : services_(services) {}

void GameLogicCommandExecutorSystem::Initialize() { Executor(services_).Initialize(); }

void GameLogicCommandExecutorSystem::Execute() { Executor(services_).Update(); }

CleanActionsExecutionProcessDataSystem::CleanActionsExecutionProcessDataSystem(LogicConfigContext& logicConfig)
    : processData_(logicConfig.GetGroup(LogicConfigMatcher::ActionsExecutionProcessData()))
{
}

void CleanActionsExecutionProcessDataSystem::Execute()
{
    for (LogicConfigEntity* entity : processData_.GetEntities()) entity->Destroy();
}

GameLogicCommandsChainCleanupSystems::GameLogicCommandsChainCleanupSystems(LogicConfigContext& logicConfig)
    : Feature("GameLogicCommandsChainCleanupSystems")
{
    Add<CleanActionsExecutionProcessDataSystem>(logicConfig);
}

} // namespace Vorek::Systems::LogicSystems
