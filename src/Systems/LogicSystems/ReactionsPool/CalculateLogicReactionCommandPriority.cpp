/*
 * Turns the priorities scattered over graph users, scripts and reactions into one position per
 * request. SortingData collects the three values for a request, and Execute sorts the collected
 * entries and writes each position back to its request.
 */
#include "Systems/LogicSystems/ReactionsPool/CalculateLogicReactionCommandPriority.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

#include <algorithm>

namespace Vorek::Systems::LogicSystems {

CalculateLogicReactionCommandPriority::CalculateLogicReactionCommandPriority(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::CanCreateReactionLogicCommand())),
      contexts_(contexts)
{
}

bool CalculateLogicReactionCommandPriority::Filter(LogicConfigEntity& entity)
{
    // SortingData reads the condition request without checking for it, so it relies on this test.
    return entity.hasCheckReactionConditionRequest() && entity.hasEventDataContainerId();
}

ReactionSortingData CalculateLogicReactionCommandPriority::SortingData(LogicConfigEntity& request)
{
    GameContext& game = *contexts_.game;
    // A value whose source is absent below keeps its default, so the request is still ranked
    // rather than dropped.
    ReactionSortingData data(request);
    GameEntity* graphUser = request.hasGraphEntityId()
                                ? ContextsExtensions::GetEntityWithUnsavableId(game, request.graphEntityId().Value)
                                : nullptr;
    if (graphUser != nullptr) {
        // A sub-script ranks with the priority of the graph user that started it.
        GameEntity* priorityHolder =
            graphUser->hasLogicSubScriptMode()
                ? ContextsExtensions::GetEntityWithUnsavableId(game, graphUser->logicSubScriptMode().MainGraphId)
                : graphUser;
        if (priorityHolder != nullptr && priorityHolder->hasGraphUserPriority())
            data.GraphUserPriority = priorityHolder->graphUserPriority().Priority;
        // Unlike the user priority, this comes from the graph user itself, even when it is a
        // sub-script.
        if (graphUser->hasLogicScriptMode()) data.GraphPriority = graphUser->logicScriptMode().Prioriy;
    }
    LogicConfigEntity* reaction =
        ContextsExtensions::GetEntityWithCommonId(*contexts_.logicConfig, request.checkReactionConditionRequest().ReactionId);
    if (reaction != nullptr && reaction->hasLogicReactionType())
        data.ReactionPriority = Constants::LogicReactionsPriority::GetReactionTypePriority(reaction->logicReactionType().Value);
    return data;
}

void CalculateLogicReactionCommandPriority::Execute(std::vector<LogicConfigEntity*>& entities)
{
    sortingList_.clear();
    for (LogicConfigEntity* request : entities) sortingList_.push_back(SortingData(*request));
    // Most passes rank a single request: the sort would still take and free its buffer.
    if (sortingList_.size() > 1)
        std::stable_sort(sortingList_.begin(), sortingList_.end(), ReactionSortingData::RanksBefore);
    // Positions run from 0 without gaps. Requests A, B and C with user, graph and type priorities
    // (1, 0, 5), (0, 2, 1) and (1, 0, 3) sort as B, C, A: B gets 0, C gets 1 and A gets 2.
    for (std::size_t position = 0; position < sortingList_.size(); ++position)
        sortingList_[position].ReactionRequest->ReplaceReactionPriority(static_cast<int>(position));
    // The entries point at request entities, so none are kept past the pass.
    sortingList_.clear();
}

} // namespace Vorek::Systems::LogicSystems
