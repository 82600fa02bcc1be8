/*
 * Extends a container's pool requests to sub-scripts. Execute goes from the container's id to its
 * requests, from each request to its graph user, and from there to the sub-scripts indexed under
 * that user, adding a request for each usable one. The member lists are scratch space, refilled
 * along the way.
 */
#include "Systems/LogicSystems/ReactionsPool/AddScriptSubLogicPools.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/ReactionsPool/SelectReactionsFromPoolExtentions.h"

#include <string>

namespace Vorek::Systems::LogicSystems {

AddScriptSubLogicPools::AddScriptSubLogicPools(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::SelectReactionsFromPoolsParent())),
      contexts_(contexts)
{
}

bool AddScriptSubLogicPools::Filter(LogicConfigEntity& entity) { return entity.hasEventDataContainer(); }

void AddScriptSubLogicPools::Execute(std::vector<LogicConfigEntity*>& entities)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    GameContext& game = *contexts_.game;
    for (LogicConfigEntity* container : entities) {
        // Pool requests are looked up by this id, so a container without one has nothing to
        // extend.
        if (!container->hasUnsavableId()) continue;
        // The requests made from here on are the sub-scripts' own and are not expanded.
        const auto& poolRequests =
            ContextsExtensions::GetEntitiesWithSelectReactionsFromPool(logicConfig, container->unsavableId().Value);
        // Copied because the loop below adds requests for this same container while the list is
        // being walked.
        poolRequests_.assign(poolRequests.begin(), poolRequests.end());
        handledGraphUsers_.Clear();
        for (LogicConfigEntity* poolRequest : poolRequests_) {
            if (!poolRequest->hasGraphEntityId()) continue;
            const std::uint64_t graphUserId = poolRequest->graphEntityId().Value;
            // Requests from graph users 7, 7 and 9 expand 7 once and 9 once. The id is marked
            // before the lookup, so a wrong id is also logged once per container.
            if (!handledGraphUsers_.TryInsert(graphUserId, true).inserted) continue;
            GameEntity* graphUser = ContextsExtensions::GetEntityWithUnsavableId(game, graphUserId);
            if (graphUser == nullptr) {
                Platform::Engine::Debug::LogError("Wrong graph user id: " + std::to_string(graphUserId));
                continue;
            }
            const auto& subScripts = ContextsExtensions::GetEntitiesWithLogicSubScriptMode(game, graphUserId);
            subScripts_.assign(subScripts.begin(), subScripts.end());
            for (GameEntity* subScript : subScripts_) {
                const int priority = SelectReactionsFromPoolExtentions::GetGraphPriority(*subScript);
                // The new request needs both the script node and the sub-script's own id.
                if (!subScript->hasLogicScriptMode() || !subScript->hasUnsavableId()) continue;
                SelectReactionsFromPoolExtentions::AddSelectReactionsFromPool(
                    *container, logicConfig, subScript->logicScriptMode().ScriptNodeId, priority,
                    subScript->unsavableId().Value);
            }
        }
    }
    // Emptied so that no entity pointers are held between passes.
    handledGraphUsers_.Clear();
    poolRequests_.clear();
    subScripts_.clear();
}

} // namespace Vorek::Systems::LogicSystems
