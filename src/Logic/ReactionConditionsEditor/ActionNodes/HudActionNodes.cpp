/*
 * Reads the fields of the HUD text and game-blocking nodes and writes one action for each into the
 * entity given to InitializeAction. ReadFields must come first, as InitializeAction only passes on
 * what was stored. Most nodes take their fields as they come; the queue node checks its JSON list
 * closely through ReadParts, so a malformed sequence is reported at reading and not when the
 * command is filled.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/HudActionNodes.h"

#include "Constants.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor {

namespace {

constexpr std::string_view AnimationPartsField = "AnimationParts";

// Gives the number under key, or fallback when the key is absent or null. Any other type is a
// failure that names the part by its zero-based index. The conversion at the end counts on Fail
// not returning.
float PartSeconds(Platform::Graph::NodeFields& fields, const nlohmann::json& part, const char* key, float fallback,
                  std::size_t index)
{
    const auto found = part.find(key);
    if (found == part.end() || found->is_null()) return fallback;
    if (!found->is_number())
        fields.Fail(AnimationPartsField, "part " + std::to_string(index) + ": \"" + key + "\" must be a number");
    return found->get<float>();
}

std::shared_ptr<ShowHudQueueTextActionNode::Parts> ReadParts(Platform::Graph::NodeFields& fields)
{
    auto parts = std::make_shared<ShowHudQueueTextActionNode::Parts>();
    const nlohmann::json* list = fields.Raw(AnimationPartsField);
    // A missing field passes here and is caught by the check for an empty result below; a JSON
    // null that is present is not an array and fails at once.
    if (list != nullptr && !list->is_array()) fields.Fail(AnimationPartsField, "expected a list of parts");
    if (list != nullptr) {
        for (std::size_t index = 0; index < list->size(); ++index) {
            const nlohmann::json& entry = (*list)[index];
            const std::string where = "part " + std::to_string(index) + ": ";
            if (!entry.is_object()) fields.Fail(AnimationPartsField, where + "expected an object");
            auto part = std::make_shared<::UITextHudAnimationPartInfo>();
            // Checks every key before anything is stored, so a misspelt name such as "FadeTime" is
            // reported instead of silently leaving the default. It also makes the string
            // conversion of "LocalKey" below sound. "LocalizedText" is accepted as a text but not
            // copied into the part.
            for (const auto& [key, value] : entry.items()) {
                if (key == "LocalKey" || key == "LocalizedText") {
                    if (!value.is_string()) fields.Fail(AnimationPartsField, where + "\"" + key + "\" must be a text");
                } else if (key != "TimeDelay" && key != "FadeInTime") {
                    fields.Fail(AnimationPartsField, where + "unknown entry \"" + key + "\"");
                }
            }
            if (const auto key = entry.find("LocalKey"); key != entry.end()) part->LocalKey = key->get<std::string>();
            // The part's own initial value is the fallback: {"LocalKey": "a", "FadeInTime": 1}
            // sets the fade to 1 and leaves TimeDelay as constructed.
            part->TimeDelay = PartSeconds(fields, entry, "TimeDelay", part->TimeDelay, index);
            part->FadeInTime = PartSeconds(fields, entry, "FadeInTime", part->FadeInTime, index);
            parts->push_back(std::move(part));
        }
    }
    // Catches both a missing field and an empty list.
    if (parts->empty())
        fields.Fail(AnimationPartsField, "a hud animation needs at least one part; without one it would block the game");
    return parts;
}

} // namespace

void ChangeTextActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    textKey = fields.String("textKey");
    TargetInfo = ReadActionTargetInfo(fields, "TargetInfo");
}

void ChangeTextActionNode::InitializeAction(LogicConfigEntity& reactionEntity) const
{
    reactionEntity.AddChangeTextAction(textKey, TargetInfo);
}

void ShowHudTextActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    TextLocalKey = fields.String("TextLocalKey");
    isInteractable = fields.Bool("isInteractable");
    TagId = fields.String("TagId");
    // Unlike the other texts here, this one has an explicit fallback, the shared default
    // processing tag.
    ProcessingTag = fields.String("ProcessingTag", Constants::DefaultActionProcessingTag());
}

void ShowHudTextActionNode::InitializeAction(LogicConfigEntity& reactionEntity) const
{
    reactionEntity.AddShowHudTextAction(TextLocalKey, isInteractable, TagId, ProcessingTag);
}

void ShowHudQueueTextActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    // Puts a new list in place of the old pointer, so a list already shared with earlier commands
    // is not altered by reading again.
    AnimationParts = ReadParts(fields);
}

void ShowHudQueueTextActionNode::InitializeAction(LogicConfigEntity& reactionEntity) const
{
    reactionEntity.AddShowHudQueueTextAction(AnimationParts);
}

void SetGameBlockedActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    ActionLogicNode::ReadFields(fields);
    isBlocked = fields.Bool("isBlocked");
}

void SetGameBlockedActionNode::InitializeAction(LogicConfigEntity& reactionEntity) const
{
    reactionEntity.AddSetGameBlockedAction(isBlocked);
}

// The strings are the names under which the node types are registered, so each must stay equal to
// the name the graphs use.
void RegisterHudActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<ChangeTextActionNode>("ChangeTextActionNode");
    registry.Register<ShowHudTextActionNode>("ShowHudTextActionNode");
    registry.Register<ShowHudQueueTextActionNode>("ShowHudQueueTextActionNode");
    registry.Register<SetGameBlockedActionNode>("SetGameBlockedActionNode");
}

} // namespace Vorek::ReactionConditionsEditor
