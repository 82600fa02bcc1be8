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
    nodes_.WatchNodeChanges(&nodeChanges_);
    // A change to any node's kind, id or link is counted, so that a step can tell in
    // one comparison that what it found at a node before still holds.
    for (const auto* matcher : {&LogicConfigMatcher::ScriptNodeType(), &LogicConfigMatcher::LogicScriptNode(),
                                &LogicConfigMatcher::NextScriptNode()}) {
        Platform::Ecs::GroupBase& group = contexts.logicConfig->GetGroup(*matcher);
        watches_.push_back({&group, group.OnEntityAdded.Add(&OnNodeChanged, this),
                            group.OnEntityRemoved.Add(&OnNodeChanged, this),
                            group.OnEntityUpdated.Add(&OnNodeReplaced, this)});
    }
}

ExecuteScriptGraphFromNodeSystem::~ExecuteScriptGraphFromNodeSystem()
{
    for (const Watch& watch : watches_) {
        watch.group->OnEntityAdded.Remove(watch.added);
        watch.group->OnEntityRemoved.Remove(watch.removed);
        watch.group->OnEntityUpdated.Remove(watch.updated);
    }
}

void ExecuteScriptGraphFromNodeSystem::OnNodeChanged(void* system, Platform::Ecs::GroupBase&, Platform::Ecs::Entity&,
                                                     int, Platform::Ecs::IComponent*)
{
    ++static_cast<ExecuteScriptGraphFromNodeSystem*>(system)->nodeChanges_;
}

void ExecuteScriptGraphFromNodeSystem::OnNodeReplaced(void* system, Platform::Ecs::GroupBase&, Platform::Ecs::Entity&,
                                                      int, Platform::Ecs::IComponent*, Platform::Ecs::IComponent*)
{
    ++static_cast<ExecuteScriptGraphFromNodeSystem*>(system)->nodeChanges_;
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
    // The node's marks are found once a step and kept by their place in the table,
    // which may grow while the node's logic runs.
    NodeMarks& firstMarks = MarksOf(firstNode);
    firstMarks.walk = walk;
    auto at = static_cast<std::size_t>(&firstMarks - marks_.data());
    while (true) {
        Logic::ScriptLogicNode* logic = marks_[at].seen == nodeChanges_ ? marks_[at].logic : nullptr;
        if (logic == nullptr) {
            // Each of the node's components is read once, where a has-then-get pair
            // would read it twice.
            const auto* typed =
                Logic::HeldComponent<const ::ScriptNodeType>(*node, LogicConfigComponentsLookup::ScriptNodeType);
            const ScriptLogicNodeType type = typed != nullptr ? typed->Id : ScriptLogicNodeType::None;
            logic = nodes_.GetNodeLogic(type);
            if (logic == nullptr) {
                Debug::LogError("No logic for script node type " + std::to_string(static_cast<int>(type)) +
                                ": " + node->logicScriptNode().ID);
                return;
            }
            NodeMarks& marks = marks_[at];
            marks.seen = nodeChanges_;
            marks.logic = logic;
            marks.linked = nullptr;
        }
        logic->Execute(scriptModeContainer, contexts_, *node, triggeredObjectId, actionsExecutionProcessDataId);
        if (!logic->MoveToNextNodeAfterExecute(contexts_)) return;
        // Read after the step: a selector's step may have changed the link.
        NodeMarks& here = marks_[at];
        LogicConfigEntity* next = nullptr;
        std::size_t nextAt = 0;
        if (here.seen == nodeChanges_ && here.linked != nullptr) {
            // The next node's marks are where they were: it still lives, as no node
            // has gone since, so no other entity has taken its slot.
            next = here.linked;
            nextAt = here.linkedAt;
        } else {
            const auto* link = Logic::HeldComponent<const ::NextScriptNode>(*node, LogicConfigComponentsLookup::NextScriptNode);
            if (link == nullptr) return;
            next = NextOf(here, link->Id);
            // A loop selector without its loop branch names itself: the index keeps one
            // node per id, so the link leads back to the node exactly when it names it.
            if (next == nullptr || next == node) return;
            // The table may grow here: `here` is not read after.
            nextAt = static_cast<std::size_t>(&MarksOf(*next) - marks_.data());
            NodeMarks& marks = marks_[at];
            if (marks.seen == nodeChanges_) {
                marks.linked = next;
                marks.linkedAt = nextAt;
            }
        }
        NodeMarks& nextMarks = marks_[nextAt];
        if (nextMarks.walk == walk) {
            const std::string script = node->hasBindToLogicScript() ? node->bindToLogicScript().ScriptName : std::string();
            Debug::LogError("Script: " + script + " loops at node: " + node->nextScriptNode().Id +
                            " without a node that waits or ends; the walk stops at: " + node->logicScriptNode().ID);
            return;
        }
        nextMarks.walk = walk;
        at = nextAt;
        node = next;
    }
}

} // namespace Vorek::Systems::LogicSystems
