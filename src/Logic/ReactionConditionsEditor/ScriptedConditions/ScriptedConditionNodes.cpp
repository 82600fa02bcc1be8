/*
 * Turns the authored fields of predefined condition nodes into what the run-time logics need. For
 * one node, control runs ReadFields, which fills the members from the graph data, then DisplayName
 * or InitializeLogic, both const and working only from those members. InitializeLogic copies the
 * fields into a new parameter record and passes it, with the kind, through one shared helper. The
 * two registration functions at the end supply the other half: one makes the node types known by
 * name, the other fills the container with the logics that answer to the kinds. A condition
 * therefore works only when its node, record, kind and logic agree and both registrations are
 * present.
 */
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionNodes.h"

#include "Game/GameComponentsLookup.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionLogics.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionParams.h"
#include "Logic/ScriptedConditionLogicContainer.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor {

namespace {

using Platform::Core::EnumName;
using Platform::Graph::NodeFields;
using Kind = ScriptedConditionLogicType;

// Makes an owning std::string of an enumerator's name, so that the labels below can join it with +
// to literals and other strings.
template <class E>
std::string Name(E value)
{
    return std::string(EnumName(value));
}

// The initializer every kind hands out: the kind, a fresh record and the node.
std::unique_ptr<InitializeConditionNodeLogicBase> Initializer(Kind kind, std::shared_ptr<ScriptedConditionNodeParams> params,
                                                              const Platform::Graph::Node& node)
{
    // The record arrives as a pointer to the common base, so each record type must derive from
    // ScriptedConditionNodeParams for the callers to compile. The concrete type is gone from the
    // signature here: the compiler won't notice a kind paired with another condition's record, so
    // the two have to be matched by hand in each InitializeLogic. A null record is accepted as
    // well.
    return std::make_unique<ScriptedLogicConditionNodeInitializer>(kind, std::move(params), node);
}

} // namespace

// Decides the component for the gesture nodes in one place. ComparedParamIndex calls this virtual
// method, so a change here moves both indices together.
int VorekGestureConditionNode::ComponentIndex() const { return GameComponentsLookup::VorekState; }

// Counterpart for nodes driven by game logic events. Choosing this base or the gesture base is
// what selects a node's component; the final classes don't override the index themselves.
int GameLogicEventConditionNode::ComponentIndex() const { return GameComponentsLookup::GameLogicEvents; }

// ---- Gestures on Vorek ------------------------------------------------------------

void VorekTapComboActionNode::ReadFields(NodeFields& fields)
{
    // The member's present value goes in as the second argument; on a newly made node that is the
    // initial value from the header. The quoted key is the name used in the authored data and is
    // independent of the C++ member, so renaming the member must leave the key alone.
    Speed = fields.Enum<ReactionSpeedType>("Speed", Speed);
    MarkAsCombo = fields.Bool("MarkAsCombo", MarkAsCombo);
    ComboCount = fields.Int("ComboCount", ComboCount);
}

std::string VorekTapComboActionNode::DisplayName() const
{
    // The leading std::string is required: two literals, or a literal and the const char* chosen
    // by the conditional, can't be added. With the header's defaults the text is "Vorek tap combo:
    // 3; " followed by the speed name; with MarkAsCombo false it becomes "Vorek tap : 3; ",
    // keeping the space before the colon.
    return std::string("Vorek tap ") + (MarkAsCombo ? "combo" : "") + ": " + std::to_string(ComboCount) + "; " +
           Name(Speed);
}

std::unique_ptr<InitializeConditionNodeLogicBase> VorekTapComboActionNode::InitializeLogic() const
{
    // A new record is made on each call, so initializers from the same node don't share one, and
    // assigning to the node's fields later leaves the speed, flag and count in an earlier record
    // as they were.
    auto params = std::make_shared<Logic::VorekTapComboConditionParams>();
    params->speed = Speed;
    params->markAsCombo = MarkAsCombo;
    params->comboCount = ComboCount;
    // The tap condition's kind is VorekCombo, without "Tap" in its name, unlike the swipe and rub
    // kinds. The move hands over this function's reference to the record, so params is empty
    // afterwards and must not be used again.
    return Initializer(Kind::VorekCombo, std::move(params), *this);
}

void VorekRubComboActionNode::ReadFields(NodeFields& fields)
{
    Speed = fields.Enum<ReactionSpeedType>("Speed", Speed);
    MarkAsCombo = fields.Bool("MarkAsCombo", MarkAsCombo);
}

// The label has a fixed "combo" and an empty slot before the semicolon, as this node has no count
// to show. MarkAsCombo doesn't appear, so nodes that differ only in that flag read the same.
std::string VorekRubComboActionNode::DisplayName() const { return "Vorek rub combo: ; " + Name(Speed); }

std::unique_ptr<InitializeConditionNodeLogicBase> VorekRubComboActionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::VorekRubComboConditionParams>();
    params->speed = Speed;
    params->markAsCombo = MarkAsCombo;
    return Initializer(Kind::VorekRubCombo, std::move(params), *this);
}

void VorekSwipeComboActionNode::ReadFields(NodeFields& fields)
{
    Speed = fields.Enum<ReactionSpeedType>("Speed", Speed);
    MarkAsCombo = fields.Bool("MarkAsCombo", MarkAsCombo);
    // Unlike the tap node, the swipe node also carries CustomCombo. It reaches the logic through
    // the record but isn't part of the label.
    CustomCombo = fields.Bool("CustomCombo", CustomCombo);
    ComboCount = fields.Int("ComboCount", ComboCount);
}

std::string VorekSwipeComboActionNode::DisplayName() const
{
    // Built like the tap label. With the header's defaults it reads "Vorek swipe combo: 2; " and
    // then the speed name.
    return std::string("Vorek swipe ") + (MarkAsCombo ? "combo" : "") + ": " + std::to_string(ComboCount) + "; " +
           Name(Speed);
}

std::unique_ptr<InitializeConditionNodeLogicBase> VorekSwipeComboActionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::VorekSwipeComboConditionParams>();
    params->speed = Speed;
    params->markAsCombo = MarkAsCombo;
    params->comboCount = ComboCount;
    params->customCombo = CustomCombo;
    return Initializer(Kind::VorekSwipeCombo, std::move(params), *this);
}

void VorekSimpleEventConditionNode::ReadFields(NodeFields& fields)
{
    // The leading :: is needed because the member GestureType hides the enum of the same name
    // inside this class; without it the template argument would name the data member and fail to
    // compile.
    GestureType = fields.Enum<::GestureType>("GestureType", GestureType);
    Speed = fields.Enum<ReactionSpeedType>("Speed", Speed);
    MarkAsCombo = fields.Bool("MarkAsCombo", MarkAsCombo);
    ActionsCount = fields.Int("ActionsCount", ActionsCount);
}

std::string VorekSimpleEventConditionNode::DisplayName() const
{
    // Shows gesture and speed only; MarkAsCombo and ActionsCount are read but left out of the
    // text.
    return "Vorek " + Name(GestureType) + ": ; " + Name(Speed);
}

std::unique_ptr<InitializeConditionNodeLogicBase> VorekSimpleEventConditionNode::InitializeLogic() const
{
    // With null in place of a record, none of the four authored fields is copied for the logic.
    // The kind and the node itself are still passed on, so an initializer is returned as usual.
    return Initializer(Kind::VorekSimpleEvent, nullptr, *this);
}

void VorekAnyEventComboConditionNode::ReadFields(NodeFields& fields)
{
    MarkAsCombo = fields.Bool("MarkAsCombo", MarkAsCombo);
}

// The text is constant, whatever MarkAsCombo holds; the flag travels only in the record.
std::string VorekAnyEventComboConditionNode::DisplayName() const { return "Vorek any event"; }

std::unique_ptr<InitializeConditionNodeLogicBase> VorekAnyEventComboConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::VorekAnyEventComboConditionParams>();
    params->markAsCombo = MarkAsCombo;
    return Initializer(Kind::VorekAnyEvent, std::move(params), *this);
}

std::string VorekSimpleTapConditionNode::DisplayName() const { return "Is vorek simple tap"; }

std::unique_ptr<InitializeConditionNodeLogicBase> VorekSimpleTapConditionNode::InitializeLogic() const
{
    // This condition has no authored fields, so its record is handed over just as it was
    // constructed. It is still a real object, in contrast to the null passed for the simple event.
    return Initializer(Kind::VorekSimpleTap, std::make_shared<Logic::VorekSimpleTapConditionParams>(), *this);
}

void VorekAnyEventWithSpeedConditionNode::ReadFields(NodeFields& fields)
{
    MarkAsCombo = fields.Bool("MarkAsCombo", MarkAsCombo);
    Speed = fields.Enum<ReactionSpeedType>("Speed", Speed);
}

std::string VorekAnyEventWithSpeedConditionNode::DisplayName() const
{
    // The "с" of "сombo" is the Cyrillic letter es (U+0441), as the stories have it.
    return "Vorek any сombo event: " + Name(Speed);
}

std::unique_ptr<InitializeConditionNodeLogicBase> VorekAnyEventWithSpeedConditionNode::InitializeLogic() const
{
    // Both fields go into the record, though only the speed is shown in the label.
    auto params = std::make_shared<Logic::VorekAnyEventWithSpeedConditionParams>();
    params->markAsCombo = MarkAsCombo;
    params->speed = Speed;
    return Initializer(Kind::VorekAnyEventWithSpeed, std::move(params), *this);
}

// ---- Game logic events and state ---------------------------------------------------

void ScriptControledEventConditionNode::ReadFields(NodeFields& fields) { EventId = fields.String("EventId"); }

std::string ScriptControledEventConditionNode::DisplayName() const { return "Script controled event: " + EventId; }

// The record's member is spelled EventId, with a capital, where most records here use a lower-case
// first letter. The text is passed through unchanged, with no check for an empty id.
std::unique_ptr<InitializeConditionNodeLogicBase> ScriptControledEventConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::ScriptControledEventConditionParams>();
    params->EventId = EventId;
    return Initializer(Kind::ScriptControledEvent, std::move(params), *this);
}

void ActionsIteratorEventConditionNode::ReadFields(NodeFields& fields)
{
    // Despite its name this is text, not a flag: it holds the event id that InitializeLogic stores
    // as eventId. No current value is passed to String, so the result replaces whatever the member
    // held.
    IsIteratorAction = fields.String("IsIteratorAction");
}

std::string ActionsIteratorEventConditionNode::DisplayName() const { return "Is iteratorAction: " + IsIteratorAction; }

std::unique_ptr<InitializeConditionNodeLogicBase> ActionsIteratorEventConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::ActionsIteratorEventConditionParams>();
    params->eventId = IsIteratorAction;
    return Initializer(Kind::IteratorActionEvent, std::move(params), *this);
}

void IsGraffitiConditionNode::ReadFields(NodeFields& fields)
{
    // These reads take only a key, so the header's initial values aren't offered to the reader and
    // are overwritten by what it returns. The keys mix upper and lower case first letters and have
    // to stay exactly as written to match the authored fields.
    Tag = fields.String("Tag");
    hasEventData = fields.Bool("hasEventData");
    eventData = fields.String("eventData");
    IsVorekGraffiti = fields.Bool("IsVorekGraffiti");
}

std::string IsGraffitiConditionNode::DisplayName() const
{
    // The label spans two lines, with the tag on the second after one space. When IsVorekGraffiti
    // is false the middle part is empty, which leaves two spaces between "Complete" and
    // "graffiti".
    return std::string("Is Complete ") + (IsVorekGraffiti ? "vorek" : "") + " graffiti logic \n " + Tag;
}

std::unique_ptr<InitializeConditionNodeLogicBase> IsGraffitiConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsGraffitiConditionParams>();
    params->tag = Tag;
    // The flag travels beside the text, so the record can tell event data that is absent from
    // event data that is present but empty. Nothing here forces the two to agree: eventData is
    // copied even when the flag is false.
    params->hasEventData = hasEventData;
    params->eventData = eventData;
    params->isVorekGraffiti = IsVorekGraffiti;
    return Initializer(Kind::IsGraffiti, std::move(params), *this);
}

void AfterNotificationGameStartConditionNode::ReadFields(NodeFields& fields) { InRange = fields.Bool("InRange"); }

std::string AfterNotificationGameStartConditionNode::DisplayName() const
{
    // append returns a reference to the temporary string, but the method returns by value, so the
    // text is copied out before the temporary is destroyed.
    return std::string("Is AfterNotificationGameStart event with: ").append(InRange ? "inRange" : "Overdue");
}

std::unique_ptr<InitializeConditionNodeLogicBase> AfterNotificationGameStartConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::AfterNotificationGameStartConditionParams>();
    params->inRange = InRange;
    return Initializer(Kind::AfterNotificationGameStart, std::move(params), *this);
}

std::string MainScriptCompleteConditionNode::DisplayName() const { return "MainScriptComplete"; }

std::unique_ptr<InitializeConditionNodeLogicBase> MainScriptCompleteConditionNode::InitializeLogic() const
{
    // Nothing is authored for this condition; the record is default-made and the kind alone
    // selects the test.
    return Initializer(Kind::MainScriptCompleteCondition, std::make_shared<Logic::MainScriptCompleteConditionParams>(),
                       *this);
}

std::string IsLastSceneGraffitiConditionNode::DisplayName() const { return "Is last scene graffiti"; }

std::unique_ptr<InitializeConditionNodeLogicBase> IsLastSceneGraffitiConditionNode::InitializeLogic() const
{
    // Also without authored fields. The kind differs by one word from the hud graffiti kind used
    // further down, and since both take a field-free record, a swap would still compile.
    return Initializer(Kind::IsLastSceneGraffitiCondition, std::make_shared<Logic::IsLastSceneGraffitiConditionParams>(),
                       *this);
}

void IsGroupConditionNode::ReadFields(NodeFields& fields) { GroupId = fields.String("GroupId"); }

std::string IsGroupConditionNode::DisplayName() const { return "Is group: " + GroupId; }

std::unique_ptr<InitializeConditionNodeLogicBase> IsGroupConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsGroupConditionParams>();
    // The id is copied as authored, so an empty GroupId gives a record with an empty groupId; this
    // method does not reject it.
    params->groupId = GroupId;
    return Initializer(Kind::IsGroupCondition, std::move(params), *this);
}

void HasEndMessageConditionNode::ReadFields(NodeFields& fields) { EndMessage = fields.String("EndMessage"); }

std::string HasEndMessageConditionNode::DisplayName() const { return "Has end script message: " + EndMessage; }

std::unique_ptr<InitializeConditionNodeLogicBase> HasEndMessageConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::HasEndMessageConditionParams>();
    // The node's EndMessage becomes message in the record, so a search for the member name alone
    // won't lead to where the logic reads it.
    params->message = EndMessage;
    return Initializer(Kind::HasEndMessageCondition, std::move(params), *this);
}

void IsToxicGraffitiConditionNode::ReadFields(NodeFields& fields)
{
    CompletedAsToxic = fields.Bool("CompletedAsToxic");
}

std::string IsToxicGraffitiConditionNode::DisplayName() const
{
    // The flag is spelled out as "True" or "False", because streaming or converting a bool
    // directly would give a number or lower-case text.
    return std::string("Is toxic graffiti completed as toxic: ") + (CompletedAsToxic ? "True" : "False");
}

std::unique_ptr<InitializeConditionNodeLogicBase> IsToxicGraffitiConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsToxicGraffitiConditionParams>();
    params->completedAsToxic = CompletedAsToxic;
    return Initializer(Kind::IsToxicGraffitiCondition, std::move(params), *this);
}

void IsVideoCompleteConditionNode::ReadFields(NodeFields& fields) { Tag = fields.String("Tag"); }

std::string IsVideoCompleteConditionNode::DisplayName() const
{
    // An empty tag drops the colon and suffix. A tag "intro" gives "Is video complete: intro",
    // while none gives "Is video complete". InitializeLogic makes no such distinction and copies
    // the empty tag into the record.
    return Tag.empty() ? std::string("Is video complete") : "Is video complete: " + Tag;
}

std::unique_ptr<InitializeConditionNodeLogicBase> IsVideoCompleteConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsVideoCompleteConditionParams>();
    params->tag = Tag;
    return Initializer(Kind::IsVideoCompleteCondition, std::move(params), *this);
}

void IsUnpauseGameConditionNode::ReadFields(NodeFields& fields) { IsDiary = fields.Bool("IsDiary"); }

std::string IsUnpauseGameConditionNode::DisplayName() const
{
    // For a diary the text is "Is diary unpause game"; otherwise the empty middle part leaves two
    // spaces after "Is".
    return std::string("Is ") + (IsDiary ? "diary" : "") + " unpause game";
}

std::unique_ptr<InitializeConditionNodeLogicBase> IsUnpauseGameConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsUnpauseGameConditionParams>();
    params->isDiary = IsDiary;
    return Initializer(Kind::IsUnpauseGameCondition, std::move(params), *this);
}

std::string IsLastHudGraffitiConditionNode::DisplayName() const { return "Is last hud graffiti"; }

std::unique_ptr<InitializeConditionNodeLogicBase> IsLastHudGraffitiConditionNode::InitializeLogic() const
{
    // A field-free record again, but a type of its own rather than the scene graffiti one, so each
    // logic keeps its own record type.
    return Initializer(Kind::IsLastHudGraffitiCondition, std::make_shared<Logic::IsLastHudGraffitiConditionParams>(),
                       *this);
}

void IsRateUsEventCondition::ReadFields(NodeFields& fields)
{
    // On a newly made node the value passed in is Good, the header's initial answer, so this enum
    // does not start from a neutral member as the speed fields do.
    Answer = fields.Enum<RateUsAnswerType>("Answer", Answer);
}

std::string IsRateUsEventCondition::DisplayName() const { return "IsRateUs: " + Name(Answer); }

std::unique_ptr<InitializeConditionNodeLogicBase> IsRateUsEventCondition::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsRateUsEventConditionParams>();
    params->rateUsAnswerType = Answer;
    return Initializer(Kind::IsRateUsEventCondition, std::move(params), *this);
}

void IsRoomCondition::ReadFields(NodeFields& fields)
{
    // The second argument describes the asset and is not a fallback value. What is kept is a
    // shared pointer to a const constant, so the node keeps the constant alive but can't change
    // it.
    room = fields.Asset<Configs::EditorConstants::SOValue<std::string>>("room", "text constant");
}

// The one place that handles a missing constant: a null pointer gives an empty string. The label
// and the record both go through it, so neither has to test the pointer.
std::string IsRoomCondition::RoomName() const { return room ? room->Value() : std::string(); }

std::string IsRoomCondition::DisplayName() const { return "IsRoom: " + RoomName(); }

std::unique_ptr<InitializeConditionNodeLogicBase> IsRoomCondition::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsRoomConditionParams>();
    // The constant's text is read at this moment and returned by value. The record gets the room's
    // name and no pointer to the constant, so the logic doesn't depend on the asset.
    params->roomName = RoomName();
    return Initializer(Kind::IsRoomCondition, std::move(params), *this);
}

// ---- Answers, room triggers, screen pulls and script ends --------------------------

void QuestionAnswerConditionNode::ReadFields(NodeFields& fields)
{
    // A newly made node passes Any as its current answer. The value is handed on to the record as
    // it is, so giving Any a meaning is left to the logic.
    Answer = fields.Enum<QuestionResponseType>("Answer", Answer);
}

std::string QuestionAnswerConditionNode::DisplayName() const { return "Question is: " + Name(Answer); }

std::unique_ptr<InitializeConditionNodeLogicBase> QuestionAnswerConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::QuestionAnswerConditionParams>();
    params->answer = Answer;
    return Initializer(Kind::QuestionAnswerCondition, std::move(params), *this);
}

void IsRoomTriggerConditionNode::ReadFields(NodeFields& fields) { eventData = fields.String("eventData"); }

std::string IsRoomTriggerConditionNode::DisplayName() const { return "Is room trigger event: " + eventData; }

std::unique_ptr<InitializeConditionNodeLogicBase> IsRoomTriggerConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::IsRoomTriggerConditionParams>();
    // Here the record's member is EventData with a capital, while the graffiti record uses
    // eventData. The kind is RoomTriggerEvent, without the "Condition" ending of its neighbours.
    params->EventData = eventData;
    return Initializer(Kind::RoomTriggerEvent, std::move(params), *this);
}

void PullScreenConditionNode::ReadFields(NodeFields& fields)
{
    // None is the value passed in on a newly made node, and it is a legal content of the record:
    // InitializeLogic copies it without a test.
    direction = fields.Enum<SwitchDirection>("direction", direction);
}

std::string PullScreenConditionNode::DisplayName() const { return "Is pull direction event: " + Name(direction); }

std::unique_ptr<InitializeConditionNodeLogicBase> PullScreenConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::PullScreenConditionParams>();
    params->direction = direction;
    return Initializer(Kind::PullScreenCondition, std::move(params), *this);
}

// Keeps only the name of the referenced graph, as a string, unlike the room constant, which is
// held as an object. The node therefore neither owns nor needs the other script.
void ScriptEndConditionNode::ReadFields(NodeFields& fields) { script = fields.AssetReference("script"); }

std::string ScriptEndConditionNode::DisplayName() const { return "End script: " + script; }

std::unique_ptr<InitializeConditionNodeLogicBase> ScriptEndConditionNode::InitializeLogic() const
{
    auto params = std::make_shared<Logic::ScriptEndConditionParams>();
    // The script's name is stored as scriptTag. An empty name is passed on too, and then the label
    // ends after "End script: ".
    params->scriptTag = script;
    return Initializer(Kind::ScriptEndCondition, std::move(params), *this);
}

// ---- Registration ------------------------------------------------------------------

void RegisterScriptedConditionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    // The string and the template argument are independent, so a misspelled name compiles.
    // Renaming a class must not change its string as long as authored graphs use the old name. A
    // node type left out of this list can't be found by its name, even if its logic is registered
    // below.
    registry.Register<VorekTapComboActionNode>("VorekTapComboActionNode");
    registry.Register<VorekSwipeComboActionNode>("VorekSwipeComboActionNode");
    registry.Register<VorekRubComboActionNode>("VorekRubComboActionNode");
    registry.Register<VorekSimpleEventConditionNode>("VorekSimpleEventConditionNode");
    registry.Register<VorekAnyEventComboConditionNode>("VorekAnyEventComboConditionNode");
    registry.Register<VorekSimpleTapConditionNode>("VorekSimpleTapConditionNode");
    registry.Register<VorekAnyEventWithSpeedConditionNode>("VorekAnyEventWithSpeedConditionNode");
    registry.Register<ScriptControledEventConditionNode>("ScriptControledEventConditionNode");
    registry.Register<ActionsIteratorEventConditionNode>("ActionsIteratorEventConditionNode");
    registry.Register<IsGraffitiConditionNode>("IsGraffitiConditionNode");
    registry.Register<AfterNotificationGameStartConditionNode>("AfterNotificationGameStartConditionNode");
    registry.Register<PullScreenConditionNode>("PullScreenConditionNode");
    registry.Register<IsRoomTriggerConditionNode>("IsRoomTriggerConditionNode");
    registry.Register<ScriptEndConditionNode>("ScriptEndConditionNode");
    registry.Register<QuestionAnswerConditionNode>("QuestionAnswerConditionNode");
    registry.Register<MainScriptCompleteConditionNode>("MainScriptCompleteConditionNode");
    registry.Register<IsLastSceneGraffitiConditionNode>("IsLastSceneGraffitiConditionNode");
    registry.Register<IsGroupConditionNode>("IsGroupConditionNode");
    registry.Register<HasEndMessageConditionNode>("HasEndMessageConditionNode");
    registry.Register<IsToxicGraffitiConditionNode>("IsToxicGraffitiConditionNode");
    registry.Register<IsVideoCompleteConditionNode>("IsVideoCompleteConditionNode");
    registry.Register<IsUnpauseGameConditionNode>("IsUnpauseGameConditionNode");
    registry.Register<IsLastHudGraffitiConditionNode>("IsLastHudGraffitiConditionNode");
    registry.Register<IsRateUsEventCondition>("IsRateUsEventCondition");
    registry.Register<IsRoomCondition>("IsRoomCondition");
}

void RegisterScriptedConditions(Logic::ScriptedConditionLogicContainer& container)
{
    using namespace Logic::Nodes::DefinedConditions;
    // The container takes ownership of each logic through the unique_ptr. No kind is passed, so it
    // has to come from the logic object itself. The order differs from the node list above, so
    // compare the two by condition and not by position: for each node type registered there, one
    // logic is registered here.
    container.Register(std::make_unique<VorekTapComboConditionLogic>());
    container.Register(std::make_unique<VorekSwipeComboConditionLogic>());
    container.Register(std::make_unique<VorekRubComboConditionLogic>());
    container.Register(std::make_unique<VorekSimpleEventConditionLogic>());
    container.Register(std::make_unique<ScriptControledEventConditionLogic>());
    container.Register(std::make_unique<ActionsIteratorEventConditionLogic>());
    container.Register(std::make_unique<VorekAnyEventComboConditionLogic>());
    container.Register(std::make_unique<IsGraffitiConditionLogic>());
    container.Register(std::make_unique<AfterNotificationGameStartConditionLogic>());
    container.Register(std::make_unique<PullScreenConditionLogic>());
    container.Register(std::make_unique<IsRoomTriggerConditionLogic>());
    container.Register(std::make_unique<ScriptEndConditionLogic>());
    container.Register(std::make_unique<QuestionAnswerConditionLogic>());
    // Serves VorekSimpleTapConditionNode; its class name keeps "ConditionNode" in the middle,
    // unlike the other logics, which is easy to miss when searching.
    container.Register(std::make_unique<VorekSimpleTapConditionNodeConditionLogic>());
    container.Register(std::make_unique<MainScriptCompleteConditionLogic>());
    container.Register(std::make_unique<VorekAnyEventWithSpeedConditionLogic>());
    container.Register(std::make_unique<IsLastSceneGraffitiConditionLogic>());
    container.Register(std::make_unique<IsGroupConditionLogic>());
    container.Register(std::make_unique<HasEndMessageConditionLogic>());
    container.Register(std::make_unique<IsToxicGraffitiConditionLogic>());
    container.Register(std::make_unique<IsVideoCompleteConditionLogic>());
    container.Register(std::make_unique<IsUnpauseGameConditionLogic>());
    container.Register(std::make_unique<IsLastHudGraffitiConditionLogic>());
    container.Register(std::make_unique<IsRateUsEventConditionLogic>());
    // A new condition needs an entry here and one in the node list, besides its kind, its record
    // and an InitializeLogic that joins them. The compiler reports neither registration when it is
    // forgotten.
    container.Register(std::make_unique<IsRoomConditionLogic>());
}

} // namespace Vorek::ReactionConditionsEditor
