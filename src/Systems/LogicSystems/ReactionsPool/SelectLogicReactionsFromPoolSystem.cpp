/*
 * Turns the pool requests of an event data container into condition requests for single reactions.
 * Execute takes the containers one by one; SelectReactions fetches the pool requests of a
 * container, matches its parameters against the pool's index of reactions and creates a request
 * entity per match. A pool id that the config does not list is reported through LogUnlistedPool.
 * The working collections are members, refilled per container or per pool request and emptied
 * after the batch.
 */
#include "Systems/LogicSystems/ReactionsPool/SelectLogicReactionsFromPoolSystem.h"

#include "Components/EnumNames.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::LogicSystems {

namespace {

// Describes an entity for the log. When the id finds none, the text still carries the id, so the
// broken reference can be traced.
std::string GameEntityText(GameContext& game, std::uint64_t id)
{
    GameEntity* entity = ContextsExtensions::GetEntityWithUnsavableId(game, id);
    return entity != nullptr ? entity->ToString() : "null (UnsavableId " + std::to_string(id) + ")";
}

std::string ComponentName(int index)
{
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // An index outside the name table is written as its number.
    if (index >= 0 && static_cast<std::size_t>(index) < GameComponentsLookup::componentNames.size())
        return GameComponentsLookup::componentNames[static_cast<std::size_t>(index)];
    return std::to_string(index);
}

} // namespace

SelectLogicReactionsFromPoolSystem::SelectLogicReactionsFromPoolSystem(
    Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::SelectReactionsFromPoolsParent())),
      contexts_(contexts), reactionsLogicConfig_(std::move(reactionsLogicConfig))
{
}

bool SelectLogicReactionsFromPoolSystem::Filter(LogicConfigEntity& entity)
{
    (void)entity;
    // Lets every collected entity through; the components that matter are tested per container in
    // Execute.
    return true;
}

void SelectLogicReactionsFromPoolSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    if (!reactionsLogicConfig_) return;
    for (LogicConfigEntity* container : entities) {
        // SelectReactions reads both components without testing them, so this check is its
        // precondition.
        if (!container->hasUnsavableId() || !container->hasEventDataContainer()) continue;
        SelectReactions(*container);
    }
    poolRequests_.clear();
    candidates_.clear();
    candidateSet_.Clear();
    reportedPools_.clear();
}

void SelectLogicReactionsFromPoolSystem::SelectReactions(LogicConfigEntity& container)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    const std::uint64_t containerId = container.unsavableId().Value;
    const auto& poolRequests = ContextsExtensions::GetEntitiesWithSelectReactionsFromPool(logicConfig, containerId);
    // Iterating over a copy keeps the loop independent of the lookup's own collection while new
    // entities are created in the same context.
    poolRequests_.assign(poolRequests.begin(), poolRequests.end());
    reportedPools_.clear();
    const auto& params = *container.eventDataContainer().ComponentIdexComponentLoockupId;

    for (LogicConfigEntity* poolRequest : poolRequests_) {
        // Candidates are unique per pool request, not per container: a reaction reached through
        // two pool requests gets two condition requests, each with the graph user of its own pool
        // request.
        candidates_.clear();
        candidateSet_.Clear();
        const std::string& poolId = poolRequest->selectReactionsFromPool().PoolId;
        if (!reactionsLogicConfig_->allComponentIndicesInPool.contains(poolId)) {
            // The insertion succeeds only for an id not yet in the set, so several requests for
            // the same unlisted pool give one log entry per container.
            if (reportedPools_.insert(poolId).second) LogUnlistedPool(container, poolId);
            continue;
        }
        LogicConfigEntity* pool = ContextsExtensions::GetEntityWithReactionsByParamIndexPool(logicConfig, poolId);
        // A listed pool that has no entity or no index is skipped without an error.
        if (pool == nullptr || !pool->hasReactionsByParamIndex() || !pool->reactionsByParamIndex().Value) continue;
        const auto& reactionsByIndex = *pool->reactionsByParamIndex().Value;
        for (const auto& param : params) {
            const auto found = reactionsByIndex.find(param.first);
            if (found == reactionsByIndex.end() || !found->second) continue;
            // The creation index identifies a reaction. If one parameter lists reactions 4 and 6
            // and the next lists 6 and 9, the candidates become 4, 6, 9, because the second 6 is
            // not inserted.
            for (LogicConfigEntity* reaction : *found->second)
                if (candidateSet_.TryInsert(reaction->creationIndex(), true).inserted) candidates_.push_back(reaction);
        }

        const std::uint64_t graphEntityId = poolRequest->hasGraphEntityId() ? poolRequest->graphEntityId().Value : 0;
        for (LogicConfigEntity* reaction : candidates_) {
            // The condition request refers to its reaction by CommonId, so a reaction without one
            // cannot be requested.
            if (!reaction->hasCommonId()) continue;
            LogicConfigEntity& request = logicConfig.CreateEntity();
            request.AddCheckReactionConditionRequest(reaction->commonId().Value);
            request.AddEventDataContainerId(containerId);
            // Carried over from the pool request; RandomExecuteReactionSystem later finds the
            // graph user through it.
            request.AddGraphEntityId(graphEntityId);
        }
    }
}

// Builds a single message from the triggered object, its game logic events if it has any, and the
// components the container offers. It changes no entity, and a missing object is written as null
// with its id.
void SelectLogicReactionsFromPoolSystem::LogUnlistedPool(LogicConfigEntity& container, const std::string& poolId)
{
    GameContext& game = *contexts_.game;
    const std::uint64_t objectId = container.hasTriggeredObjectId() ? container.triggeredObjectId().Value : 0;
    std::string description = GameEntityText(game, objectId) + "\n";
    GameEntity* object = ContextsExtensions::GetEntityWithUnsavableId(game, objectId);
    if (object != nullptr && object->hasGameLogicEvents() && object->gameLogicEvents().Events) {
        for (const auto& [eventType, entityId] : *object->gameLogicEvents().Events)
            description += "Event: " + std::string(Platform::Core::EnumName(eventType)) +
                           "; Entity: " + GameEntityText(game, entityId) + ";\n";
    }
    for (const auto& [componentIndex, lookupId] : *container.eventDataContainer().ComponentIdexComponentLoockupId)
        description += "Component: " + ComponentName(componentIndex) + "; " + GameEntityText(game, lookupId) + ";\n";
    Platform::Engine::Debug::LogError(poolId + " Cant find; \n" + description + "\n" + "The given key '" + poolId +
                                      "' was not present in allComponentIndicesInPool.");
}

} // namespace Vorek::Systems::LogicSystems
