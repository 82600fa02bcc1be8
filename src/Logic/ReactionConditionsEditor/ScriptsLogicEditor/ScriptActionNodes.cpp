/*
 * Turns the fields of the script-control action nodes into action components. ReadFields fills a
 * node from the story file, and InitializeAction writes at most one component to the entity it is
 * given, looking up constants and script graphs only at that moment. Where a value can come from
 * an asset or from a plain field, the asset wins. The registration function ties the class names
 * used in stories to these types.
 */
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptActionNodes.h"

#include "Components/EnumNames.h"
#include "Constants.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Graph/NodeFields.h"
#include "Views/Video/VideoBehaviour.h"

#include <string>

namespace Vorek::ReactionConditionsEditor {

// Calls no base reader, unlike the nodes below, because this class derives from the plain graph
// node and not from ActionLogicNode.
void StartLogicScriptAction::ReadFields(Platform::Graph::NodeFields& fields)
{
    script = fields.Asset<Configs::ScriptLogicGraph>("script", "script graph");
    scriptId = fields.String("scriptId");
}

std::string StartLogicScriptAction::ScriptId() const
{
    // The lock gives null both when no graph was set and when the graph has been destroyed since,
    // so either case falls back to scriptId.
    if (const auto graph = script.lock()) return graph->name();
    return scriptId;
}

void StartLogicScriptAction::InitializeAction(LogicConfigEntity& entity) const { entity.AddStartScriptAction(ScriptId()); }

void SetGameLogicEventTimerActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    GameEvent = fields.Enum<::GameLogicEvent>("GameEvent", GameEvent);
    Time = fields.Float("Time", Time);
    timerValue = fields.Asset<Configs::EditorConstants::TimerValueConstant>("timerValue", "timer constant");
    Tag = fields.String("Tag");
    // The default is given here and not at the member's declaration, so a node whose fields were
    // never read has an empty ProcessingTag.
    ProcessingTag = fields.String("ProcessingTag", Constants::DefaultActionProcessingTag());
}

// The test is on the pointer and not on the value: with Time 5 and a constant of 0 the timer is 0.
float SetGameLogicEventTimerActionNode::Timer() const { return timerValue ? timerValue->Value() : Time; }

std::string SetGameLogicEventTimerActionNode::DisplayName() const
{
    // std::to_string writes six decimals, so a timer of 2.5 shows as "2.500000".
    return "Set timer on event: " + std::string(Platform::Core::EnumName(GameEvent)) +
           " after time: " + std::to_string(Timer());
}

void SetGameLogicEventTimerActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    entity.AddSetGameLogicEventTimerAction(GameEvent, Timer(), Tag, ProcessingTag);
}

void PlayVideoBehaviourActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    VideoBehaviourConfig =
        fields.Asset<Configs::Views::VideoBehaviourConfig>("VideoBehaviourConfig", "video behaviour config");
    Tag = fields.String("Tag");
    SOTag = fields.Asset<Configs::EditorConstants::TagConstant>("SOTag", "tag constant");
}

// A constant that is set replaces Tag even when the constant's own text is empty.
std::string PlayVideoBehaviourActionNode::GetTag() const { return SOTag ? SOTag->Value() : Tag; }

std::string PlayVideoBehaviourActionNode::DisplayName() const
{
    // With nullptr as the other operand the conditional yields a temporary, which the const
    // reference keeps alive to the end of the function.
    const auto& behaviour = VideoBehaviourConfig ? VideoBehaviourConfig->Behaviour : nullptr;
    return "Play video: " + (behaviour && behaviour->hasSceneObject() ? behaviour->sceneObject().name() : std::string());
}

void PlayVideoBehaviourActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    if (!VideoBehaviourConfig || !VideoBehaviourConfig->Behaviour) return;
    entity.AddPlayVideoBehaviourAction(VideoBehaviourConfig->Behaviour, GetTag());
}

// Two of the types live in the Graffiti namespace; the using directive opens it for this function
// only.
void RegisterScriptActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    using namespace Logic::ReactionConditionsEditor::Nodes::Actions::Graffiti;
    registry.Register<StartLogicScriptAction>("StartLogicScriptAction");
    registry.Register<ScriptSubLogicActionNode>("ScriptSubLogicActionNode");
    registry.Register<SimulateGameEventLogicNode>("SimulateGameEventLogicNode");
    registry.Register<SetGameLogicEventTimerActionNode>("SetGameLogicEventTimerActionNode");
    registry.Register<PlayVideoBehaviourActionNode>("PlayVideoBehaviourActionNode");
}

} // namespace Vorek::ReactionConditionsEditor

namespace Vorek::Logic::ReactionConditionsEditor::Nodes::Actions::Graffiti {

void ScriptSubLogicActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Target = ::Vorek::ReactionConditionsEditor::ReadActionTargetInfo(fields, "Target", Target);
    Script = fields.Asset<Configs::ScriptLogicGraph>("Script", "script graph");
    GraphPriority = fields.Enum<ScriptGraphPriority>("GraphPriority", GraphPriority);
    IsRemoveAction = fields.Bool("IsRemoveAction", IsRemoveAction);
}

std::string ScriptSubLogicActionNode::ScriptId() const
{
    // An expired graph gives the same empty name as one that was never set.
    if (const auto graph = Script.lock()) return graph->name();
    return {};
}

std::string ScriptSubLogicActionNode::DisplayName() const
{
    return (IsRemoveAction ? "Remove subScript: " : "Add subScript: ") + ScriptId();
}

void ScriptSubLogicActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    // The component receives the result of GetScriptGraphPriority and not the enumerator, so the
    // mapping of the three levels is decided there.
    entity.AddScriptSubLogicAction(Target, ScriptId(), Constants::LogicReactionsPriority::GetScriptGraphPriority(GraphPriority),
                                   IsRemoveAction);
}

void SimulateGameEventLogicNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Tag = fields.String("Tag");
    // The leading "::" picks the global enum, since inside the class the member of the same name
    // hides it.
    GameLogicEvent = fields.Enum<::GameLogicEvent>("GameLogicEvent", GameLogicEvent);
}

void SimulateGameEventLogicNode::InitializeAction(LogicConfigEntity& entity) const
{
    entity.AddSimulateGameEventLogicEvent(Tag, GameLogicEvent);
}

} // namespace Vorek::Logic::ReactionConditionsEditor::Nodes::Actions::Graffiti
