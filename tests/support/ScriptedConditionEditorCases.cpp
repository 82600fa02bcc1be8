/*
 * Holds a table of condition nodes as an editor would write them: a node name and its JSON fields,
 * next to the text, kind, component index and parameters expected from them. The parameter check
 * of a row is a callback, in most rows made by a small helper that first tests the concrete type
 * and then, if given one, runs a check on the fields. The callbacks use GoogleTest macros, so a
 * mismatch is reported in whichever test calls them. The table is built once and shared by
 * reference, so it must stay read-only.
 */
#include "Logic/ScriptedConditions/ScriptedConditionEditorCases.h"

#include "Game/GameComponentsLookup.h"

#include <gtest/gtest.h>

namespace ScriptedConditionEditorTesting {

namespace {

using namespace Vorek::Logic;
using Speed = ReactionSpeedType;

// Makes a parameter check for one concrete type. With no argument `check` is an empty function and
// the type alone is tested, as in the row for VorekSimpleTapConditionNode; with one, the typed
// object is passed on to it. The lambdas in the table take `const auto&`, which becomes P when
// they are wrapped in the std::function here.
template <class P>
std::function<void(const ScriptedConditionNodeParams*)> Is(std::function<void(const P&)> check = {})
{
    // The check is captured by value because the returned callback lives on in the static table
    // long after this call has ended.
    return [check](const ScriptedConditionNodeParams* params) {
        const auto* typed = dynamic_cast<const P*>(params);
        // A null pointer and an object of an unrelated type both give a null cast. ASSERT_NE then
        // returns from the lambda, so the dereference below is not reached; EXPECT_NE would carry
        // on into it. The fatal form needs the lambda to return void.
        ASSERT_NE(typed, nullptr);
        if (check) check(*typed);
    };
}

// Component indices that the rows expect: the rows for the Vorek gesture nodes use the first, the
// rest use the second.
constexpr int OnVorek = GameComponentsLookup::VorekState;
constexpr int OnEvents = GameComponentsLookup::GameLogicEvents;

} // namespace

// Returns the same table on every call. It is built on the first one and lasts until the process
// ends, so references to its rows stay valid between tests.
const std::vector<EditorCase>& EditorCases()
{
    // Several nodes have a second row with "{}" or fewer fields, which pins the values used when a
    // key is absent. VorekSimpleEventConditionNode is the odd one out: it has fields and they show
    // in its text, yet it must yield no parameters. Its row therefore has a lambda of its own that
    // expects null, since `Is` would fail on that.
    static const std::vector<EditorCase> cases{
        EditorCase{"VorekTapComboActionNode", R"({"Speed": "Slow", "ComboCount": 5})", "Vorek tap combo: 5; Slow",
                   Kind::VorekCombo, OnVorek, Is<VorekTapComboConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Slow);
                       // MarkAsCombo is absent from this row's JSON, so this pins true as the
                       // value of a missing key. The next row sets it to false, which also drops
                       // the word "combo" from the text and shows 3 for the missing ComboCount.
                       EXPECT_TRUE(p.markAsCombo);
                       EXPECT_EQ(p.comboCount, 5);
                   })},
        EditorCase{"VorekTapComboActionNode", R"({"MarkAsCombo": false})", "Vorek tap : 3; None", Kind::VorekCombo,
                   OnVorek, Is<VorekTapComboConditionParams>([](const auto& p) { EXPECT_FALSE(p.markAsCombo); })},
        EditorCase{"VorekRubComboActionNode", R"({"Speed": "Fast", "MarkAsCombo": false})", "Vorek rub combo: ; Fast",
                   Kind::VorekRubCombo, OnVorek, Is<VorekRubComboConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Fast);
                       // Unlike the tap node, the rub node keeps the word "combo" in its text when
                       // the flag is false. With no ComboCount given, the place between the colon
                       // and the semicolon stays blank.
                       EXPECT_FALSE(p.markAsCombo);
                   })},
        EditorCase{"VorekSwipeComboActionNode", R"({"Speed": "Any", "CustomCombo": true, "ComboCount": 4})",
                   "Vorek swipe combo: 4; Any", Kind::VorekSwipeCombo, OnVorek,
                   Is<VorekSwipeComboConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Any);
                       EXPECT_TRUE(p.markAsCombo);
                       // CustomCombo is given here and missing from the next row, so the pair
                       // covers both the value that is read and the one that is assumed.
                       EXPECT_TRUE(p.customCombo);
                       EXPECT_EQ(p.comboCount, 4);
                   })},
        EditorCase{"VorekSwipeComboActionNode", R"({"MarkAsCombo": false})", "Vorek swipe : 2; None",
                   Kind::VorekSwipeCombo, OnVorek, Is<VorekSwipeComboConditionParams>([](const auto& p) {
                       EXPECT_FALSE(p.customCombo);
                       // The JSON has no ComboCount, so 2 is the swipe node's own default; it
                       // appears in the text as well. The tap node shows 3 in the same situation,
                       // so the two defaults must not be merged.
                       EXPECT_EQ(p.comboCount, 2);
                   })},
        EditorCase{"VorekSimpleEventConditionNode",
                   R"({"GestureType": "Rub", "Speed": "Slow", "MarkAsCombo": true, "ActionsCount": 2})",
                   "Vorek Rub: ; Slow", Kind::VorekSimpleEvent, OnVorek,
                   [](const ScriptedConditionNodeParams* p) { EXPECT_EQ(p, nullptr); }},
        EditorCase{"VorekAnyEventComboConditionNode", R"({"MarkAsCombo": false})", "Vorek any event", Kind::VorekAnyEvent,
                   OnVorek, Is<VorekAnyEventComboConditionParams>([](const auto& p) { EXPECT_FALSE(p.markAsCombo); })},
        EditorCase{"VorekSimpleTapConditionNode", "{}", "Is vorek simple tap", Kind::VorekSimpleTap, OnVorek,
                   Is<VorekSimpleTapConditionParams>()},
        EditorCase{"VorekAnyEventWithSpeedConditionNode", R"({"Speed": "Fast"})", "Vorek any \xD1\x81ombo event: Fast",
                   Kind::VorekAnyEventWithSpeed, OnVorek, Is<VorekAnyEventWithSpeedConditionParams>([](const auto& p) {
                       EXPECT_EQ(p.speed, Speed::Fast);
                       // True comes from the missing key again. In this row's expected text the
                       // two hex escapes stand where a Latin "c" would be, so retyping the word as
                       // plain "combo" changes the bytes and breaks the comparison.
                       EXPECT_TRUE(p.markAsCombo);
                   })},
        EditorCase{"ScriptControledEventConditionNode", R"({"EventId": "door"})", "Script controled event: door",
                   Kind::ScriptControledEvent, OnEvents,
                   Is<ScriptControledEventConditionParams>([](const auto& p) { EXPECT_EQ(p.EventId, "door"); })},
        EditorCase{"ActionsIteratorEventConditionNode", R"({"IsIteratorAction": "complete"})",
                   "Is iteratorAction: complete", Kind::IteratorActionEvent, OnEvents,
                   Is<ActionsIteratorEventConditionParams>([](const auto& p) { EXPECT_EQ(p.eventId, "complete"); })},
        EditorCase{"IsGraffitiConditionNode",
                   R"({"Tag": "ink", "hasEventData": true, "eventData": "wall", "IsVorekGraffiti": true})",
                   "Is Complete vorek graffiti logic \n ink", Kind::IsGraffiti, OnEvents,
                   Is<IsGraffitiConditionParams>([](const auto& p) {
                       // The key names mix cases ("Tag" but "eventData"), and the row spells them
                       // as the node's JSON does. Only the tag and the Vorek flag show in the
                       // text: without the flag the word "vorek" goes but its surrounding spaces
                       // stay, hence the double space in the next row.
                       EXPECT_EQ(p.tag, "ink");
                       EXPECT_TRUE(p.hasEventData);
                       // The event data is not part of the expected text, so this check is the one
                       // place in the row that would notice it being lost.
                       EXPECT_EQ(p.eventData, "wall");
                       EXPECT_TRUE(p.isVorekGraffiti);
                   })},
        EditorCase{"IsGraffitiConditionNode", "{}", "Is Complete  graffiti logic \n ", Kind::IsGraffiti, OnEvents,
                   Is<IsGraffitiConditionParams>([](const auto& p) { EXPECT_EQ(p.tag, ""); })},
        EditorCase{"AfterNotificationGameStartConditionNode", R"({"InRange": true})",
                   "Is AfterNotificationGameStart event with: inRange", Kind::AfterNotificationGameStart, OnEvents,
                   Is<AfterNotificationGameStartConditionParams>([](const auto& p) { EXPECT_TRUE(p.inRange); })},
        EditorCase{"AfterNotificationGameStartConditionNode", "{}", "Is AfterNotificationGameStart event with: Overdue",
                   Kind::AfterNotificationGameStart, OnEvents, Is<AfterNotificationGameStartConditionParams>()},
        EditorCase{"MainScriptCompleteConditionNode", "{}", "MainScriptComplete", Kind::MainScriptCompleteCondition,
                   OnEvents, Is<MainScriptCompleteConditionParams>()},
        EditorCase{"IsLastSceneGraffitiConditionNode", "{}", "Is last scene graffiti", Kind::IsLastSceneGraffitiCondition,
                   OnEvents, Is<IsLastSceneGraffitiConditionParams>()},
        EditorCase{"IsGroupConditionNode", R"({"GroupId": "g1"})", "Is group: g1", Kind::IsGroupCondition, OnEvents,
                   Is<IsGroupConditionParams>([](const auto& p) { EXPECT_EQ(p.groupId, "g1"); })},
        EditorCase{"HasEndMessageConditionNode", R"({"EndMessage": "bye"})", "Has end script message: bye",
                   Kind::HasEndMessageCondition, OnEvents,
                   Is<HasEndMessageConditionParams>([](const auto& p) { EXPECT_EQ(p.message, "bye"); })},
        EditorCase{"IsToxicGraffitiConditionNode", R"({"CompletedAsToxic": true})",
                   "Is toxic graffiti completed as toxic: True", Kind::IsToxicGraffitiCondition, OnEvents,
                   Is<IsToxicGraffitiConditionParams>([](const auto& p) { EXPECT_TRUE(p.completedAsToxic); })},
        EditorCase{"IsToxicGraffitiConditionNode", "{}", "Is toxic graffiti completed as toxic: False",
                   Kind::IsToxicGraffitiCondition, OnEvents, Is<IsToxicGraffitiConditionParams>()},
        EditorCase{"IsVideoCompleteConditionNode", R"({"Tag": "intro"})", "Is video complete: intro",
                   Kind::IsVideoCompleteCondition, OnEvents,
                   Is<IsVideoCompleteConditionParams>([](const auto& p) { EXPECT_EQ(p.tag, "intro"); })},
        EditorCase{"IsVideoCompleteConditionNode", "{}", "Is video complete", Kind::IsVideoCompleteCondition, OnEvents,
                   Is<IsVideoCompleteConditionParams>()},
        EditorCase{"IsUnpauseGameConditionNode", R"({"IsDiary": true})", "Is diary unpause game",
                   Kind::IsUnpauseGameCondition, OnEvents,
                   Is<IsUnpauseGameConditionParams>([](const auto& p) { EXPECT_TRUE(p.isDiary); })},
        EditorCase{"IsUnpauseGameConditionNode", "{}", "Is  unpause game", Kind::IsUnpauseGameCondition, OnEvents,
                   Is<IsUnpauseGameConditionParams>()},
        EditorCase{"IsLastHudGraffitiConditionNode", "{}", "Is last hud graffiti", Kind::IsLastHudGraffitiCondition,
                   OnEvents, Is<IsLastHudGraffitiConditionParams>()},
        EditorCase{"IsRateUsEventCondition", R"({"Answer": "Bad"})", "IsRateUs: Bad", Kind::IsRateUsEventCondition,
                   OnEvents, Is<IsRateUsEventConditionParams>([](const auto& p) {
                       // The JSON carries the answer as a word and the parameters hold it as an
                       // enum value. The question rows further down work alike, and there a
                       // missing answer reads as Any.
                       EXPECT_EQ(p.rateUsAnswerType, RateUsAnswerType::Bad);
                   })},
        EditorCase{"IsRoomCondition", R"({"room": "@Kitchen"})", "IsRoom: kitchen", Kind::IsRoomCondition, OnEvents,
                   Is<IsRoomConditionParams>([](const auto& p) { EXPECT_EQ(p.roomName, "kitchen"); })},
        EditorCase{"IsRoomCondition", "{}", "IsRoom: ", Kind::IsRoomCondition, OnEvents,
                   Is<IsRoomConditionParams>([](const auto& p) { EXPECT_EQ(p.roomName, ""); })},
        EditorCase{"QuestionAnswerConditionNode", R"({"Answer": "No"})", "Question is: No", Kind::QuestionAnswerCondition,
                   OnEvents,
                   Is<QuestionAnswerConditionParams>([](const auto& p) { EXPECT_EQ(p.answer, QuestionResponseType::No); })},
        EditorCase{"QuestionAnswerConditionNode", "{}", "Question is: Any", Kind::QuestionAnswerCondition, OnEvents,
                   Is<QuestionAnswerConditionParams>([](const auto& p) { EXPECT_EQ(p.answer, QuestionResponseType::Any); })},
        EditorCase{"IsRoomTriggerConditionNode", R"({"eventData": "hall"})", "Is room trigger event: hall",
                   Kind::RoomTriggerEvent, OnEvents,
                   Is<IsRoomTriggerConditionParams>([](const auto& p) { EXPECT_EQ(p.EventData, "hall"); })},
        EditorCase{"PullScreenConditionNode", R"({"direction": "Up"})", "Is pull direction event: Up",
                   Kind::PullScreenCondition, OnEvents,
                   Is<PullScreenConditionParams>([](const auto& p) { EXPECT_EQ(p.direction, SwitchDirection::Up); })},
        EditorCase{"ScriptEndConditionNode", R"({"script": "@Chapter1"})", "End script: Chapter1",
                   Kind::ScriptEndCondition, OnEvents,
                   Is<ScriptEndConditionParams>([](const auto& p) { EXPECT_EQ(p.scriptTag, "Chapter1"); })},
        EditorCase{"ScriptEndConditionNode", "{}", "End script: ", Kind::ScriptEndCondition, OnEvents,
                   Is<ScriptEndConditionParams>([](const auto& p) { EXPECT_EQ(p.scriptTag, ""); })}};
    // The room and script rows treat names differently: "@Kitchen" becomes "kitchen", losing the @
    // and its capital, while "@Chapter1" becomes "Chapter1" and keeps its case. In both, a missing
    // name gives an empty string and a text that ends after the colon and space.
    return cases;
}

} // namespace ScriptedConditionEditorTesting
