#pragma once

// The nodes of the script graphs: each names its ports, compiles itself into a
// script-node entity at start, and tells the running game where a named port leads.

#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"
#include "Logic/ReactionConditionsEditor/ConditionNodeInitializers.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ConnectedNodeCast.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/HappenedScriptTriggersPools.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

// Thrown on a wiring fault of a script or trigger graph; what() is the message.
class ScriptGraphWiringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every node that takes part in a script.
class ScriptNode : public Platform::Graph::Node, public IScriptNode {
public:
    std::string description() const override { return UID(); }
    std::string NodeId() const override { return UID(); }
    // The base compile step: BindToLogicScript, LogicScriptNode, CommonId and, when
    // NextNodeId is not empty, NextScriptNode. Kinds add their type and records.
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;
    // The id behind "Next"; throws ScriptGraphWiringError
    // "TriggerNode without connection: <uid> for script: <graph>" when none.
    virtual std::string NextNodeId() const;
    // The id of the script node behind the named output's first connection; none
    // for a missing or unconnected port.
    virtual std::optional<std::string> GetConnectionByName(const std::string& connectionName) const;

protected:
    // The node behind the port's first connection as a script node, or null.
    const IScriptNode* FirstScriptNodeBehind(const std::string& portName) const;
    void AddConnectionInput() { AddInputPort("Connection", "int"); }
    void AddNextOutput() { AddOutputPort("Next", "int"); }
};

// A script node whose next node is chosen at run time through its named outputs.
class SelectorNode : public ScriptNode, public INodeConnectionContainer {
public:
    std::string NextNodeId() const override { return {}; }
    std::optional<std::string> GetConnectionByName(const std::string& connectionName) const override
    {
        return ScriptNode::GetConnectionByName(connectionName);
    }
    // The base compile step, the selector's kind, then its record.
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const final;

protected:
    virtual ScriptLogicNodeType selectorType() const = 0;
    // Adds the selector's own record to its node entity; most have none.
    virtual void AddRecord(LogicConfigEntity& entity) const { (void)entity; }
    void RegisterBranches(std::initializer_list<const char*> branches);
};

// A node with numbered member ports ("<member> 1" .. "<member> N").
class GroupNode : public ScriptNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    virtual std::string groupMemberName() const = 0;
    // Editor command: adds one member port when every recorded member port exists.
    void TryAddPort();

    // The member nodes of kind T, member port by member port from member 1, and within
    // a port in connection order.
    template <class T>
    std::vector<const T*> GatherMembers() const
    {
        std::vector<const T*> members;
        for (const Platform::Graph::NodePort* port : OutputPorts()) {
            if (!actionPorts.contains(port->name())) continue;
            for (const auto& connection : port->connections())
                if (const auto* member = dynamic_cast<const T*>(&connection.node())) members.push_back(member);
        }
        return members;
    }

    // Authored, it may number no port beyond the highest member port its links name.
    int ActionsCount = 6;
    // The member port names last registered.
    std::set<std::string> actionPorts;

protected:
    void RegisterPorts() override;
};

class ActionsGroup final : public GroupNode {
public:
    std::string groupMemberName() const override { return "Action"; }
    // Also a RequestFactory holding a new BaseReactionActionsCommandFactory, with every
    // member action node stamped on the entity and registered with the factory.
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;
};

// The graph user of a firing command: the ActionsGraphUserId of its process data (the
// logicConfig entity whose UnsavableId is `actionProcessingData`); none when the
// process data or its graph user is missing.
std::optional<std::uint64_t> TriggersGraphUserId(Contexts& contexts, std::uint64_t actionProcessingData);

// What both trigger groups share: their root, their key and their compile.
class TriggersGroupBase : public GroupNode, public ITriggersGraphNode {
public:
    std::string groupMemberName() const override { return "Trigger"; }
    const std::string& UID() const override { return Node::UID(); }
    // The root of the group feeding "Connection", or this group's own UID when another
    // kind of node feeds it; computed once. Throws ScriptGraphWiringError
    // "TriggerNode without root node: <uid>; in graph: <graph>" when unconnected.
    std::string GetRootNode() const override;
    std::string ScriptId() const override;
    // "<graphUserId>_<root UID>".
    std::string GetTriggersGroupHash(std::uint64_t graphUserId) const override;
    void WriteTriggersGroupHash(std::uint64_t graphUserId, std::string& hash) const override;
    // The base next link for an outermost group; none for a nested one.
    std::string NextNodeId() const override;
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;

    // The cached root id; empty until first asked.
    mutable std::string RootNodeUID;

protected:
    // The step on from a group that lets its trigger graph through: to the script node
    // behind "Next", else up to the trigger-graph node feeding "Connection"; throws
    // ScriptGraphWiringError "TriggerNode without connection: <uid>; in graph: <graph>"
    // when there is neither.
    void MoveOn(NextGraphStepInfo& step) const;

private:
    // What "Next" and "Connection" lead to, cast once per connected node, and the
    // two ports themselves.
    ConnectedNodeCast<IScriptNode> next_;
    ConnectedNodeCast<ITriggersGraphNode> parent_;
    KnownPort nextPort_;
    KnownPort connectionPort_;
};

// Lets the trigger graph through as soon as any member fires.
class TriggersGroup final : public TriggersGroupBase {
public:
    std::string DisplayName() const override { return "TriggersGroupAnyOf"; }
    // ClearHash is the key of the process data's graph user; without one it is the
    // key the arriving step carries (that of an all-of group below which recorded
    // under graph user 0), else none.
    NextGraphStepInfo ExecuteNode(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                  std::uint64_t actionProcessingData) const override;
    void ExecuteNodeInto(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                         std::uint64_t actionProcessingData, NextGraphStepInfo& step) const override;
};

// Records the members that fired on its collector (HappenedScriptTriggers) and lets
// the trigger graph through once every member has.
class TriggersGroupAllOf final : public TriggersGroupBase {
public:
    TriggersGroupAllOf() { TriggersCollector.TargetType = ActionTargetType::GraphUserObject; }
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    // The member triggers, gathered once.
    const std::vector<const ITriggersGraphNode*>& Members() const;
    // Records under the key of the process data's graph user (graph user 0 without
    // one), which is also the step's ClearHash. The record goes on the collector, or,
    // when the collector already holds another key's record, on a savable entity of
    // its own found by the key.
    NextGraphStepInfo ExecuteNode(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                  std::uint64_t actionProcessingData) const override;
    void ExecuteNodeInto(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                         std::uint64_t actionProcessingData, NextGraphStepInfo& step) const override;

    ActionTargetInfo TriggersCollector;
    HappenedScriptTriggersPools& pools = HappenedScriptTriggersPools::Shared();

private:
    mutable std::optional<std::vector<const ITriggersGraphNode*>> members_;
    // How many distinct UIDs the members have: a record with fewer names cannot hold
    // them all.
    mutable std::size_t memberUids_ = 0;
};

// A pass-through that merges links: links into it resolve to the node after it.
class ConnectionsGrouper final : public Platform::Graph::Node, public IScriptNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    // The id of the script node behind "Next", through any chain of groupers; throws
    // ScriptGraphWiringError "Node without connection: <uid>; in graph: <graph>" when
    // it leads to none.
    std::string NodeId() const override;
    // Makes no entity.
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;
    void TryAddPort();

    int ActionsCount = 6;
    std::set<std::string> actionPorts;

protected:
    void RegisterPorts() override;
};

class StartScript final : public ScriptNode, public IStartNode {
public:
    std::string ID() const override { return UID(); }
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;

protected:
    void RegisterPorts() override;
};

// A start node of a follow-up script: the script starts directly at the node after it.
class StartNextScript final : public ScriptNode, public IStartNode {
public:
    std::string ID() const override { return NextNodeId(); }
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;

protected:
    void RegisterPorts() override { AddNextOutput(); }
};

class EndScript final : public ScriptNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string NextNodeId() const override { return {}; }
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;

    std::string EventMessage;

protected:
    void RegisterPorts() override { AddConnectionInput(); }
};

class CompleteGameCountSelectorNode final : public SelectorNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "CompleteGameCount: " + std::to_string(CompleteGameCount); }

    int CompleteGameCount = 0;

protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::CompleteGameCountSelector; }
    void AddRecord(LogicConfigEntity& entity) const override;
    void RegisterPorts() override { RegisterBranches({"HasCount", "HasNotCount"}); }
};

class VorekMoodBranchSelectorNode final : public SelectorNode {
protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::VorekMoodBranchSelector; }
    void RegisterPorts() override { RegisterBranches({"LoveBranch", "SharkBranch"}); }
};

class GenderBranchSelectorNode final : public SelectorNode {
protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::GenderBranchSelector; }
    void RegisterPorts() override { RegisterBranches({"MaleBranch", "FemaleBranch", "TheyBranch"}); }
};

class PlotBranchSelectorNode final : public SelectorNode {
protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::PlotBranchSelector; }
    void RegisterPorts() override { RegisterBranches({"ToSelector", "ToLoveBranch", "ToSharkBranch"}); }
};

class QuestionBranchSelectorNode final : public SelectorNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;

    std::string DataName;

protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::QuestionBranchSelector; }
    void AddRecord(LogicConfigEntity& entity) const override;
    void RegisterPorts() override { RegisterBranches({"GoodBranch", "BadBranch"}); }
};

class CounterSelectorBranchNode final : public SelectorNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;

    std::string CounterTag;
    // One output per entry, named by it; none when absent.
    std::optional<std::vector<std::string>> Params;

protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::CounterDataBranchSelector; }
    void AddRecord(LogicConfigEntity& entity) const override;
    void RegisterPorts() override;
};

class HasHudTextOnScreenBranchSelectorNode final : public SelectorNode {
protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::HasHudTextOnScreenBranchSelector; }
    void RegisterPorts() override { RegisterBranches({"HudTextExist", "HudTextNotExist"}); }
};

class IsRestartAvailable final : public SelectorNode {
public:
    std::string DisplayName() const override { return "Is Restart Available: "; }

protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::IsRestartAvailable; }
    void RegisterPorts() override { RegisterBranches({"Yes", "No"}); }
};

class LoopSelectorNode final : public SelectorNode {
protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::LoopSelector; }
    void RegisterPorts() override { RegisterBranches({"UnreachableEnd", "LoopBranch"}); }
};

class PlotLogicConditionSelectorBranchNode final : public SelectorNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    // Names the plot condition; null for none.
    std::shared_ptr<const Configs::EditorConstants::PlotLogicConditionParam> Param;

protected:
    ScriptLogicNodeType selectorType() const override { return ScriptLogicNodeType::PlotLogicConditionSelectorBranch; }
    void AddRecord(LogicConfigEntity& entity) const override;
    void RegisterPorts() override { RegisterBranches({"ConditionTrue", "ConditionFalse"}); }
};

// A self-controlled node: its behaviour comes from its configuration asset. It is
// also the root of a reaction pooled under its own UID.
class ScriptableObjectLogicNode final : public ScriptNode,
                                        public IConditionLogicNode,
                                        public IActionLogicNode,
                                        public IReactionConditionRootNode,
                                        public IScriptTrigger,
                                        public INodeConnectionContainer,
                                        public IComponentIndexesContainer {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::string description() const override { return config ? config->LogicConfigDescription : std::string(); }
    LogicConfigEntity* InitializeNode(LogicConfigEntity& logicScriptEntity, LogicConfigContext& logicConfigContext,
                                      ServicesContext& servicesContext) const override;
    std::optional<std::string> GetConnectionByName(const std::string& connectionName) const override
    {
        return ScriptNode::GetConnectionByName(connectionName);
    }

    const std::string& ConditionNodeUID() const override { return UID(); }
    int HierarhyLevel() const override { return hierarhyLevel; }
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;
    // Adds DefineNextScriptableObjectLogicMove with the node's UID.
    void InitializeAction(LogicConfigEntity& entity) const override;
    Platform::Graph::Node* GetInputRootNode() const override { return nullptr; }
    const std::string& RootNodeUID() const override { return UID(); }
    std::string BindToPool() const override { return UID(); }
    std::vector<const Platform::Graph::Node*> GetInputValueNodes() const override { return {this}; }
    // The config's indices; none without them.
    std::vector<int> ComponentIndices() const override;

    std::shared_ptr<const Configs::ScriptableObjectLogicConfig> config;
    int hierarhyLevel = 0;

protected:
    void RegisterPorts() override;
};

} // namespace Vorek::ReactionConditionsEditor
