/*
 * Walks a trigger graph for each pending command until a step lets the script graph move, lets
 * nothing move, or fails. The start node fills the first step; each later node reads the current
 * step and fills the other, the two buffers swapping roles. When the script may move, the result
 * is written onto the command itself as ExecuteScriptGraphFromNode and ClearTriggersGroupData, the
 * components that ExecuteScriptGraphFromNodeSystem and ClearTriggersGraphData select on. Node
 * lookups are cached by UID, and walked_ holds the nodes of one command's walk.
 */
#include "Systems/LogicSystems/ScriptLogic/ExecuteScriptTriggersGraphSystem.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ScriptNodes/SameText.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;
using ReactionConditionsEditor::ITriggersGraphNode;
using ReactionConditionsEditor::ITriggersGraphStartNode;
using ReactionConditionsEditor::NextGraphStepInfo;

ExecuteScriptTriggersGraphSystem::ExecuteScriptTriggersGraphSystem(
    LogicConfigContext& logicConfigContext, Contexts& contexts,
    std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : contexts_(contexts), reactionsLogicConfig_(std::move(reactionsLogicConfig)),
      commands_(logicConfigContext.GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteScriptTriggersGraph(), &LogicConfigMatcher::ExecuteReactionActions()}))),
      steps_(std::make_unique<NextGraphStepInfo[]>(2))
{
}

ExecuteScriptTriggersGraphSystem::~ExecuteScriptTriggersGraphSystem() = default;

template <class T>
const T* ExecuteScriptTriggersGraphSystem::Known(KnownNodes<T>& known, const std::string& uid)
{
    // Repeated requests for the same UID are answered by one text comparison, without hashing or
    // searching the map.
    if (known.last != nullptr && Logic::SameText(known.last->first, uid)) return known.last->second;
    auto found = known.byUid.find(uid);
    if (found == known.byUid.end()) {
        // Only found nodes are kept: a UID that names none now is asked again next time.
        const T* node = reactionsLogicConfig_ ? reactionsLogicConfig_->GetNode<T>(uid) : nullptr;
        if (node == nullptr) return nullptr;
        found = known.byUid.emplace(uid, node).first;
    }
    // The map's entries stay where they are as it grows.
    known.last = &*found;
    return found->second;
}

void ExecuteScriptTriggersGraphSystem::Execute()
{
    if (commands_.count() == 0) return;
    for (LogicConfigEntity* command : commands_.GetEntities())
        if (command != nullptr) ExecuteGraphLogic(*command);
}

void ExecuteScriptTriggersGraphSystem::ExecuteGraphLogic(LogicConfigEntity& command)
{
    const std::string& startNodeId = command.executeScriptTriggersGraph().StartNodeId;
    const ITriggersGraphStartNode* start = Known(starts_, startNodeId);
    if (start == nullptr) {
        Debug::LogError("Wrong start node Id: " + startNodeId);
        return;
    }
    // Zero stands for a command without process data.
    const std::uint64_t processData =
        command.hasActionsExecutionProcessDataId() ? command.actionsExecutionProcessDataId().Value : 0;
    // A wiring fault of the trigger graph ends this command's walk, not the pass.
    try {
        // Must fill steps_[0], as TryMove begins reading there.
        start->ExecuteNodeInto(contexts_, processData, steps_[0]);
        TryMove(command, *start, processData);
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
    }
    // Reached after a normal end and after a caught exception alike, so the next command does not
    // mistake this walk's nodes for a loop.
    walked_.clear();
}

void ExecuteScriptTriggersGraphSystem::TryMove(LogicConfigEntity& command, const ITriggersGraphStartNode& start,
                                               std::uint64_t processData)
{
    static const std::string none;
    // The node whose step is the current one; the start while it is the first.
    const ITriggersGraphNode* last = nullptr;
    std::size_t current = 0;
    while (true) {
        NextGraphStepInfo& step = steps_[current];
        // Tested before CanMoveTriggersGraph, so a step that allows both moves the script and ends
        // the walk.
        if (step.CanMoveScriptGraph) {
            const std::string scriptId = last != nullptr ? last->ScriptId() : start.ScriptId();
            command.ReplaceExecuteScriptGraphFromNode(step.TargetId ? *step.TargetId : none, scriptId);
            // An absent hash becomes an empty one, which ClearTriggersGraphData skips.
            command.ReplaceClearTriggersGroupData(step.ClearHash ? *step.ClearHash : none);
            return;
        }
        if (!step.CanMoveTriggersGraph) return;
        const std::string& target = step.TargetId ? *step.TargetId : none;
        const ITriggersGraphNode* node = Known(nodes_, target);
        if (node == nullptr) {
            Debug::LogError("Wrong nodeId: " + target);
            Debug::LogError("In: " + step.SourceId);
            return;
        }
        // Compares node pointers, which works because Known returns the same pointer for a cached
        // UID. In a graph A to B to A, the second arrival at A stops here before A runs again.
        if (std::find(walked_.begin(), walked_.end(), node) != walked_.end()) {
            const std::string scriptId = last != nullptr ? last->ScriptId() : start.ScriptId();
            Debug::LogError("The trigger graph loops at node: " + target + "; in: " + scriptId);
            return;
        }
        walked_.push_back(node);
        // The node reads one step while writing the other, so the buffers must differ: with
        // current at 0 it reads steps_[0] and fills steps_[1], then current becomes 1 and the next
        // node fills steps_[0].
        node->ExecuteNodeInto(step, contexts_, processData, steps_[1 - current]);
        current = 1 - current;
        last = node;
    }
}

} // namespace Vorek::Systems::LogicSystems
