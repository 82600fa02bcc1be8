/*
 * Turns the character action nodes of a story into command objects. ReadFields fills a node from
 * story data, DisplayName builds its caption from those fields, and GetLogic packs them into an
 * action. The base class calls GetLogic when its cached command is missing and then shares the
 * result, so the fields must be read before that first call. RegisterCharacterActionNodeTypes
 * makes the node classes known to the graph under their text names.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/CharacterActionNodes.h"

#include <limits>

#include "Components/EnumNames.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/Actions/Moods/ChangeMoodParamAction.h"
#include "Logic/Actions/Moods/ChangeMoodPointsSetAction.h"
#include "Logic/Actions/Moods/ClearMoodParamsAction.h"
#include "Logic/Actions/Moods/SetVorekMoodAction.h"
#include "Logic/Actions/Reactions/SetRemoveShakeDetectorAction.h"
#include "Logic/Actions/Vorek/ChoreaControlAction.h"
#include "Logic/Actions/Vorek/FaceflashesControlAction.h"
#include "Logic/Actions/Vorek/RemoveVorekAction.h"
#include "Logic/Actions/Vorek/SetPlayerGenderAction.h"
#include "Logic/Actions/Vorek/SetTrustInRangeAction.h"
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"
#include "Logic/Actions/Vorek/SetVorekChoreaAction.h"
#include "Logic/Actions/Vorek/TriggerVorekChoreaAction.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace {

// The shortest text that reads back as the same float.
std::string FloatText(float value)
{
    // Without a precision argument to_chars writes the shortest round-trip form: 0.1f gives "0.1"
    // and 2.0f gives "2". Such a text for a float fits well within 32 characters. No terminating
    // zero is written, so the string is built from the end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// One table serves both reading and captions, which keeps the two in step. A mood without a row
// here can't be read from a story and has an empty name.
constexpr std::array<std::pair<std::string_view, VorekMood>, 3> MoodNames{{
    {"None", VorekMood::None},
    {"Lyric", VorekMood::Lyric},
    {"Aggro", VorekMood::Aggro},
}};

// An absent field means None, but a present one must match a table name exactly, including case.
// There is no return after Fail, so the function depends on Fail never returning.
VorekMood ReadMood(Vorek::Platform::Graph::NodeFields& fields, std::string_view name)
{
    if (!fields.Has(name)) return VorekMood::None;
    const std::string text = fields.String(name);
    for (const auto& [moodName, mood] : MoodNames)
        if (moodName == text) return mood;
    fields.Fail(name, "unknown value \"" + text + "\"");
}

// The views point at string literals, so they stay valid after the call. A mood outside the table
// gives an empty view.
std::string_view MoodName(VorekMood mood)
{
    for (const auto& [moodName, value] : MoodNames)
        if (value == mood) return moodName;
    return {};
}

} // namespace

namespace Vorek::Logic::Actions::Reactions {

void SetOrRemoveShakeDetectorActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    isRemoveAction = fields.Bool("isRemoveAction");
    withShakeEffect = fields.Bool("withShakeEffect");
    // This Target is separate from the target fields the base class has just read, and it is the
    // one GetLogic hands to the action.
    Target = ReactionConditionsEditor::ReadActionTargetInfo(fields, "Target");
}

std::string SetOrRemoveShakeDetectorActionNode::DisplayName() const
{
    return std::string(isRemoveAction ? "Remove" : "Set") + " shake detector to: " + Target.GetTargetName();
}

std::shared_ptr<ILogicCommand> SetOrRemoveShakeDetectorActionNode::GetLogic() const
{
    return std::make_shared<SetRemoveShakeDetectorAction>(Target, isRemoveAction, withShakeEffect);
}

} // namespace Vorek::Logic::Actions::Reactions

namespace Vorek::ReactionConditionsEditor {

void ChoreaControlNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    ExistTime = fields.Float("ExistTime");
    TagId = fields.String("TagId");
    StopAction = fields.Bool("StopAction");
}

std::string ChoreaControlNode::DisplayName() const
{
    return std::string(StopAction ? "Stop " : "") + " Chorea with time: " + FloatText(ExistTime) +
           " with tag: " + TagId;
}

std::shared_ptr<ILogicCommand> ChoreaControlNode::GetLogic() const
{
    return std::make_shared<ChoreaControlAction>(ExistTime, TagId, StopAction);
}

void FaceFlashesControlNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    minTime = fields.Float("minTime");
    maxTime = fields.Float("maxTime");
    Layers = fields.Int("Layers");
    ExistTime = fields.Float("ExistTime");
    // An absent field counts as "Fast". A present one must be exactly one of the three words
    // below, and an empty or differently cased text fails the field.
    const std::string change = fields.String("LayersChangeTime", "Fast");
    if (change == "Fast") LayersChangeTime = ::LayersChangeType::Fast;
    else if (change == "Middle") LayersChangeTime = ::LayersChangeType::Middle;
    else if (change == "Low") LayersChangeTime = ::LayersChangeType::Low;
    else fields.Fail("LayersChangeTime", "unknown value \"" + change + "\"");
    IsInfinite = fields.Bool("IsInfinite");
    executeAction = fields.Bool("executeAction");
    stopAction = fields.Bool("stopAction");
    TagId = fields.String("TagId");
}

std::string FaceFlashesControlNode::DisplayName() const
{
    // Stop wins over execute, and the time range shows only when neither flag is set: minTime 0.5
    // and maxTime 2 give "Set face flashes: 0.5 - 2". The flags only choose the caption here;
    // GetLogic passes both on as they are.
    std::string caption = stopAction      ? "Stop face flashes"
                          : executeAction ? "Execute face flashes"
                                          : "Set face flashes: " + FloatText(minTime) + " - " + FloatText(maxTime);
    if (!TagId.empty()) caption += " with tag: " + TagId;
    return caption;
}

std::shared_ptr<ILogicCommand> FaceFlashesControlNode::GetLogic() const
{
    // An infinite effect gets the largest float as its duration in place of ExistTime, and the
    // flag is passed as well. The node's own ExistTime stays as it was read.
    return std::make_shared<FaceflashesControlAction>(minTime, maxTime, executeAction, stopAction, Layers, IsInfinite,
                                                      IsInfinite ? std::numeric_limits<float>::max() : ExistTime,
                                                      LayersChangeTime, TagId);
}

void SetPlayerGenderActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // GenderType{} is the enumeration's zero value, used as the default.
    PlayerGender = fields.Enum("PlayerGender", ::GenderType{});
}

std::string SetPlayerGenderActionNode::DisplayName() const
{
    return "Set player gender: " + std::string(Platform::Core::EnumName(PlayerGender));
}

std::shared_ptr<ILogicCommand> SetPlayerGenderActionNode::GetLogic() const
{
    return std::make_shared<SetPlayerGenderAction>(PlayerGender);
}

std::shared_ptr<ILogicCommand> TriggerVorekChoreaActionNode::GetLogic() const
{
    // The leading :: picks the action class from the global namespace; it takes no arguments, so
    // none of the node's fields reach it.
    return std::make_shared<::TriggerVorekChoreaAction>();
}

void ChangeMoodParamActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    value = fields.Float("value");
    isGood = fields.Bool("isGood");
}

std::string ChangeMoodParamActionNode::DisplayName() const
{
    // With isGood set and a value of 0.5 the caption is "Change love param: 0.5". The two words
    // mirror the component choice in GetLogic, so a change to one needs the same change in the
    // other.
    return std::string("Change ") + (isGood ? "love" : "shark") + " param: " + FloatText(value);
}

std::shared_ptr<ILogicCommand> ChangeMoodParamActionNode::GetLogic() const
{
    // The action receives a component index instead of the flag, so the choice between Love and
    // Shark is settled when the command is built.
    return std::make_shared<ChangeMoodParamAction>(value,
                                                   isGood ? GameComponentsLookup::Love : GameComponentsLookup::Shark);
}

void ChangeMoodPointsSetActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // The name is kept as plain text and handed to the action; no set is looked up while the story
    // is read.
    SetName = fields.String("SetName");
}

std::shared_ptr<ILogicCommand> ChangeMoodPointsSetActionNode::GetLogic() const
{
    return std::make_shared<ChangeMoodPointsSetAction>(SetName);
}

std::shared_ptr<ILogicCommand> ClearMoodParamsActionNode::GetLogic() const
{
    return std::make_shared<ClearMoodParamsAction>();
}

void SetVorekMoodActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // Read through ReadMood, so the accepted words are those of MoodNames and an absent field
    // gives None.
    Mood = ReadMood(fields, "Mood");
}

std::string SetVorekMoodActionNode::DisplayName() const { return "Set vorek mood: " + std::string(MoodName(Mood)); }

std::shared_ptr<ILogicCommand> SetVorekMoodActionNode::GetLogic() const
{
    return std::make_shared<SetVorekMoodAction>(Mood);
}

void SetTrustInRangeActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    min = fields.Int("min");
    max = fields.Int("max");
}

std::string SetTrustInRangeActionNode::DisplayName() const
{
    return "Set vorek trust in range: " + std::to_string(min) + " to " + std::to_string(max);
}

std::shared_ptr<ILogicCommand> SetTrustInRangeActionNode::GetLogic() const
{
    // Both arguments are integers, so swapping them would still compile; the action takes min
    // first.
    return std::make_shared<SetTrustInRangeAction>(min, max);
}

// The text is the key a type is registered under and is independent of the C++ name: renaming a
// class leaves the key alone, while editing the text changes it. A new node class needs its own
// line here to be known to the registry.
void RegisterCharacterActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<Logic::Actions::Reactions::SetOrRemoveShakeDetectorActionNode>(
        "SetOrRemoveShakeDetectorActionNode");
    registry.Register<ChoreaControlNode>("ChoreaControlNode");
    registry.Register<FaceFlashesControlNode>("FaceFlashesControlNode");
    registry.Register<SetPlayerGenderActionNode>("SetPlayerGenderActionNode");
    registry.Register<TriggerVorekChoreaActionNode>("TriggerVorekChoreaActionNode");
    registry.Register<ChangeMoodParamActionNode>("ChangeMoodParamActionNode");
    registry.Register<ChangeMoodPointsSetActionNode>("ChangeMoodPointsSetActionNode");
    registry.Register<ClearMoodParamsActionNode>("ClearMoodParamsActionNode");
    registry.Register<SetVorekMoodActionNode>("SetVorekMoodActionNode");
    registry.Register<SetTrustInRangeActionNode>("SetTrustInRangeActionNode");
    // The last three classes live in the global namespace, hence the leading ::.
    registry.Register<::RemoveVorekActionNode>("RemoveVorekActionNode");
    registry.Register<::SetVorekAnimationsSetActionNode>("SetVorekAnimationsSetActionNode");
    registry.Register<::SetVorekChoreaActionNode>("SetVorekChoreaActionNode");
}

} // namespace Vorek::ReactionConditionsEditor

std::shared_ptr<ILogicCommand> RemoveVorekActionNode::GetLogic() const { return std::make_shared<RemoveVorekAction>(); }

void SetVorekAnimationsSetActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    // The base class needs no namespace here, although this code is at global scope, because its
    // name is found through the derived class itself.
    VerticalCommandLogicNode::ReadFields(fields);
    animationSet = fields.String("animationSet");
}

std::shared_ptr<ILogicCommand> SetVorekAnimationsSetActionNode::GetLogic() const
{
    return std::make_shared<SetVorekAnimationsSetAction>(animationSet);
}

void SetVorekChoreaActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // Fields are fetched by name, so reading the maximum before the minimum has no effect on the
    // result.
    MaximumActions = fields.Int("MaximumActions");
    MinimumActions = fields.Int("MinimumActions");
}

std::string SetVorekChoreaActionNode::DisplayName() const
{
    // The smaller bound comes first in the caption: MinimumActions 1 and MaximumActions 3 give
    // "Set vorek chorea: 1 - 3".
    return "Set vorek chorea: " + std::to_string(MinimumActions) + " - " + std::to_string(MaximumActions);
}

std::shared_ptr<ILogicCommand> SetVorekChoreaActionNode::GetLogic() const
{
    // The minimum goes first, the reverse of the reading order above, and the compiler would not
    // notice two swapped integers.
    return std::make_shared<SetVorekChoreaAction>(MinimumActions, MaximumActions);
}
