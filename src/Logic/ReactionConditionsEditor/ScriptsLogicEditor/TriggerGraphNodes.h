#pragma once

// The trigger-graph nodes a script waits on. A trigger (ScriptTrigger) is the root of
// a reaction's condition graph and hangs under a trigger group's member port; when its
// reaction fires, its command walks the trigger graph up from it.

#include "Logic/ReactionConditionsEditor/ConditionNodes.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ConnectedNodeCast.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Ports: "Param" (the condition, as for CanExecuteActions), the output "IsBranch" that
// may lead straight to a script node, and the input "TriggerConnection" fed by a
// group's member port. Its reaction is pooled under its outermost group.
class ScriptTrigger final : public CanExecuteActions,
                            public IActionLogicNode,
                            public ITriggersGraphNode,
                            public ITriggersGraphStartNode,
                            public IScriptTrigger {
public:
    static constexpr const char* IsBranchPortName = "IsBranch";
    static constexpr const char* TriggerConnectionPortName = "TriggerConnection";

    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string description() const override { return UID(); }
    const std::string& UID() const override { return Node::UID(); }

    // Adds ExecuteScriptTriggersGraph with the node's UID (to the reaction entity at
    // start and to each of its commands).
    void InitializeAction(LogicConfigEntity& entity) const override;

    // The first step of a walk: to the script node behind "IsBranch" (ClearHash: the
    // key of the process data's graph user, none without one), else up to the group
    // feeding "TriggerConnection". Throws ScriptGraphWiringError
    // "TriggerNode without connection: <uid>; in graph: <graph>" when neither is linked.
    NextGraphStepInfo ExecuteNode(Contexts& contexts, std::uint64_t actionProcessingData) const override;
    // The same; the arriving step is ignored.
    NextGraphStepInfo ExecuteNode(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                  std::uint64_t actionProcessingData) const override;
    void ExecuteNodeInto(Contexts& contexts, std::uint64_t actionProcessingData, NextGraphStepInfo& step) const override;
    void ExecuteNodeInto(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                         std::uint64_t actionProcessingData, NextGraphStepInfo& step) const override;
    // The root of the group feeding "TriggerConnection". Throws ScriptGraphWiringError
    // "TriggerNode without root node: <uid>; in graph: <graph>" when no trigger-graph
    // node feeds it.
    std::string GetRootNode() const override;
    std::string GetTriggersGroupHash(std::uint64_t graphUserId) const override;
    void WriteTriggersGroupHash(std::uint64_t graphUserId, std::string& hash) const override;
    std::string ScriptId() const override;

    // Editor side: the pool of its reaction, and the nodes its condition reads.
    std::string BindToPool() const override { return GetRootNode(); }
    std::vector<const Platform::Graph::Node*> GetInputValueNodes() const override;

    // Used only while authoring.
    std::string paramName;
    std::string logicScriptConfig;
    // The outermost group's UID, kept once computed; empty until then.
    mutable std::string rootNodeUID;

protected:
    void RegisterPorts() override;

private:
    const ITriggersGraphNode* ParentGroup() const;

    // What "IsBranch" and "TriggerConnection" lead to, cast once per connected node,
    // and the two ports themselves.
    ConnectedNodeCast<IScriptNode> branchTarget_;
    ConnectedNodeCast<ITriggersGraphNode> parentGroup_;
    KnownPort branchPort_;
    KnownPort parentPort_;
};

// Registers the trigger-graph node types under their class names.
void RegisterTriggerGraphNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
