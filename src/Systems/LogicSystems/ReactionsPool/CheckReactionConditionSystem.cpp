#include "Systems/LogicSystems/ReactionsPool/CheckReactionConditionSystem.h"

#include "Components/EnumNames.h"
#include "Configs/Logic/ReactionConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

namespace Vorek::Systems::LogicSystems {

namespace {

std::string ReactionText(LogicConfigContext& logicConfig, std::uint64_t reactionId)
{
    std::string text = "CommonId " + std::to_string(reactionId);
    LogicConfigEntity* reaction = ContextsExtensions::GetEntityWithCommonId(logicConfig, reactionId);
    if (reaction == nullptr) return text + " (no such reaction)";
    if (reaction->hasRequestFactory()) {
        if (const auto* factory =
                dynamic_cast<const ConfigurableReacitonActionsCommandFactory*>(reaction->requestFactory().Value.get()))
            text = factory->reactionConfig().Name + " (" + text + ")";
    }
    return text;
}

std::string NodeText(const LogicConfigEntity* node)
{
    if (node == nullptr) return "none";
    std::string text = node->hasCommonId() ? "CommonId " + std::to_string(node->commonId().Value) : node->ToString();
    if (node->hasReactionConditionNodeType()) {
        const auto type = node->reactionConditionNodeType().Value;
        const std::string_view name = Platform::Core::EnumName(type);
        text += " (" + (name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)) + ")";
    }
    return text;
}

int LevelOf(const LogicConfigEntity& node) { return node.hasHierarchyLevel() ? node.hierarchyLevel().Value : 0; }

// Whether no node is deeper than one before it.
bool DeepestFirst(const Platform::Ecs::EntitySet<LogicConfigEntity>& nodes)
{
    int previous = std::numeric_limits<int>::max();
    for (const LogicConfigEntity* node : nodes) {
        const int level = LevelOf(*node);
        if (level > previous) return false;
        previous = level;
    }
    return true;
}

} // namespace

CheckReactionConditionSystem::CheckReactionConditionSystem(Contexts& contexts)
    : contexts_(contexts), nodeLogics_(Logic::LogicCommandIterator::IdentityHashCode(this)),
      requests_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::CheckReactionConditionRequest(), &LogicConfigMatcher::EventDataContainerId()}))),
      resultHolders_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AnyOf(
          {&LogicConfigMatcher::LogicIntResult(), &LogicConfigMatcher::LogicFloatResult(),
           &LogicConfigMatcher::LogicStringResult(), &LogicConfigMatcher::LogicBoolResult()})))
{
    nodeLogics_.Initialize();
}

void CheckReactionConditionSystem::Execute()
{
    orderedRequests_.clear();
    for (LogicConfigEntity* request : requests_.GetEntities(buffer_))
        orderedRequests_.emplace_back(request->creationIndex(), request);
    // The group's order changes as members leave; the creation index is the order in
    // which the requests were made.
    std::sort(orderedRequests_.begin(), orderedRequests_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [creationIndex, request] : orderedRequests_) {
        // A request destroyed (and perhaps reused) by an earlier evaluation is gone.
        if (!request->isEnabled() || request->creationIndex() != creationIndex) continue;
        if (!request->hasCheckReactionConditionRequest() || !request->hasEventDataContainerId()) continue;
        Evaluate(*request);
        ResetResults();
    }
    orderedRequests_.clear();
    buffer_.clear();
}

void CheckReactionConditionSystem::Evaluate(LogicConfigEntity& request)
{
    LogicConfigContext& logicConfig = *contexts_.logicConfig;
    const std::uint64_t reactionId = request.checkReactionConditionRequest().ReactionId;
    const LogicConfigEntity* current = nullptr;
    try {
        LogicConfigEntity* container =
            ContextsExtensions::GetEntityWithUnsavableId(logicConfig, request.eventDataContainerId().Value);
        const auto evaluate = [&](LogicConfigEntity* node) {
            current = node;
            if (!node->hasReactionConditionNodeType())
                throw std::logic_error("The condition node has no ReactionConditionNodeType.");
            Logic::Nodes::ConditionNode* logic = nodeLogics_.GetNodeLogic(node->reactionConditionNodeType().Value);
            if (logic == nullptr) throw std::logic_error("No node logic serves this kind of condition node.");
            logic->Execute(contexts_, *node, container, request);
        };
        // The story's nodes are made deepest level first when it is loaded, and the
        // index keeps them in the order they were made: their own order is then the
        // order of evaluation, and they are walked where they are. Nodes in another
        // order are evaluated from a copy sorted by level, deepest first, the nodes
        // of a level in their order.
        const auto& bound = ContextsExtensions::GetEntitiesWithBindToReaction(logicConfig, reactionId);
        if (DeepestFirst(bound)) {
            for (LogicConfigEntity* node : bound) evaluate(node);
        } else {
            nodes_.assign(bound.begin(), bound.end());
            std::stable_sort(nodes_.begin(), nodes_.end(), [](const LogicConfigEntity* a, const LogicConfigEntity* b) {
                return LevelOf(*a) > LevelOf(*b);
            });
            for (LogicConfigEntity* node : nodes_) evaluate(node);
        }
    } catch (const std::exception& failure) {
        Platform::Engine::Debug::LogError("Error in reaction " + ReactionText(logicConfig, reactionId) +
                                          " at node: " + NodeText(current) + ": " + failure.what());
        if (request.isEnabled()) request.Destroy();
    } catch (...) {
        Platform::Engine::Debug::LogError("Error in reaction " + ReactionText(logicConfig, reactionId) +
                                          " at node: " + NodeText(current) + ": unknown failure");
        if (request.isEnabled()) request.Destroy();
    }
    nodes_.clear();
}

// The reset clears the results of every entity that has one of them, or is a
// command or a request (ExecuteReactionActions, EventDataContainerId). Clearing an
// entity that holds no result changes nothing, so only the holders are walked: a
// reset then costs the results of one request, not all the requests of the pass.
void CheckReactionConditionSystem::ResetResults()
{
    for (LogicConfigEntity* entity : resultHolders_.GetEntities(buffer_)) {
        if (entity->hasLogicIntResult()) entity->RemoveLogicIntResult();
        if (entity->hasLogicFloatResult()) entity->RemoveLogicFloatResult();
        if (entity->hasLogicStringResult()) entity->RemoveLogicStringResult();
        entity->LogicBoolResult(false);
    }
}

void CheckReactionConditionSystem::Cleanup()
{
    for (LogicConfigEntity* request : requests_.GetEntities()) request->Destroy();
}

} // namespace Vorek::Systems::LogicSystems
