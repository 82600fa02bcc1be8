#include "Systems/LogicSystems/ScriptLogic/ExecuteScriptGraphFromNodeSystem.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ScriptNodes/HeldComponent.h"
#include "Logic/ScriptNodes/SameText.h"
#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

ExecuteScriptGraphFromNodeSystem::ExecuteScriptGraphFromNodeSystem(
    Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteScriptGraphFromNode(), &LogicConfigMatcher::LogicScriptModeEntityId(),
           &LogicConfigMatcher::ExecuteReactionActions()}))),
      nodes_(Logic::LogicCommandIterator::IdentityHashCode(this), std::move(reactionsLogicConfig))
{
    nodes_.Initialize();
}

int ExecuteScriptGraphFromNodeSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

[[gnu::always_inline]] inline ExecuteScriptGraphFromNodeSystem::NodeMarks&
ExecuteScriptGraphFromNodeSystem::MarksOf(const LogicConfigEntity& node)
{
    const auto slot = static_cast<std::size_t>(node.slot());
    if (slot < marks_.size() && marks_[slot].creation == node.creationIndex()) return marks_[slot];
    return FreshMarksOf(node);
}

ExecuteScriptGraphFromNodeSystem::NodeMarks& ExecuteScriptGraphFromNodeSystem::FreshMarksOf(const LogicConfigEntity& node)
{
    const auto slot = static_cast<std::size_t>(node.slot());
    if (slot >= marks_.size()) marks_.resize(slot + 1);
    NodeMarks& marks = marks_[slot];
    if (marks.creation != node.creationIndex()) {
        // Another entity in the slot since: nothing of the former one holds.
        marks = NodeMarks{};
        marks.creation = node.creationIndex();
    }
    return marks;
}

[[gnu::always_inline]] inline LogicConfigEntity* ExecuteScriptGraphFromNodeSystem::NextOf(NodeMarks& marks,
                                                                                         const std::string& nextId)
{
    // The index keeps one entity per id: the entity found last time is still the
    // one while it lives and holds the id.
    if (LogicConfigEntity* known = marks.next) {
        if (known->isEnabled() && known->creationIndex() == marks.nextCreation) {
            const auto* id = Logic::HeldComponent<const ::LogicScriptNode>(*known, LogicConfigComponentsLookup::LogicScriptNode);
            if (id != nullptr && Logic::SameText(id->ID, nextId)) return known;
        }
    }
    return LookUpNext(marks, nextId);
}

LogicConfigEntity* ExecuteScriptGraphFromNodeSystem::LookUpNext(NodeMarks& marks, const std::string& nextId)
{
    LogicConfigEntity* next = ContextsExtensions::GetEntityWithLogicScriptNode(*contexts_.logicConfig, nextId);
    marks.next = next;
    marks.nextCreation = next != nullptr ? next->creationIndex() : 0;
    return next;
}

void ExecuteScriptGraphFromNodeSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        LogicConfigEntity* node = NextOf(firstNode_, command->executeScriptGraphFromNode().NodeId);
        if (node == nullptr) continue;
        const std::uint64_t containerId = command->logicScriptModeEntityId().Value;
        GameEntity* container = ContextsExtensions::GetEntityWithUnsavableId(*contexts_.game, containerId);
        if (container == nullptr) {
            Debug::LogError("Cant find scripModeEntity with id: " + std::to_string(containerId));
            continue;
        }
        const std::uint64_t triggeredObjectId = command->hasTriggeredObjectId() ? command->triggeredObjectId().Value : 0;
        const std::uint64_t processDataId =
            command->hasActionsExecutionProcessDataId() ? command->actionsExecutionProcessDataId().Value : 0;
        ExecuteNode(*container, *node, triggeredObjectId, processDataId);
    }
}

void ExecuteScriptGraphFromNodeSystem::ExecuteNode(GameEntity& scriptModeContainer, LogicConfigEntity& firstNode,
                                                   std::uint64_t triggeredObjectId,
                                                   std::uint64_t actionsExecutionProcessDataId)
{
    const std::uint64_t walk = ++walk_;
    LogicConfigEntity* node = &firstNode;
    // The node's marks are found once a step, and read by place, as the table may
    // grow while the node's logic runs.
    MarksOf(firstNode).walk = walk;
    while (node != nullptr) {
        // Each of the node's components is read once, where a has-then-get pair would
        // read it twice.
        const auto* typed = Logic::HeldComponent<const ::ScriptNodeType>(*node, LogicConfigComponentsLookup::ScriptNodeType);
        const ScriptLogicNodeType type = typed != nullptr ? typed->Id : ScriptLogicNodeType::None;
        Logic::ScriptLogicNode* logic = nodes_.GetNodeLogic(type);
        if (logic == nullptr) {
            Debug::LogError("No logic for script node type " + std::to_string(static_cast<int>(type)) +
                            ": " + node->logicScriptNode().ID);
            return;
        }
        logic->Execute(scriptModeContainer, contexts_, *node, triggeredObjectId, actionsExecutionProcessDataId);
        if (!logic->MoveToNextNodeAfterExecute(contexts_)) return;
        const auto* link = Logic::HeldComponent<const ::NextScriptNode>(*node, LogicConfigComponentsLookup::NextScriptNode);
        if (link == nullptr) return;
        const std::string& nextId = link->Id;
        LogicConfigEntity* next = NextOf(marks_[static_cast<std::size_t>(node->slot())], nextId);
        // A loop selector without its loop branch names itself: the index keeps one
        // node per id, so the link leads back to the node exactly when it names it.
        if (next == nullptr || next == node) return;
        NodeMarks& nextMarks = MarksOf(*next);
        if (nextMarks.walk == walk) {
            const std::string script = node->hasBindToLogicScript() ? node->bindToLogicScript().ScriptName : std::string();
            Debug::LogError("Script: " + script + " loops at node: " + nextId +
                            " without a node that waits or ends; the walk stops at: " + node->logicScriptNode().ID);
            return;
        }
        nextMarks.walk = walk;
        node = next;
    }
}

} // namespace Vorek::Systems::LogicSystems
