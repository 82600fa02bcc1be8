#pragma once

// The action nodes of inscription logic.

#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include "Logic/ScriptGraphPriority.h"
#include "Platform/Graph/GraphAsset.h"

#include <memory>
#include <string>
#include <vector>

class EntityLogicModifierParams;
struct EntityScriptLogicRuntime;

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// Runs one phase of the target inscription (by default the trigger object): writes
// ExecuteGraffitiLogicStepAction with "Step" (Initialize, GraffitiLogic, EndLogic).
class ExecuteGraffitiLogicStepActionNode final : public ActionLogicNode {
public:
    ExecuteGraffitiLogicStepActionNode();

    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    ::GraffitiLogicStep Step = ::GraffitiLogicStep::Initialize;
};

// Attaches the object script of an inscription logic of the story ("LogicScriptConfig":
// its name) to the target (by default the processing tag): writes
// SetEntityLogicScriptAction with the user priority of Object and the priority of
// "GraphPriority". The runtime is built at the first command and shared afterwards;
// a name the story does not have gives none (and an error at attachment).
class SetEntityLogicScriptActionNode : public ActionLogicNode {
public:
    SetEntityLogicScriptActionNode();

    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    std::string LogicScriptConfig;
    ScriptGraphPriority GraphPriority = ScriptGraphPriority::Default;

protected:
    // Builds the runtime once; a subclass may change it after it is built.
    virtual void Initialize() const;

    const Platform::Graph::GraphAssetTable* assets_ = nullptr;
    mutable std::shared_ptr<EntityScriptLogicRuntime> ScriptLogicRuntime;
    mutable bool initialized_ = false;
};

// The same for an inscription logic, whose modifiers take the node's own params
// objects ("Params": a list of {"class": ..., fields}, one per params class) in the
// place of theirs when they have params of that class. "SetCustomParams" and "Test"
// are the editor's switches, read and kept, with no effect in the game.
class SetGraffitiScriptLogic final : public SetEntityLogicScriptActionNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;

    std::vector<std::shared_ptr<EntityLogicModifierParams>> Params;
    bool SetCustomParams = false;
    bool Test = false;

    // The runtime built at the first command, shared by the node's commands.
    const std::shared_ptr<EntityScriptLogicRuntime>& RuntimeScriptLogic() const { return ScriptLogicRuntime; }

protected:
    void Initialize() const override;
};

void RegisterGraffitiLogicActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
