/*
 * Prepares an event data container for its answer: links it to a fresh process data entity and has
 * pool requests made for up to three graph users. Execute does this per container, and
 * AskGraphUser leaves out the users that cannot be asked. RandomExecuteReactionSystem later reads
 * the process data id from the container and passes it to the command factory.
 */
#include "Systems/LogicSystems/ReactionsPool/SelectLogicReactionsPoolOnEventSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"
#include "Systems/LogicSystems/ReactionsPool/SelectReactionsFromPoolExtentions.h"

#include <stdexcept>

namespace Vorek::Systems::LogicSystems {

SelectLogicReactionsPoolOnEventSystem::SelectLogicReactionsPoolOnEventSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::EventDataContainer())),
      contexts_(contexts), identifiers_(IdentifierHolders(*contexts.services)),
      mainScriptContainers_(contexts.game->GetGroup(GameMatcher::LogicMainScriptContainer())),
      rootGraphContainers_(contexts.game->GetGroup(GameMatcher::LogicRootGraphContainer()))
{
}

bool SelectLogicReactionsPoolOnEventSystem::Filter(LogicConfigEntity& entity) { return entity.hasEventDataContainer(); }

void SelectLogicReactionsPoolOnEventSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    GameContext& game = *contexts_.game;
    for (LogicConfigEntity* container : entities) {
        // Tested before anything is created, so a container without a triggered object leaves no
        // process data entity behind.
        if (!container->hasTriggeredObjectId()) {
            Platform::Engine::Debug::LogError("Not found triggered object Id: " + container->ToString());
            continue;
        }
        const std::uint64_t triggeredObjectId = container->triggeredObjectId().Value;

        LogicConfigEntity& processData = logicConfig.CreateEntity();
        processData.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(identifiers_, *contexts_.services));
        processData.isActionsExecutionProcessData(true);
        processData.AddTriggeredObjectId(triggeredObjectId);
        // Replacing also covers a container that already holds an id; it then points to the new
        // process data. The id must have been added above, since it is read back here.
        container->ReplaceActionsExecutionProcessDataId(processData.unsavableId().Value);

        AskGraphUser(*container, ContextsExtensions::GetEntityWithUnsavableId(game, triggeredObjectId));
        AskGraphUser(*container, mainScriptContainers_.GetSingleEntity());
        AskGraphUser(*container, rootGraphContainers_.GetSingleEntity());
    }
}

void SelectLogicReactionsPoolOnEventSystem::AskGraphUser(LogicConfigEntity& container, GameEntity* graphUser)
{
    // Null is a valid argument and means there is nobody to ask. The UnsavableId is required
    // because it becomes the request's GraphEntityId, and the script test means GetGraphPriority
    // finds its component on this path.
    if (graphUser == nullptr || !graphUser->hasLogicScriptMode() || !graphUser->hasUnsavableId()) return;
    SelectReactionsFromPoolExtentions::AddSelectReactionsFromPool(
        container, *contexts_.logicConfig, graphUser->logicScriptMode().ScriptNodeId,
        SelectReactionsFromPoolExtentions::GetGraphPriority(*graphUser), graphUser->unsavableId().Value);
}

} // namespace Vorek::Systems::LogicSystems
