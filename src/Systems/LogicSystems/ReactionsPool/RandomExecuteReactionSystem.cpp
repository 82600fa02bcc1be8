/*
 * Groups the incoming condition requests by triggered object, draws one request per object at
 * random and turns it into a command on the executor. Execute builds the groups from the batch,
 * then hands each drawn request to Choose, which resolves the reaction, the process data and the
 * graph user before it pushes. The groups live in members that are reused between runs, so Execute
 * resets them at its start and empties them at its end.
 */
#include "Systems/LogicSystems/ReactionsPool/RandomExecuteReactionSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/BaseReactionActionsCommandFactory.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"
#include "Systems/LogicSystems/ReactionsPool/ReactionSystemsHelper.h"

#include <string>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

RandomExecuteReactionSystem::RandomExecuteReactionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::CanCreateReactionLogicCommand())),
      contexts_(contexts), holders_(ExecutorHolders(*contexts.services))
{
}

int RandomExecuteReactionSystem::lane() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

bool RandomExecuteReactionSystem::Filter(LogicConfigEntity& entity)
{
    // Choose reads both components without testing them again, so a request that lacks either must
    // not get past this point.
    return entity.hasCheckReactionConditionRequest() && entity.hasEventDataContainerId();
}

void RandomExecuteReactionSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    groupsInUse_ = 0;
    groupByObject_.Clear();
    for (LogicConfigEntity* request : entities) {
        std::uint64_t triggeredObjectId = 0;
        if (!ReactionSystemsHelper::GetTriggeredObjectId(*request, *contexts_.logicConfig, triggeredObjectId)) continue;
        // The next free slot is stored only for an object seen for the first time; a known object
        // yields the slot it got earlier. Objects 7, 9, 7 give slots 0, 1, 0, so group 0 ends with
        // two requests and group 1 with one.
        const auto [slot, added] = groupByObject_.TryInsert(triggeredObjectId, groupsInUse_);
        if (added) {
            // The vector grows only when this run needs more groups than it already holds.
            // Otherwise an old entry is taken over, which is why its object id is overwritten and
            // its request list cleared.
            if (groupsInUse_ == groups_.size()) groups_.emplace_back();
            groups_[groupsInUse_].triggeredObjectId = triggeredObjectId;
            groups_[groupsInUse_].requests.clear();
            ++groupsInUse_;
        }
        groups_[*slot].requests.push_back(request);
    }

    for (std::size_t group = 0; group < groupsInUse_; ++group) {
        ObjectRequests& object = groups_[group];
        const int count = static_cast<int>(object.requests.size());
        // A group is made together with its first request, so count is at least 1. The draw serves
        // directly as an index: with three requests it has to be 0, 1 or 2.
        const int drawn = Platform::Engine::Engine::Current().random().Range(0, count);
        Choose(object.triggeredObjectId, *object.requests[static_cast<std::size_t>(drawn)]);
    }

    for (std::size_t group = 0; group < groupsInUse_; ++group) groups_[group].requests.clear();
    groupsInUse_ = 0;
    groupByObject_.Clear();
}

void RandomExecuteReactionSystem::Choose(std::uint64_t triggeredObjectId, LogicConfigEntity& request)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    GameContext& game = *contexts_.game;

    LogicConfigEntity* reaction =
        ContextsExtensions::GetEntityWithCommonId(logicConfig, request.checkReactionConditionRequest().ReactionId);
    if (reaction == nullptr) {
        Debug::LogError("Reaction is null for: " + request.ToString());
        return;
    }

    LogicConfigEntity* container =
        ContextsExtensions::GetEntityWithUnsavableId(logicConfig, request.eventDataContainerId().Value);
    // An id of 0 stands for no process data, and the same value goes on to CreateCommand.
    const std::uint64_t processDataId =
        container != nullptr && container->hasActionsExecutionProcessDataId() ? container->actionsExecutionProcessDataId().Value
                                                                              : 0;
    LogicConfigEntity* processData = ContextsExtensions::GetEntityWithUnsavableId(logicConfig, processDataId);

    const std::uint64_t graphEntityId = request.hasGraphEntityId() ? request.graphEntityId().Value : 0;
    GameEntity* graphUser = ContextsExtensions::GetEntityWithUnsavableId(game, graphEntityId);
    if (graphUser == nullptr) {
        Debug::LogError("Wrong graph user id: " + std::to_string(graphEntityId));
        return;
    }
    // A sub-script acts on behalf of the graph user that started it.
    const std::uint64_t actionsGraphUserId =
        graphUser->hasLogicSubScriptMode() ? graphUser->logicSubScriptMode().MainGraphId : graphEntityId;

    if (processData != nullptr) {
        // A GraphEntityId already on the process data is kept, whereas the graph user of the
        // actions is replaced by each choice.
        if (!processData->hasGraphEntityId()) processData->AddGraphEntityId(graphUser->unsavableId().Value);
        processData->ReplaceActionsGraphUserId(actionsGraphUserId);
    }

    // Set before the factory is tested, so a request whose reaction yields no command is flagged
    // too, while the returns above leave the flag untouched.
    request.isExecutedReaction(true);

    if (!reaction->hasRequestFactory() || !reaction->requestFactory().Value) {
        Debug::LogError("Reaction has no RequestFactory: " + reaction->ToString());
        return;
    }
    LogicConfigEntity* command = reaction->requestFactory().Value->CreateCommand(contexts_, processDataId);
    if (command == nullptr) return;
    Executor(holders_).PushCommand(*command, triggeredObjectId, lane());
}

} // namespace Vorek::Systems::LogicSystems
