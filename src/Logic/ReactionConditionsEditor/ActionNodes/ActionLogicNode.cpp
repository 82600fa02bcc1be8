/*
 * Holds what the action nodes share: reading the target fields from story data, packing them into
 * an ActionTargetInfo, and adding a node's command to a reaction. A node is read first and asked
 * to fill commands afterwards; its command object is built once and then reused.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include "Components/EnumNames.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor {

// Starts from the fallback and overwrites just the entries present, so {"Tag": "a"} changes Tag
// and keeps the other three. The code after each check relies on Fail not returning: *type, for
// one, is read without a further test.
ActionTargetInfo ReadActionTargetInfo(Platform::Graph::NodeFields& fields, std::string_view name,
                                      ActionTargetInfo fallback)
{
    const nlohmann::json* target = fields.Raw(name);
    if (target == nullptr) return fallback;
    if (!target->is_object()) fields.Fail(name, "expected an object");
    ActionTargetInfo info = fallback;
    for (const auto& [key, value] : target->items()) {
        if (!value.is_string()) fields.Fail(name, "\"" + key + "\" must be a text");
        const std::string text = value.get<std::string>();
        if (key == "TargetType") {
            const auto type = Platform::Core::ParseEnum<ActionTargetType>(text);
            if (!type) fields.Fail(name, "unknown TargetType \"" + text + "\"");
            info.TargetType = *type;
        } else if (key == "Tag") {
            info.Tag = text;
        } else if (key == "SOTag") {
            // The target holds the constant as the story shares it; nothing writes through it.
            info.SOTag = std::const_pointer_cast<Configs::EditorConstants::StringSOValue>(
                fields.NestedAsset<Configs::EditorConstants::StringSOValue>(name, text, "StringSOValue"));
        } else if (key == "ProcessingTag") {
            info.ProcessingTag = text;
        } else {
            // Rejecting unknown keys makes a misspelled entry fail instead of being silently
            // ignored.
            fields.Fail(name, "unknown entry \"" + key + "\"");
        }
    }
    return info;
}

ActionLogicNode::ActionLogicNode() : ActionProcessingTag(Constants::DefaultActionProcessingTag()) {}

void ActionLogicNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    // Each read passes the current value as its default, so values set by a constructor serve for
    // absent fields.
    HasActionTarget = fields.Bool("HasActionTarget", HasActionTarget);
    TargetType = fields.Enum<ActionTargetType>("TargetType", TargetType);
    ActionProcessingTag = fields.String("ActionProcessingTag", ActionProcessingTag);
    ActionTagId = fields.String("ActionTagId", ActionTagId);
}

const ActionTargetInfo& ActionLogicNode::GetActionTargetInfo() const
{
    // Assigned in place: the kept texts' storage serves again.
    target_.TargetType = TargetType;
    target_.Tag = ActionTagId;
    // Cleared on each call, since target_ is reused and this node kind has no shared constant to
    // give.
    target_.SOTag = nullptr;
    target_.ProcessingTag = ActionProcessingTag;
    return target_;
}

void ActionLogicNode::HasActionTargetChanged()
{
    // Switching on selects TriggerObject whatever was chosen before. ReadFields does not call
    // this, so a loaded TargetType stands as written.
    TargetType = HasActionTarget ? ActionTargetType::TriggerObject : ActionTargetType::None;
}

void ActionLogicNode::RegisterPorts() { AddInputPort("Connection", "bool"); }

void VerticalCommandLogicNode::InitializeAction(LogicConfigEntity& reactionEntity) const
{
    // Later calls reuse this object, so field changes made after the first build do not rebuild
    // it. While GetLogic gives null, each call tries again.
    if (!logic) logic = GetLogic();
    if (!logic) {
        Platform::Engine::Debug::LogError("Null logic in node: " + typeName());
        return;
    }
    Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(reactionEntity, logic);
    // Runs after the append, so an override finds the command already in the list.
    ChangeReaction(reactionEntity);
}

} // namespace Vorek::ReactionConditionsEditor
