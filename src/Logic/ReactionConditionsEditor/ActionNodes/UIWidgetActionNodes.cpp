/*
 * Builds the commands for questions, HUD texts, hints, the rating prompt and other widgets.
 * ReadFields copies the graph's fields into the node, after which DisplayName and GetLogic work
 * from those members alone. Two commands get adjusted input instead of the raw fields: a question
 * without a data name receives a default one, and a HUD text in mood mode receives a key derived
 * from its tag or the node's id.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/UIWidgetActionNodes.h"

#include "Components/EnumNames.h"
#include "Logic/Actions/Questions/SetQuestionAction.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/NodeFieldReaders.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <cstdio>

namespace Vorek::ReactionConditionsEditor {

void SetQuestionActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    QuestionKey = fields.String("QuestionKey");
    Question25 = fields.String("Question25");
    BackgroundName = fields.String("BackgroundName");
    // The default is the constant None, so a node that leaves the field out ends up with None
    // whatever it held before.
    CounterType = fields.Enum("CounterType", ::QuestionResponseCouterType::None);
    DataName = fields.String("DataName");
    UndefaultAnswers = fields.Bool("UndefaultAnswers");
    YesKey = fields.String("YesKey");
    NoKey = fields.String("NoKey");
}

std::string SetQuestionActionNode::DisplayName() const
{
    // The separator is added even when Question25 is empty, so QuestionKey "q1" alone reads "Set
    // question: q1; ". The background is mentioned only when it has a name.
    std::string caption = "Set question: " + QuestionKey + "; " + Question25;
    if (!BackgroundName.empty()) caption += " with back: " + BackgroundName;
    return caption;
}

std::shared_ptr<ILogicCommand> SetQuestionActionNode::GetLogic() const
{
    // An empty DataName is replaced by the default tag only in the command's argument; the member
    // itself stays empty. The explicit std::string gives both choices the same type.
    return std::make_shared<Logic::Actions::Questions::SetQuestionAction>(
        CounterType, DataName.empty() ? std::string(DefaultQuestionDataNameTag) : DataName, BackgroundName,
        QuestionKey, Question25, UndefaultAnswers, YesKey, NoKey);
}

std::shared_ptr<ILogicCommand> SetScoresCutsceneActionNode::GetLogic() const
{
    return std::make_shared<SetScoresCutsceneAction>();
}

std::shared_ptr<ILogicCommand> ActivateSettingsAboutUsActionNode::GetLogic() const
{
    return std::make_shared<ActivateSettingsAboutUsAction>();
}

std::shared_ptr<ILogicCommand> ClearHudAnimationActionNode::GetLogic() const
{
    return std::make_shared<ClearHudAnimationActionExecute>();
}

void SetHudTextTutorialPointerActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    TargetTagId = fields.String("TargetTagId");
    // TargetTagId and Type are independent: a target can be given while the type is left at None,
    // and both still go to the command.
    Type = fields.Enum("Type", ::TutorialGraffitiPointerType::None);
}

std::string SetHudTextTutorialPointerActionNode::DisplayName() const
{
    return "SetHudTextTutorialPointer: " + std::string(Platform::Core::EnumName(Type)) + " to: " + TargetTagId;
}

std::shared_ptr<ILogicCommand> SetHudTextTutorialPointerActionNode::GetLogic() const
{
    return std::make_shared<SetHudTextTutorialPointerAction>(TargetTagId, Type);
}

void SetRateUsActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    LocalizationConfig = fields.String("LocalizationConfig");
    IsRemoveAction = fields.Bool("IsRemoveAction");
}

std::string SetRateUsActionNode::DisplayName() const
{
    // There is no space between the parts, so the captions are "RemoveRateUsAction" and
    // "SetRateUsAction".
    return std::string(IsRemoveAction ? "Remove" : "Set") + "RateUsAction";
}

std::shared_ptr<ILogicCommand> SetRateUsActionNode::GetLogic() const
{
    return std::make_shared<SetRateUsAction>(LocalizationConfig, IsRemoveAction);
}

void ShowHudTextWithLogicActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    TextLocalKey = fields.String("TextLocalKey");
    text25Key = fields.String("text25Key");
    IsRngMoodKey = fields.Bool("IsRngMoodKey");
    KeyBad = fields.String("KeyBad");
    logicType = fields.Enum("logicType", ::InscriptionScriptType::None);
    // Unlike the other flags read here, this one defaults to true, so a text can be interacted
    // with unless the graph says otherwise.
    isInteractable = fields.Bool("isInteractable", true);
    TagId = fields.String("TagId");
    GroupId = fields.String("GroupId");
    ProcessingTag = fields.String("ProcessingTag", "defaultProcessingTag");
}

std::string ShowHudTextWithLogicActionNode::DisplayName() const
{
    // In mood mode the command does not use TextLocalKey, so the caption leaves it out along with
    // the type.
    if (IsRngMoodKey) return "Show hud text rng mood";
    return "Show: " + TextLocalKey + "; type: " + std::string(Platform::Core::EnumName(logicType));
}

std::shared_ptr<ILogicCommand> ShowHudTextWithLogicActionNode::GetLogic() const
{
    if (IsRngMoodKey) {
        // One key serves as both the text key and the tag. With TagId "mood1" the command gets
        // "mood1" in both places; with an empty TagId it gets the node's UID in both, so the text
        // still has a tag. TextLocalKey plays no part in this branch.
        const std::string key = TagId.empty() ? UID() : TagId;
        return std::make_shared<ShowHudTextWithLogicAction>(logicType, key, isInteractable, key, std::string(),
                                                            std::string(), GroupId, text25Key, UID());
    }
    // Here the text key and the tag stay separate, and an empty TagId is passed on as it is. UID()
    // is the last argument in both branches.
    return std::make_shared<ShowHudTextWithLogicAction>(logicType, TextLocalKey, isInteractable, TagId, std::string(),
                                                        std::string(), GroupId, text25Key, UID());
}

void SetPositionToUIElementFromWorld::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // The current position is the fallback for a missing field. A value that is present must be an
    // array of exactly three numbers, or the read is reported as failed.
    const auto xyz = ReadFloats<3>(fields, "Position", {Position.x, Position.y, Position.z}, "[x, y, z]");
    Position = {xyz[0], xyz[1], xyz[2]};
    Target = ReadActionTargetInfo(fields, "Target");
}

std::string SetPositionToUIElementFromWorld::DisplayName() const
{
    // Position (1, 2.5, -3) gives "(1.00, 2.50, -3.00)". Very large coordinates can need more than
    // 96 characters; snprintf then cuts the text short and still terminates it, so the caption is
    // shortened but the buffer is not overrun.
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(Position.x),
                  static_cast<double>(Position.y), static_cast<double>(Position.z));
    return std::string("Set world position: ") + text;
}

std::shared_ptr<ILogicCommand> SetPositionToUIElementFromWorld::GetLogic() const
{
    return std::make_shared<SetPosition>(Target, Position);
}

void SpawnSomethingHereEventActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    RoomDirection = fields.Enum("RoomDirection", ::SwitchDirection::None);
    Tag = fields.String("Tag");
}

std::string SpawnSomethingHereEventActionNode::DisplayName() const
{
    // Only the direction is shown, so two nodes that differ just in Tag have the same caption.
    return "SpawnSomethingHereEvent: " + std::string(Platform::Core::EnumName(RoomDirection));
}

std::shared_ptr<ILogicCommand> SpawnSomethingHereEventActionNode::GetLogic() const
{
    // The tag comes first here, although ReadFields reads the direction first.
    return std::make_shared<SpawnSomethingHereEventAction>(Tag, RoomDirection);
}

void WaitRestartWidgetNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    IsRemoveAction = fields.Bool("IsRemoveAction");
}

std::shared_ptr<ILogicCommand> WaitRestartWidgetNode::GetLogic() const
{
    return std::make_shared<WaitRestartWidgetAction>(IsRemoveAction);
}

// Each class is paired by hand with a string of the same name. The string is what the registry
// receives, so it has to be kept in step with the names graphs use, even if a class is renamed.
void RegisterUIWidgetActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<SetQuestionActionNode>("SetQuestionActionNode");
    registry.Register<SetScoresCutsceneActionNode>("SetScoresCutsceneActionNode");
    registry.Register<ActivateSettingsAboutUsActionNode>("ActivateSettingsAboutUsActionNode");
    registry.Register<ClearHudAnimationActionNode>("ClearHudAnimationActionNode");
    registry.Register<SetHudTextTutorialPointerActionNode>("SetHudTextTutorialPointerActionNode");
    registry.Register<SetRateUsActionNode>("SetRateUsActionNode");
    registry.Register<ShowHudTextWithLogicActionNode>("ShowHudTextWithLogicActionNode");
    registry.Register<SetPositionToUIElementFromWorld>("SetPositionToUIElementFromWorld");
    registry.Register<SpawnSomethingHereEventActionNode>("SpawnSomethingHereEventActionNode");
    registry.Register<WaitRestartWidgetNode>("WaitRestartWidgetNode");
}

} // namespace Vorek::ReactionConditionsEditor
