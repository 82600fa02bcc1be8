#pragma once

// The roles a story graph node can play. Nodes derive from Platform::Graph::Node
// and take on any of these; the story configuration finds a role with
// dynamic_cast (ReactionsLogicConfig::GetNode<T>).

#include "Logic/ScriptNodes/SameText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Contexts;
class LogicConfigContext;
class LogicConfigEntity;
class ServicesContext;

namespace Vorek::Platform::Graph {
class Node;
}

namespace Vorek::ReactionConditionsEditor {

class InitializeConditionNodeLogicBase;

// A node compiled into one condition-node entity of its reaction.
class IConditionLogicNode {
public:
    virtual ~IConditionLogicNode() = default;
    virtual const std::string& ConditionNodeUID() const = 0;
    virtual int HierarhyLevel() const = 0;
    // A new initializer bound to the node on every call.
    virtual std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const = 0;
};

// The root of a reaction's condition graph.
class IReactionConditionRootNode {
public:
    virtual ~IReactionConditionRootNode() = default;
    // The node that feeds the root; null when none does.
    virtual Platform::Graph::Node* GetInputRootNode() const = 0;
    virtual const std::string& RootNodeUID() const = 0;
};

// A node that reads one game component; its reaction is offered under that index.
class IComponentIndexContainer {
public:
    virtual ~IComponentIndexContainer() = default;
    virtual int ComponentIndex() const = 0;
};

// A node that reads several game components.
class IComponentIndexesContainer {
public:
    virtual ~IComponentIndexesContainer() = default;
    virtual std::vector<int> ComponentIndices() const = 0;
};

// Marks the nodes whose output a logic operator may take (value compares and
// value getters).
class IValueNode {
public:
    virtual ~IValueNode() = default;
};

// A node that stamps its action components on a reaction, node or command entity.
class IActionLogicNode {
public:
    virtual ~IActionLogicNode() = default;
    virtual void InitializeAction(LogicConfigEntity& entity) const = 0;
};

// A reaction node that is prepared once when the reactions are built at start.
class IInitializableNode {
public:
    virtual ~IInitializableNode() = default;
    virtual void Initialize() = 0;
};

// A node that takes part in a script.
class IScriptNode {
public:
    virtual ~IScriptNode() = default;
    // The id other nodes use for this node.
    virtual std::string NodeId() const = 0;
    // Compiles the node for the script; null when the node makes no entity.
    virtual LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                              ServicesContext& servicesContext) const = 0;
};

// A script's start node.
class IStartNode {
public:
    virtual ~IStartNode() = default;
    // The id the script starts at.
    virtual std::string ID() const = 0;
};

// A node whose named output ports lead to other script nodes.
class INodeConnectionContainer {
public:
    virtual ~INodeConnectionContainer() = default;
    // The id behind the named output port (its first connection), or none.
    virtual std::optional<std::string> GetConnectionByName(const std::string& connectionName) const = 0;
};

// What a condition node hands the node it feeds, as the story's load-time checks see
// it: the value's type and whether it is read from a game component (a parameter) or
// authored (a constant). The checks refuse a compare whose two inputs do not fit the
// comparer the compile will choose for them, and any read of a parameter that offers
// no value.
enum class ConditionOutputType { None, Bool, Int, Float, String, Enum };

struct ConditionOutput {
    ConditionOutputType type = ConditionOutputType::None;
    // Read from a game component at run time.
    bool isParam = false;
    // False for a parameter whose component offers no value (Trust, GameLogicEvents).
    bool readable = true;
    // The parameter's or constant's name, for messages.
    std::string name;
};

// A condition node that can say what its output yields without being compiled.
// Nodes that do not take this role are judged by their output port's value type.
class IConditionOutputNode {
public:
    virtual ~IConditionOutputNode() = default;
    virtual ConditionOutput OutputValue() const = 0;
};

} // namespace Vorek::ReactionConditionsEditor

namespace Vorek::ReactionConditionsEditor {

// One step of a triggers-graph walk, as a trigger or a trigger group hands it on.
struct NextGraphStepInfo {
    // The UID of the node that made the step.
    std::string SourceId;
    // The script node to move to, or the trigger-graph node to step with next; none
    // when the step goes nowhere.
    std::optional<std::string> TargetId;
    // Move the script to TargetId.
    bool CanMoveScriptGraph = false;
    // Step next with the trigger-graph node TargetId.
    bool CanMoveTriggersGraph = false;
    // The trigger graph's key whose recorded progress is cleared when the script
    // moves; none when the command has no graph user.
    std::optional<std::string> ClearHash;
};

// A node of a triggers graph: a trigger or a trigger group.
class ITriggersGraphNode {
public:
    virtual ~ITriggersGraphNode() = default;
    // One step of the walk: `graphTransitionInfo` is the step that led here (its
    // SourceId is the member that fired); `actionProcessingData` the UnsavableId of
    // the firing command's process data.
    virtual NextGraphStepInfo ExecuteNode(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                          std::uint64_t actionProcessingData) const = 0;
    virtual const std::string& UID() const = 0;
    // The UID of the outermost trigger group above the node; the reactions of its
    // triggers are pooled under it.
    virtual std::string GetRootNode() const = 0;
    // The name of the node's graph, which is the script's name.
    virtual std::string ScriptId() const = 0;
    // The key of the node's trigger graph for one graph user: the id in decimal, "_"
    // and the outermost group's UID.
    virtual std::string GetTriggersGroupHash(std::uint64_t graphUserId) const = 0;

    // The same step as ExecuteNode, written over `step` (not `graphTransitionInfo`),
    // whose texts keep their storage from walk to walk.
    virtual void ExecuteNodeInto(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                 std::uint64_t actionProcessingData, NextGraphStepInfo& step) const
    {
        step = ExecuteNode(graphTransitionInfo, contexts, actionProcessingData);
    }
    // GetTriggersGroupHash written over `hash`.
    virtual void WriteTriggersGroupHash(std::uint64_t graphUserId, std::string& hash) const
    {
        hash = GetTriggersGroupHash(graphUserId);
    }
};

// The node a triggers-graph walk starts at: the trigger whose reaction fired.
class ITriggersGraphStartNode {
public:
    virtual ~ITriggersGraphStartNode() = default;
    virtual NextGraphStepInfo ExecuteNode(Contexts& contexts, std::uint64_t actionProcessingData) const = 0;
    virtual std::string ScriptId() const = 0;
    // The same first step, written over `step`, whose texts keep their storage.
    virtual void ExecuteNodeInto(Contexts& contexts, std::uint64_t actionProcessingData, NextGraphStepInfo& step) const
    {
        step = ExecuteNode(contexts, actionProcessingData);
    }
};

// Sets an optional text in the storage it already holds.
inline void AssignText(std::optional<std::string>& slot, std::string_view text)
{
    if (slot)
        Logic::CopyText(*slot, text);
    else
        slot.emplace(text);
}

// Writes "<graphUserId>_<root>" over `hash`, the key of a trigger graph for one graph user.
void WriteTriggersGraphKey(std::uint64_t graphUserId, std::string_view root, std::string& hash);

// A reaction root that stands for a script step: its reaction is offered while a
// script stands on the node that names its pool.
class IScriptTrigger {
public:
    virtual ~IScriptTrigger() = default;
    // The pool the node's reaction is bound to.
    virtual std::string BindToPool() const = 0;
    // The nodes whose values the reaction's condition reads.
    virtual std::vector<const Platform::Graph::Node*> GetInputValueNodes() const = 0;
};

} // namespace Vorek::ReactionConditionsEditor
