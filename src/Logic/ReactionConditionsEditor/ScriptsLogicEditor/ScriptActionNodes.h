#pragma once

// The action nodes that control scripts.

#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/ScriptLogicGraph.h"
#include "Configs/Views/VideoBehaviourConfig.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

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

} // namespace Vorek::ReactionConditionsEditor

// Story files name a graph priority by its enumerator.
template <>
struct Vorek::Platform::Core::EnumNameTable<ScriptGraphPriority> {
    static constexpr std::array<std::pair<std::string_view, ScriptGraphPriority>, 3> entries{{
        {"Default", ScriptGraphPriority::Default},
        {"LowPriority", ScriptGraphPriority::LowPriority},
        {"HightPriority", ScriptGraphPriority::HightPriority},
    }};
};

namespace Vorek::Logic::ReactionConditionsEditor::Nodes::Actions::Graffiti {

// Attaches a sub-script to its target or removes it: writes ScriptSubLogicAction.
class ScriptSubLogicActionNode final : public ::Vorek::ReactionConditionsEditor::ActionLogicNode {
public:
    // "Target" (default: the graph user), "Script" ("@name" of a script graph listed
    // before this one), "GraphPriority" (Default, LowPriority, HightPriority),
    // "IsRemoveAction".
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    // The script graph's name; empty without one.
    std::string ScriptId() const;

    ActionTargetInfo Target{ActionTargetType::GraphUserObject, {}, {}, {}};
    // Not owned: a graph may name its own.
    std::weak_ptr<const Configs::ScriptLogicGraph> Script;
    ScriptGraphPriority GraphPriority = ScriptGraphPriority::Default;
    bool IsRemoveAction = false;
};

// Raises a game event for a new trigger entity with the tag: writes
// SimulateGameEventLogicEvent.
class SimulateGameEventLogicNode final : public ::Vorek::ReactionConditionsEditor::ActionLogicNode {
public:
    // "Tag", "GameLogicEvent" (by name).
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    std::string Tag;
    ::GameLogicEvent GameLogicEvent = ::GameLogicEvent::None;
};

} // namespace Vorek::Logic::ReactionConditionsEditor::Nodes::Actions::Graffiti

namespace Vorek::ReactionConditionsEditor {

// Arms a timer that raises a game event later: writes SetGameLogicEventTimerAction.
class SetGameLogicEventTimerActionNode final : public ActionLogicNode {
public:
    // "GameEvent", "Time" (seconds), "timerValue" ("@name" of a timer constant, which
    // wins over Time), "Tag", "ProcessingTag" (default "defaultProcessingTag").
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    // The constant's value when one is set, else Time.
    float Timer() const;

    ::GameLogicEvent GameEvent = ::GameLogicEvent::None;
    float Time = 0.0f;
    std::shared_ptr<const Configs::EditorConstants::TimerValueConstant> timerValue;
    std::string Tag;
    std::string ProcessingTag;
};

// Plays a video behaviour: writes PlayVideoBehaviourAction, or nothing without a
// configuration or a behaviour in it.
class PlayVideoBehaviourActionNode final : public ActionLogicNode {
public:
    // "VideoBehaviourConfig" ("@name"), "Tag", "SOTag" ("@name" of a tag constant,
    // which wins over Tag).
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    void InitializeAction(LogicConfigEntity& entity) const override;

    // SOTag's value when set, else Tag.
    std::string GetTag() const;

    std::shared_ptr<const Configs::Views::VideoBehaviourConfig> VideoBehaviourConfig;
    std::string Tag;
    std::shared_ptr<const Configs::EditorConstants::TagConstant> SOTag;
};

// Registers the script-control action node types under their class names.
void RegisterScriptActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
