/*
 * Takes the first step of a walk from a trigger and finds the root that the trigger belongs to.
 * Two links decide the step: a linked script node is taken first, otherwise the parent group, and
 * a trigger with neither throws. The root is asked of the parent group, cached in the node and
 * combined with a graph user's id into the key that goes into ClearHash. The nodes that feed the
 * condition are collected here too, and the node type is entered in the registry.
 */
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/TriggerGraphNodes.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptNodes.h"
#include "Platform/Graph/Graph.h"

#include <unordered_set>

namespace Vorek::ReactionConditionsEditor {

namespace {

// Gives an empty string for a node outside a graph, so building an error text or a ScriptId does
// not touch a graph that isn't there.
std::string GraphName(const Platform::Graph::Node& node) { return node.hasGraph() ? node.graph().name() : std::string(); }

} // namespace

void ScriptTrigger::ReadFields(Platform::Graph::NodeFields& fields)
{
    CanExecuteActions::ReadFields(fields);
    paramName = fields.String("paramName", paramName);
    logicScriptConfig = fields.String("logicScriptConfig", logicScriptConfig);
}

void ScriptTrigger::RegisterPorts()
{
    CanExecuteActions::RegisterPorts();
    AddOutputPort(IsBranchPortName, IntPort);
    AddInputPort(TriggerConnectionPortName, BoolPort);
}

void ScriptTrigger::InitializeAction(LogicConfigEntity& entity) const { entity.ReplaceExecuteScriptTriggersGraph(UID()); }

const ITriggersGraphNode* ScriptTrigger::ParentGroup() const
{
    // Only the first node connected to the port counts. A port that isn't found is passed on as a
    // null node, and callers treat a null result as having no parent group.
    const Platform::Graph::NodePort* input = parentPort_.Of(*this, TriggerConnectionPortName, Platform::Graph::PortDirection::Input);
    return parentGroup_.Of(input ? input->firstConnectedNode() : nullptr);
}

NextGraphStepInfo ScriptTrigger::ExecuteNode(Contexts& contexts, std::uint64_t actionProcessingData) const
{
    NextGraphStepInfo step;
    ExecuteNodeInto(contexts, actionProcessingData, step);
    return step;
}

void ScriptTrigger::ExecuteNodeInto(Contexts& contexts, std::uint64_t actionProcessingData, NextGraphStepInfo& step) const
{
    Logic::CopyText(step.SourceId, UID());
    // The caller may pass in a step it has used before, so both flags drop first and each path
    // below sets at most one of them.
    step.CanMoveScriptGraph = false;
    step.CanMoveTriggersGraph = false;
    const Platform::Graph::NodePort* branch = branchPort_.Of(*this, IsBranchPortName, Platform::Graph::PortDirection::Output);
    if (const IScriptNode* next = branchTarget_.Of(branch ? branch->firstConnectedNode() : nullptr)) {
        AssignText(step.TargetId, next->NodeId());
        step.CanMoveScriptGraph = true;
        if (const auto graphUser = TriggersGraphUserId(contexts, actionProcessingData)) {
            // A string already in the step is kept as the buffer; emplace runs only when the
            // optional is empty, because the hash writer needs a string to write into.
            if (!step.ClearHash) step.ClearHash.emplace();
            WriteTriggersGroupHash(*graphUser, *step.ClearHash);
        } else {
            step.ClearHash.reset();
        }
        return;
    }
    step.ClearHash.reset();
    if (const ITriggersGraphNode* group = ParentGroup()) {
        AssignText(step.TargetId, group->UID());
        step.CanMoveTriggersGraph = true;
        return;
    }
    // Cleared before the throw so that a reused step does not keep the target of an earlier walk.
    step.TargetId.reset();
    throw ScriptGraphWiringError("TriggerNode without connection: " + UID() + "; in graph: " + GraphName(*this));
}

NextGraphStepInfo ScriptTrigger::ExecuteNode(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                             std::uint64_t actionProcessingData) const
{
    (void)graphTransitionInfo;
    return ExecuteNode(contexts, actionProcessingData);
}

void ScriptTrigger::ExecuteNodeInto(const NextGraphStepInfo& graphTransitionInfo, Contexts& contexts,
                                    std::uint64_t actionProcessingData, NextGraphStepInfo& step) const
{
    (void)graphTransitionInfo;
    ExecuteNodeInto(contexts, actionProcessingData, step);
}

std::string ScriptTrigger::GetRootNode() const
{
    if (const ITriggersGraphNode* group = ParentGroup()) return group->GetRootNode();
    throw ScriptGraphWiringError("TriggerNode without root node: " + UID() + "; in graph: " + GraphName(*this));
}

std::string ScriptTrigger::GetTriggersGroupHash(std::uint64_t graphUserId) const
{
    std::string hash;
    WriteTriggersGroupHash(graphUserId, hash);
    return hash;
}

void ScriptTrigger::WriteTriggersGroupHash(std::uint64_t graphUserId, std::string& hash) const
{
    // The groups are asked only while the cache is empty. If GetRootNode throws, nothing is stored
    // and the next call tries again.
    if (rootNodeUID.empty()) rootNodeUID = GetRootNode();
    WriteTriggersGraphKey(graphUserId, rootNodeUID, hash);
}

std::string ScriptTrigger::ScriptId() const { return GraphName(*this); }

std::vector<const Platform::Graph::Node*> ScriptTrigger::GetInputValueNodes() const
{
    std::vector<const Platform::Graph::Node*> nodes;
    // Starts with this node so that a loop leading back to it cannot list it early; it is appended
    // once, at the end.
    std::unordered_set<const Platform::Graph::Node*> seen{this};
    // Depth first through every connected input, from the condition's own input.
    const auto visit = [&](const auto& self, const Platform::Graph::Node& node) -> void {
        for (const Platform::Graph::NodePort* port : node.InputPorts())
            for (const auto& connection : port->connections()) {
                const Platform::Graph::Node& source = connection.node();
                // A source shared by several inputs is listed once, and a cycle ends here instead
                // of recursing forever.
                if (!seen.insert(&source).second) continue;
                nodes.push_back(&source);
                self(self, source);
            }
    };
    if (const Platform::Graph::NodePort* param = GetInputPort(CanExecuteParamName))
        for (const auto& connection : param->connections())
            if (seen.insert(&connection.node()).second) {
                // A node goes in before its own sources: if the condition reads A, and A reads B
                // and then C, the result is A, B, C and last this trigger.
                nodes.push_back(&connection.node());
                visit(visit, connection.node());
            }
    nodes.push_back(this);
    return nodes;
}

void RegisterTriggerGraphNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<ScriptTrigger>("ScriptTrigger");
}

} // namespace Vorek::ReactionConditionsEditor
