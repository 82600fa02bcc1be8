/*
 * Reacts to event data containers and passes their triggered object ids to the executor, which is
 * fetched once per run and used for the whole batch.
 */
#include "Systems/LogicSystems/ReactionsPool/RegisterEventToExecutorSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

namespace Vorek::Systems::LogicSystems {

RegisterEventToExecutorSystem::RegisterEventToExecutorSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::EventDataContainer())),
      holders_(ExecutorHolders(*contexts.services))
{
}

bool RegisterEventToExecutorSystem::Filter(LogicConfigEntity& entity)
{
    // The UnsavableId is only a condition for taking part; Execute does not read it.
    return entity.hasEventDataContainer() && entity.hasUnsavableId();
}

void RegisterEventToExecutorSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    auto& executor = Executor(holders_);
    // A container without a triggered object is passed over with no error here.
    for (LogicConfigEntity* container : entities)
        if (container->hasTriggeredObjectId()) executor.RegisterTriggeredObject(container->triggeredObjectId().Value);
}

} // namespace Vorek::Systems::LogicSystems
