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
    return entity.hasCheckReactionConditionRequest() && entity.hasReactionPriority() && entity.hasEventDataContainerId();
}

void SelectLogicReactionsByPrioritySystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    ranked_.clear();
    bestPriorityByObject_.clear();
    for (LogicConfigEntity* request : entities) {
        std::uint64_t triggeredObjectId = 0;
        if (!ReactionSystemsHelper::GetTriggeredObjectId(*request, *contexts_.logicConfig, triggeredObjectId)) continue;
        const int priority = request->reactionPriority().Priority;
        ranked_.push_back({request, triggeredObjectId, priority});
        const auto best = bestPriorityByObject_.try_emplace(triggeredObjectId, INT_MAX).first;
        best->second = std::min(best->second, priority);
    }
    for (const RankedRequest& ranked : ranked_)
        if (ranked.priority != bestPriorityByObject_[ranked.triggeredObjectId]) ranked.request->Destroy();
    ranked_.clear();
    bestPriorityByObject_.clear();
}

} // namespace Vorek::Systems::LogicSystems
