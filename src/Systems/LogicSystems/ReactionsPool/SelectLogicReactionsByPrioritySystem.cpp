/*
 * Thins out the ranked condition requests in two passes: the first notes the lowest priority value
 * per triggered object, the second destroys the requests that differ from it. Requests that tie
 * for the lowest value all survive, so an object can keep several.
 */
#include "Systems/LogicSystems/ReactionsPool/SelectLogicReactionsByPrioritySystem.h"

#include "Contexts/Contexts.h"
#include "Systems/LogicSystems/ReactionsPool/ReactionSystemsHelper.h"

#include <algorithm>
#include <climits>

namespace Vorek::Systems::LogicSystems {

SelectLogicReactionsByPrioritySystem::SelectLogicReactionsByPrioritySystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::CanCreateReactionLogicCommand())),
      contexts_(contexts)
{
}

bool SelectLogicReactionsByPrioritySystem::Filter(LogicConfigEntity& entity)
{
    // Requests without a ReactionPriority are not ranked, and so are not destroyed here either.
    return entity.hasCheckReactionConditionRequest() && entity.hasReactionPriority() && entity.hasEventDataContainerId();
}

void SelectLogicReactionsByPrioritySystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    ranked_.clear();
    bestPriorityByObject_.Clear();
    for (LogicConfigEntity* request : entities) {
        std::uint64_t triggeredObjectId = 0;
        if (!ReactionSystemsHelper::GetTriggeredObjectId(*request, *contexts_.logicConfig, triggeredObjectId)) continue;
        const int priority = request->reactionPriority().Priority;
        ranked_.push_back({request, triggeredObjectId, priority});
        // Starting from INT_MAX lets the first request set the value. Priorities 5, 2, 2 for one
        // object move it to 5, then 2, and the second pass destroys only the first request.
        int& best = *bestPriorityByObject_.TryInsert(triggeredObjectId, INT_MAX).value;
        best = std::min(best, priority);
    }
    // Destruction has to wait for the full first pass, because a later request can still lower the
    // best value.
    for (const RankedRequest& ranked : ranked_)
        if (ranked.priority != *bestPriorityByObject_.Lookup(ranked.triggeredObjectId)) ranked.request->Destroy();
    ranked_.clear();
    bestPriorityByObject_.Clear();
}

} // namespace Vorek::Systems::LogicSystems
