#include "Systems/LogicSystems/ReactionsPool/SelectLogicReactionsPoolOnEventSystem.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/LogicSystems/ReactionsPool/SelectReactionsFromPoolExtentions.h"

#include <stdexcept>

namespace Vorek::Systems::LogicSystems {

using EcsExtentions::ServicesExtentions;

SelectLogicReactionsPoolOnEventSystem::SelectLogicReactionsPoolOnEventSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::EventDataContainer())),
      contexts_(contexts)
{
}

bool SelectLogicReactionsPoolOnEventSystem::Filter(LogicConfigEntity& entity) { return entity.hasEventDataContainer(); }

void SelectLogicReactionsPoolOnEventSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    GameContext& game = *contexts_.game;
    for (LogicConfigEntity* container : entities) {
        if (!container->hasTriggeredObjectId()) {
            Platform::Engine::Debug::LogError("Not found triggered object Id: " + container->ToString());
            continue;
        }
        const std::uint64_t triggeredObjectId = container->triggeredObjectId().Value;

        LogicConfigEntity& processData = logicConfig.CreateEntity();
        processData.AddUnsavableId(ServicesExtentions::NextUnsavableId(*contexts_.services));
        processData.isActionsExecutionProcessData(true);
        processData.AddTriggeredObjectId(triggeredObjectId);
        container->ReplaceActionsExecutionProcessDataId(processData.unsavableId().Value);

        AskGraphUser(*container, ContextsExtensions::GetEntityWithUnsavableId(game, triggeredObjectId));
        AskGraphUser(*container, game.logicMainScriptContainerEntity());
        AskGraphUser(*container, game.logicRootGraphContainerEntity());
    }
}

void SelectLogicReactionsPoolOnEventSystem::AskGraphUser(LogicConfigEntity& container, GameEntity* graphUser)
{
    if (graphUser == nullptr || !graphUser->hasLogicScriptMode() || !graphUser->hasUnsavableId()) return;
    SelectReactionsFromPoolExtentions::AddSelectReactionsFromPool(
        container, *contexts_.logicConfig, graphUser->logicScriptMode().ScriptNodeId,
        SelectReactionsFromPoolExtentions::GetGraphPriority(*graphUser), graphUser->unsavableId().Value);
}

} // namespace Vorek::Systems::LogicSystems
