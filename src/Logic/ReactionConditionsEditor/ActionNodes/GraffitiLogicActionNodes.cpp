/*
 * Loads inscription action nodes from their graph fields and writes the matching actions into the
 * command entity being filled. ReadFields has to run first, since it stores the values and the
 * asset table that InitializeAction uses later. The script nodes look up their runtime at the
 * first InitializeAction and keep it in ScriptLogicRuntime, so later commands pass on the same
 * object. SetGraffitiScriptLogic inherits that path and puts its own params into the runtime
 * through the virtual Initialize.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/GraffitiLogicActionNodes.h"

#include "Components/EnumNames.h"
#include "Configs/Logic/ComponentModifiers/ModifierClasses.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Constants.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptActionNodes.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <typeinfo>

namespace Vorek::ReactionConditionsEditor {

ExecuteGraffitiLogicStepActionNode::ExecuteGraffitiLogicStepActionNode()
{
    HasActionTarget = true;
    TargetType = ActionTargetType::TriggerObject;
}

void ExecuteGraffitiLogicStepActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    Step = fields.Enum<::GraffitiLogicStep>("Step", Step);
}

std::string ExecuteGraffitiLogicStepActionNode::DisplayName() const
{
    return "Execute graffiti logic step: " + std::string(Platform::Core::EnumName(Step));
}

void ExecuteGraffitiLogicStepActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    entity.AddExecuteGraffitiLogicStepAction(Step, GetActionTargetInfo());
}

SetEntityLogicScriptActionNode::SetEntityLogicScriptActionNode()
{
    HasActionTarget = true;
    TargetType = ActionTargetType::ProcessingTag;
}

void SetEntityLogicScriptActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    LogicScriptConfig = fields.String("LogicScriptConfig", LogicScriptConfig);
    GraphPriority = fields.Enum<ScriptGraphPriority>("GraphPriority", GraphPriority);
    // A plain pointer, not ownership: the table must stay alive until the first command is filled,
    // because the name is looked up only then.
    assets_ = fields.assets();
}

std::string SetEntityLogicScriptActionNode::DisplayName() const
{
    return "Set graffiti logic: " + (LogicScriptConfig.empty() ? std::string("Empty!!!!") : LogicScriptConfig);
}

void SetEntityLogicScriptActionNode::Initialize() const
{
    if (initialized_) return;
    // Set before the lookup, so a failed lookup is not tried again and the runtime stays null for
    // the life of the node.
    initialized_ = true;
    // The cast gives null both for a missing table and for a table of another kind; either way
    // there is no runtime.
    const auto* story = dynamic_cast<const Configs::ReactionsLogicConfig*>(assets_);
    if (story == nullptr) return;
    const auto found = story->InscriptionLogics.find(LogicScriptConfig);
    if (found != story->InscriptionLogics.end() && found->second)
        ScriptLogicRuntime = found->second->GetEntityScriptLogicRuntime();
}

void SetEntityLogicScriptActionNode::InitializeAction(LogicConfigEntity& entity) const
{
    // A virtual call, so SetGraffitiScriptLogic has replaced the params before the runtime is
    // handed over. A null runtime is passed on as it is.
    Initialize();
    entity.AddSetEntityLogicScriptAction(
        ScriptLogicRuntime, GetActionTargetInfo(),
        Constants::LogicReactionsPriority::GetScriptGraphUserPriority(::ScriptGraphUserType::Object),
        Constants::LogicReactionsPriority::GetScriptGraphPriority(GraphPriority));
}

void SetGraffitiScriptLogic::ReadFields(Platform::Graph::NodeFields& fields)
{
    SetEntityLogicScriptActionNode::ReadFields(fields);
    SetCustomParams = fields.Bool("SetCustomParams", SetCustomParams);
    Test = fields.Bool("Test", Test);
    // Cleared before the early return, so reading a node again without "Params" leaves an empty
    // list and not the earlier entries.
    Params.clear();
    const nlohmann::json* list = fields.Raw("Params");
    if (list == nullptr || list->is_null()) return;
    if (!list->is_array()) throw Platform::Graph::GraphFormatError(fields.file(), fields.uid(), "Params", "must be a list");
    std::size_t at = 0;
    for (const nlohmann::json& item : *list) {
        const std::string field = "Params[" + std::to_string(at++) + "]";
        try {
            Params.push_back(Configs::ComponentModifiers::ReadModifierParams(item));
        } catch (const Configs::ComponentModifiers::ModifierFormatError& error) {
            // Adds the file and node to the error and extends the path: a bad field "X" in the
            // second item is reported as "Params[1].X", an error without a field as "Params[1]".
            throw Platform::Graph::GraphFormatError(fields.file(), fields.uid(),
                                                    error.field().empty() ? field : field + "." + error.field(),
                                                    error.what());
        }
    }
}

void SetGraffitiScriptLogic::Initialize() const
{
    // Tested before the base call, which sets the flag itself; a test after it would return every
    // time and no params would be replaced.
    if (initialized_) return;
    SetEntityLogicScriptActionNode::Initialize();
    if (!ScriptLogicRuntime || !ScriptLogicRuntime->Modifiers) return;
    for (const auto& modifier : *ScriptLogicRuntime->Modifiers) {
        if (!modifier) continue;
        const auto current = modifier->ModifierParams();
        if (!current) continue;
        const auto& currentParams = *current;
        // The first entry of exactly the same class wins. Later duplicates and entries that match
        // no modifier have no effect, and two modifiers of one params class end up sharing one
        // object.
        for (const auto& params : Params) {
            if (!params) continue;
            const auto& candidate = *params;
            if (typeid(candidate) == typeid(currentParams)) {
                modifier->ModifierParams(params);
                break;
            }
        }
    }
}

void RegisterGraffitiLogicActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<ExecuteGraffitiLogicStepActionNode>("ExecuteGraffitiLogicStepActionNode");
    registry.Register<SetEntityLogicScriptActionNode>("SetEntityLogicScriptActionNode");
    registry.Register<SetGraffitiScriptLogic>("SetGraffitiScriptLogic");
}

} // namespace Vorek::ReactionConditionsEditor
