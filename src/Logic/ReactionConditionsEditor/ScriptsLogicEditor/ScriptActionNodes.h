#pragma once

// The action nodes that control scripts.

#include "Configs/Logic/ScriptLogicGraph.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Platform/Graph/Graph.h"

#include <memory>
#include <string>

namespace Vorek::Platform::Graph {
class NodeFields;
class NodeTypeRegistry;
} // namespace Vorek::Platform::Graph

namespace Vorek::ReactionConditionsEditor {

// Starts a script as the main script: stamps StartScriptAction with the script's
// name, which the script feature's StartLogicScriptActionSystem carries out in the
// same pass. A member of an actions group or of a reaction (input "Connection").
class StartLogicScriptAction final : public Platform::Graph::Node, public IActionLogicNode {
public:
    // "script": a script graph of the story ("@name"), which must be listed before the
    // graph of this node; "scriptId": the script's name as text, used without one.
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Start main script: " + ScriptId(); }
    std::string description() const override { return typeName(); }
    void InitializeAction(LogicConfigEntity& entity) const override;

    // The name of the script to start: the graph's when one is set, else scriptId.
    std::string ScriptId() const;

    // Not owned: a graph may name its own.
    std::weak_ptr<const Configs::ScriptLogicGraph> script;
    std::string scriptId;

protected:
    void RegisterPorts() override { AddInputPort("Connection", "bool"); }
};

// Registers the script-control action node types under their class names.
void RegisterScriptActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
