// The predefined conditions: for every kind, a table of (components on the
// triggered object, record) to the verdict and its side effects (the combo mark on
// the request, the analytics report, the log), evaluated through the registry the
// condition runtime uses. Their editor nodes are in ScriptedConditionEditorNodesTest.cpp;
// the cases of the story's other events and the game's state in
// ScriptedConditionEventsTest.cpp, over the table of ScriptedConditionTable.h.

#include "Logic/ScriptedConditions/ScriptedConditionTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ScriptedConditionsTesting {
namespace {

// Runs one row of a condition table: a fresh world gets the row's setup steps, the condition is
// evaluated once against the row's record, and the verdict is compared together with what the
// evaluation left behind. The instantiations below feed this body with gesture, inscription,
// answer, room, pull and script-end rows. A row that stops after the verdict leaves its remaining
// fields at their defaults, and those are compared too. The plain tests at the end cover what a
// single evaluation cannot show: the registry's contents, a missing triggered object, and several
// evaluations that share one world and one request.
TEST_P(ScriptedConditionTable, VerdictAndSideEffects)
{
    // The row belongs to the test framework and outlives the body, so a reference is enough and
    // the setup steps and record are not copied.
    const ConditionCase& c = GetParam();
    ConditionWorld w;
    // Steps run in the order the row lists them, and a step may appear twice:
    // SceneOutscreenWithTwoOthers lists SceneText() two times to get two other inscriptions.
    for (const Given& step : c.setup) step(w);

    // The evaluation has to come before the checks below, which read the state it leaves. The row
    // keeps ownership of the record and only a bare pointer is passed on, null for rows that give
    // nullptr. A wrong verdict does not stop the test, so the side effects are still shown next to
    // it.
    EXPECT_EQ(w.Evaluate(c.kind, c.params.get()), c.result);
    // Mark and report are compared separately because one can occur without the other:
    // TapComboUnmarked expects a report and no mark, while SimpleEventTripleTap expects a mark and
    // no report.
    EXPECT_EQ(w.Mark(), c.mark);
    // The whole list is compared, so an extra report fails the row just as a missing one does.
    // WithSpeedRubAndSwipeIsASwipe relies on this: two gestures match, yet one swipe report is
    // expected.
    EXPECT_EQ(w.Reports(), c.reports);
    EXPECT_EQ(w.Logged(LogLevel::Info), c.infos);
    // No row may log an error, and the table has no field to allow one. A null or foreign record
    // must therefore give a quiet false, as in TapComboNoRecord and TapComboForeignRecord.
    EXPECT_EQ(w.Logged(LogLevel::Error), std::vector<std::string>{});
}

// Speeds are compared as plain values, so Any is no wildcard: a Slow tap fails a record asking for
// Any, and an Any tap passes it. None differs between kinds: the swipe combo holds for None on
// None, while the any-event-with-speed kind refuses it. For swipes the count matters only with the
// custom flag: SwipeCombo(Slow, true, 3) fails at 1 and 2 swipes and holds at 3. The lambda after
// the rows turns the row name into the test name, so names must be unique within the suite and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ScriptedConditionTable,
    ::testing::Values(
        // Tap combo (count 3): a count of 3 or 5 holds, 2 does not; speeds compare exactly.
        ConditionCase{"TapComboOfThree", Kind::VorekCombo, {Vorek(), Tap(3), At(Speed::Slow)}, TapCombo(Speed::Slow), true,
                      TapSlow, {TapSlow}},
        ConditionCase{"TapComboOfFive", Kind::VorekCombo, {Vorek(), Tap(5), At(Speed::Slow)}, TapCombo(Speed::Slow), true,
                      TapSlow, {TapSlow}},
        ConditionCase{"TapComboOfTwo", Kind::VorekCombo, {Vorek(), Tap(2), At(Speed::Slow)}, TapCombo(Speed::Slow), false},
        ConditionCase{"TapComboNotOnVorek", Kind::VorekCombo, {Tap(3), At(Speed::Slow)}, TapCombo(Speed::Slow), false},
        ConditionCase{"TapComboOtherSpeed", Kind::VorekCombo, {Vorek(), Tap(3), At(Speed::Fast)}, TapCombo(Speed::Slow), false},
        ConditionCase{"TapComboWithoutSpeed", Kind::VorekCombo, {Vorek(), Tap(3)}, TapCombo(Speed::Slow), false},
        ConditionCase{"TapComboCountWithoutTap", Kind::VorekCombo,
                      {Vorek(), On([](GameEntity& t) { t.AddMultitapCount(3); }), At(Speed::Slow)}, TapCombo(Speed::Slow),
                      false},
        ConditionCase{"TapComboAnyMatchesOnlyAny", Kind::VorekCombo, {Vorek(), Tap(3), At(Speed::Slow)},
                      TapCombo(Speed::Any), false},
        ConditionCase{"TapComboAnyOnAny", Kind::VorekCombo, {Vorek(), Tap(3), At(Speed::Any)}, TapCombo(Speed::Any), true,
                      Gesture{GestureType::Tap, Speed::Any}, {Gesture{GestureType::Tap, Speed::Any}}},
        ConditionCase{"TapComboUnmarked", Kind::VorekCombo, {Vorek(), Tap(3), At(Speed::Slow)},
                      TapCombo(Speed::Slow, 3, false), true, std::nullopt, {TapSlow}},
        ConditionCase{"TapComboForeignRecord", Kind::VorekCombo, {Vorek(), Tap(3), At(Speed::Slow)}, Foreign(), false},
        ConditionCase{"TapComboNoRecord", Kind::VorekCombo, {Vorek(), Tap(3), At(Speed::Slow)}, nullptr, false},
        // Rub combo.
        ConditionCase{"RubCombo", Kind::VorekRubCombo, {Vorek(), Rub(), At(Speed::Slow)}, RubCombo(Speed::Slow), true,
                      RubSlow, {RubSlow}},
        ConditionCase{"RubComboOtherSpeed", Kind::VorekRubCombo, {Vorek(), Rub(), At(Speed::Fast)}, RubCombo(Speed::Slow),
                      false},
        ConditionCase{"RubComboOnATap", Kind::VorekRubCombo, {Vorek(), Tap(3), At(Speed::Slow)}, RubCombo(Speed::Slow),
                      false},
        ConditionCase{"RubComboUnmarked", Kind::VorekRubCombo, {Vorek(), Rub(), At(Speed::Slow)},
                      RubCombo(Speed::Slow, false), true, std::nullopt, {RubSlow}},
        // Swipe combo: at least one swipe, or at least the count for a custom combo.
        ConditionCase{"SwipeComboOfOne", Kind::VorekSwipeCombo, {Vorek(), Swipe(1), At(Speed::Slow)},
                      SwipeCombo(Speed::Slow), true, SwipeSlow, {SwipeSlow}},
        ConditionCase{"CustomSwipeComboOfOne", Kind::VorekSwipeCombo, {Vorek(), Swipe(1), At(Speed::Slow)},
                      SwipeCombo(Speed::Slow, true, 3), false},
        ConditionCase{"CustomSwipeComboOfTwo", Kind::VorekSwipeCombo, {Vorek(), Swipe(2), At(Speed::Slow)},
                      SwipeCombo(Speed::Slow, true, 3), false},
        ConditionCase{"CustomSwipeComboOfThree", Kind::VorekSwipeCombo, {Vorek(), Swipe(3), At(Speed::Slow)},
                      SwipeCombo(Speed::Slow, true, 3), true, SwipeSlow, {SwipeSlow}},
        ConditionCase{"SwipeComboNotOnVorek", Kind::VorekSwipeCombo, {Swipe(1), At(Speed::Slow)}, SwipeCombo(Speed::Slow),
                      false},
        ConditionCase{"SwipeComboWithoutCount", Kind::VorekSwipeCombo, {Vorek(), SwipeOnly(), At(Speed::Slow)},
                      SwipeCombo(Speed::Slow), false},
        ConditionCase{"SwipeComboUnmarked", Kind::VorekSwipeCombo, {Vorek(), Swipe(1), At(Speed::Slow)},
                      SwipeCombo(Speed::Slow, false, 2, false), true, std::nullopt, {SwipeSlow}},
        ConditionCase{"SwipeComboNoneOnNone", Kind::VorekSwipeCombo, {Vorek(), Swipe(1), At(Speed::None)},
                      SwipeCombo(Speed::None), true, Gesture{GestureType::Swipe, Speed::None},
                      {Gesture{GestureType::Swipe, Speed::None}}},
        ConditionCase{"SwipeComboNoneOnSlow", Kind::VorekSwipeCombo, {Vorek(), Swipe(1), At(Speed::Slow)},
                      SwipeCombo(Speed::None), false},
        // Simple event: the compiled node has no record and never holds; given one,
        // a multitap above two marks a tap combo whatever markAsCombo, unreported.
        ConditionCase{"SimpleEventWithoutRecord", Kind::VorekSimpleEvent, {Vorek(), Tap(3), At(Speed::Slow)}, nullptr,
                      false},
        ConditionCase{"SimpleEventTripleTap", Kind::VorekSimpleEvent, {Vorek(), Tap(3), At(Speed::Slow)},
                      Rec<VorekSimpleEventConditionParams>([](auto& p) { p.speed = Speed::Slow; }), true, TapSlow},
        ConditionCase{"SimpleEventDoubleTap", Kind::VorekSimpleEvent, {Vorek(), Tap(2), At(Speed::Slow)},
                      Rec<VorekSimpleEventConditionParams>([](auto& p) { p.speed = Speed::Slow; }), false},
        // Any event: reported, never marked, the record never read.
        ConditionCase{"AnyEventTapWithoutSpeed", Kind::VorekAnyEvent, {Vorek(), TappedOnly()}, nullptr, true, std::nullopt,
                      {Gesture{GestureType::Tap, Speed::None}}},
        ConditionCase{"AnyEventTapBeforeRub", Kind::VorekAnyEvent, {Vorek(), TappedOnly(), Rub(), At(Speed::Fast)},
                      Rec<VorekAnyEventComboConditionParams>(), true, std::nullopt,
                      {Gesture{GestureType::Tap, Speed::Fast}}},
        ConditionCase{"AnyEventRub", Kind::VorekAnyEvent, {Vorek(), Rub(), At(Speed::Fast)}, Foreign(), true, std::nullopt,
                      {Gesture{GestureType::Rub, Speed::Fast}}},
        ConditionCase{"AnyEventSwipe", Kind::VorekAnyEvent, {Vorek(), SwipeOnly(), At(Speed::Slow)}, nullptr, true,
                      std::nullopt, {SwipeSlow}},
        ConditionCase{"AnyEventNoGesture", Kind::VorekAnyEvent, {Vorek(), At(Speed::Slow)}, nullptr, false},
        ConditionCase{"AnyEventNotOnVorek", Kind::VorekAnyEvent, {TappedOnly()}, nullptr, false},
        // Simple tap.
        ConditionCase{"SimpleTap", Kind::VorekSimpleTap, {Vorek(), Tap(1), At(Speed::Fast)}, nullptr, true, std::nullopt,
                      {Gesture{GestureType::Tap, Speed::None}}},
        ConditionCase{"SimpleTapWithoutCount", Kind::VorekSimpleTap, {Vorek(), TappedOnly()}, nullptr, false},
        // Any event with speed: rub, then a triple tap, then a single swipe; a later
        // match wins.
        ConditionCase{"WithSpeedRub", Kind::VorekAnyEventWithSpeed, {Vorek(), Rub(), At(Speed::Slow)},
                      AnyWithSpeed(Speed::Slow), true, RubSlow, {RubSlow}},
        ConditionCase{"WithSpeedTripleTap", Kind::VorekAnyEventWithSpeed, {Vorek(), Tap(3), At(Speed::Slow)},
                      AnyWithSpeed(Speed::Slow), true, TapSlow, {TapSlow}},
        ConditionCase{"WithSpeedFourTaps", Kind::VorekAnyEventWithSpeed, {Vorek(), Tap(4), At(Speed::Slow)},
                      AnyWithSpeed(Speed::Slow), false},
        ConditionCase{"WithSpeedSingleSwipe", Kind::VorekAnyEventWithSpeed, {Vorek(), Swipe(1), At(Speed::Slow)},
                      AnyWithSpeed(Speed::Slow), true, SwipeSlow, {SwipeSlow}},
        ConditionCase{"WithSpeedDoubleSwipe", Kind::VorekAnyEventWithSpeed, {Vorek(), Swipe(2), At(Speed::Slow)},
                      AnyWithSpeed(Speed::Slow), false},
        ConditionCase{"WithSpeedRubAndSwipeIsASwipe", Kind::VorekAnyEventWithSpeed,
                      {Vorek(), Rub(), Swipe(1), At(Speed::Slow)}, AnyWithSpeed(Speed::Slow), true, SwipeSlow, {SwipeSlow}},
        ConditionCase{"WithSpeedEventSpeedNone", Kind::VorekAnyEventWithSpeed, {Vorek(), Rub(), At(Speed::None)},
                      AnyWithSpeed(Speed::None), false},
        ConditionCase{"WithSpeedOtherSpeed", Kind::VorekAnyEventWithSpeed, {Vorek(), Rub(), At(Speed::Slow)},
                      AnyWithSpeed(Speed::Fast), false},
        ConditionCase{"WithSpeedRubWithoutSpeed", Kind::VorekAnyEventWithSpeed, {Vorek(), Rub()},
                      AnyWithSpeed(Speed::Slow), false},
        ConditionCase{"WithSpeedUnmarked", Kind::VorekAnyEventWithSpeed, {Vorek(), Rub(), At(Speed::Slow)},
                      AnyWithSpeed(Speed::Slow, false), true, std::nullopt, {RubSlow}}),
    [](const auto& info) { return std::string(info.param.name); });

// The last text inscription on screen: the group of the kind without OutscreenGraffiti
// holds fewer than two, the completing one included when it is on screen.
Given SceneText(bool outscreen = false)
{
    // The flag is captured by value because the step runs later, in the test body, when this
    // function's parameter no longer exists. The steps in Completing capture their flags by value
    // for the same reason.
    return Other([outscreen](GameEntity& e) {
        e.isGraffitiText(true);
        // The presence of this component is what takes the text out of the on-screen count. The
        // rows do not vary its value: other texts carry Love and the completing one Shark.
        if (outscreen) e.AddOutscreenGraffiti(OutscreenGraffitiValueType::Love, 0);
    });
}
// HUD texts and scene texts are counted apart. SceneOnlyOne still holds with a HUD text present,
// and HudOnlyOne still holds with a scene text present.
Given HudText() { return Other([](GameEntity& e) { e.isUIText(true); }); }
// Dresses the triggered object itself, whereas SceneText and HudText add other objects. The
// inscription being completed can therefore count towards the limit like the rest.
Given Completing(bool hud, bool outscreen = false)
{
    return On([hud, outscreen](GameEntity& t) {
        // Exactly one of the two flags is set. That lets SceneNotAText hand a HUD text to the
        // scene condition and expect false, even though no other inscription exists.
        if (hud) t.isUIText(true);
        else t.isGraffitiText(true);
        // An off-screen completing text does not count itself, which leaves room for one other on
        // screen. With one SceneText() the count is 1 and the condition holds; with two it is 2
        // and the condition fails.
        if (outscreen) t.AddOutscreenGraffiti(OutscreenGraffitiValueType::Shark, 1);
    });
}

// Worked counts for the scene rows: in SceneOnlyOne the completing text counts 1, the off-screen
// text and the HUD text count 0, so the total of 1 is below two and the condition holds. In
// SceneAnotherOnScreen the completing text and the other make 2, so it fails. SceneWithoutEvent
// has a lone inscription and still fails, because the completion event is required as well. All
// rows pass a null record, so these two kinds must work without one.
INSTANTIATE_TEST_SUITE_P(
    LastInscriptions, ScriptedConditionTable,
    ::testing::Values(
        ConditionCase{"SceneOnlyOne", Kind::IsLastSceneGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), Completing(false), SceneText(true), HudText()}, nullptr,
                      true},
        ConditionCase{"SceneAnotherOnScreen", Kind::IsLastSceneGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), Completing(false), SceneText()}, nullptr, false},
        ConditionCase{"SceneOutscreenWithOneOther", Kind::IsLastSceneGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), Completing(false, true), SceneText()}, nullptr, true},
        ConditionCase{"SceneOutscreenWithTwoOthers", Kind::IsLastSceneGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), Completing(false, true), SceneText(), SceneText()},
                      nullptr, false},
        ConditionCase{"SceneNotAText", Kind::IsLastSceneGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), Completing(true)}, nullptr, false},
        ConditionCase{"SceneWithoutEvent", Kind::IsLastSceneGraffitiCondition, {Completing(false)}, nullptr, false},
        ConditionCase{"HudOnlyOne", Kind::IsLastHudGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), Completing(true), SceneText()}, nullptr, true},
        ConditionCase{"HudAnotherOnScreen", Kind::IsLastHudGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), Completing(true), HudText()}, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A default record means something different for each kind. For an answer it accepts Yes or No but
// still needs a response on the object; for a room trigger it accepts the event with no data at
// all; for a script end it is not a wildcard, since a script tagged "Chapter" fails it. Texts are
// compared whole and with case: "Hall" does not match "hall", and "Chapter2" does not match
// "Chapter". Matching data without the event is not enough, as AnswerAnyWithoutEvent and
// RoomTriggerWithoutEvent show.
INSTANTIATE_TEST_SUITE_P(
    AnswersRoomsPullsAndScriptEnds, ScriptedConditionTable,
    ::testing::Values(
        ConditionCase{"AnswerAnyYes", Kind::QuestionAnswerCondition,
                      {Event(GameLogicEvent::LogicScriptControledEvent),
                       On([](GameEntity& t) { t.AddQuestionResponse(QuestionResponseType::Yes); })},
                      Rec<QuestionAnswerConditionParams>(), true},
        ConditionCase{"AnswerAnyNo", Kind::QuestionAnswerCondition,
                      {Event(GameLogicEvent::LogicScriptControledEvent),
                       On([](GameEntity& t) { t.AddQuestionResponse(QuestionResponseType::No); })},
                      Rec<QuestionAnswerConditionParams>(), true},
        ConditionCase{"AnswerAnyWithoutResponse", Kind::QuestionAnswerCondition,
                      {Event(GameLogicEvent::LogicScriptControledEvent)}, Rec<QuestionAnswerConditionParams>(), false},
        ConditionCase{"AnswerAnyWithoutEvent", Kind::QuestionAnswerCondition,
                      {On([](GameEntity& t) { t.AddQuestionResponse(QuestionResponseType::Yes); })},
                      Rec<QuestionAnswerConditionParams>(), false},
        ConditionCase{"AnswerYesOnNo", Kind::QuestionAnswerCondition,
                      {Event(GameLogicEvent::LogicScriptControledEvent),
                       On([](GameEntity& t) { t.AddQuestionResponse(QuestionResponseType::No); })},
                      Rec<QuestionAnswerConditionParams>([](auto& p) { p.answer = QuestionResponseType::Yes; }), false},
        ConditionCase{"AnswerYesOnYes", Kind::QuestionAnswerCondition,
                      {Event(GameLogicEvent::LogicScriptControledEvent),
                       On([](GameEntity& t) { t.AddQuestionResponse(QuestionResponseType::Yes); })},
                      Rec<QuestionAnswerConditionParams>([](auto& p) { p.answer = QuestionResponseType::Yes; }), true},
        ConditionCase{"RoomTriggerAny", Kind::RoomTriggerEvent, {Event(GameLogicEvent::RoomTriggerEvent)},
                      Rec<IsRoomTriggerConditionParams>(), true},
        ConditionCase{"RoomTriggerData", Kind::RoomTriggerEvent, {Event(GameLogicEvent::RoomTriggerEvent), StringData("hall")},
                      Rec<IsRoomTriggerConditionParams>([](auto& p) { p.EventData = "hall"; }), true},
        ConditionCase{"RoomTriggerDataCase", Kind::RoomTriggerEvent,
                      {Event(GameLogicEvent::RoomTriggerEvent), StringData("Hall")},
                      Rec<IsRoomTriggerConditionParams>([](auto& p) { p.EventData = "hall"; }), false},
        ConditionCase{"RoomTriggerDataMissing", Kind::RoomTriggerEvent, {Event(GameLogicEvent::RoomTriggerEvent)},
                      Rec<IsRoomTriggerConditionParams>([](auto& p) { p.EventData = "hall"; }), false},
        ConditionCase{"RoomTriggerWithoutEvent", Kind::RoomTriggerEvent, {StringData("hall")},
                      Rec<IsRoomTriggerConditionParams>(), false},
        ConditionCase{"PullLeft", Kind::PullScreenCondition,
                      {Event(GameLogicEvent::PullScreenEvent), On([](GameEntity& t) { t.AddSwitchDirection(SwitchDirection::Left); })},
                      Rec<PullScreenConditionParams>([](auto& p) { p.direction = SwitchDirection::Left; }), true},
        ConditionCase{"PullRightAskedLeft", Kind::PullScreenCondition,
                      {Event(GameLogicEvent::PullScreenEvent), On([](GameEntity& t) { t.AddSwitchDirection(SwitchDirection::Right); })},
                      Rec<PullScreenConditionParams>([](auto& p) { p.direction = SwitchDirection::Left; }), false},
        ConditionCase{"PullWithoutDirection", Kind::PullScreenCondition, {Event(GameLogicEvent::PullScreenEvent)},
                      Rec<PullScreenConditionParams>(), false},
        ConditionCase{"ScriptEndOfTheScript", Kind::ScriptEndCondition,
                      {Event(GameLogicEvent::ScriptEnd), On([](GameEntity& t) { t.AddScriptEndTag("Chapter"); })},
                      Rec<ScriptEndConditionParams>([](auto& p) { p.scriptTag = "Chapter"; }), true},
        ConditionCase{"ScriptEndOfAnother", Kind::ScriptEndCondition,
                      {Event(GameLogicEvent::ScriptEnd), On([](GameEntity& t) { t.AddScriptEndTag("Chapter2"); })},
                      Rec<ScriptEndConditionParams>([](auto& p) { p.scriptTag = "Chapter"; }), false},
        ConditionCase{"ScriptEndNoneSetOnAnEmptyTag", Kind::ScriptEndCondition,
                      {Event(GameLogicEvent::ScriptEnd), On([](GameEntity& t) { t.AddScriptEndTag(""); })},
                      Rec<ScriptEndConditionParams>(), true},
        ConditionCase{"ScriptEndNoneSet", Kind::ScriptEndCondition,
                      {Event(GameLogicEvent::ScriptEnd), On([](GameEntity& t) { t.AddScriptEndTag("Chapter"); })},
                      Rec<ScriptEndConditionParams>(), false},
        ConditionCase{"ScriptEndWithoutTag", Kind::ScriptEndCondition, {Event(GameLogicEvent::ScriptEnd)},
                      Rec<ScriptEndConditionParams>(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Across the kinds ------------------------------------------------------------------

const std::vector<Kind> AllKinds = {
    Kind::VorekCombo, Kind::VorekSwipeCombo, Kind::VorekRubCombo, Kind::VorekSimpleEvent, Kind::ScriptControledEvent,
    Kind::IteratorActionEvent, Kind::VorekAnyEvent, Kind::IsGraffiti, Kind::AfterNotificationGameStart,
    Kind::PullScreenCondition, Kind::RoomTriggerEvent, Kind::ScriptEndCondition, Kind::QuestionAnswerCondition,
    Kind::VorekSimpleTap, Kind::MainScriptCompleteCondition, Kind::VorekAnyEventWithSpeed,
    Kind::IsLastSceneGraffitiCondition, Kind::IsGroupCondition, Kind::HasEndMessageCondition,
    Kind::IsToxicGraffitiCondition, Kind::IsVideoCompleteCondition, Kind::IsUnpauseGameCondition,
    Kind::IsLastHudGraffitiCondition, Kind::IsRateUsEventCondition, Kind::IsRoomCondition};

// A logic filed under another kind's key would make that kind run the wrong check, so each lookup
// is compared with the type the logic itself reports.
TEST(ScriptedConditionsTest, TheRegistryHoldsOneLogicPerKindFiledUnderItsOwnType)
{
    // A bare container is enough here: nothing is evaluated, so neither entities nor contexts are
    // needed.
    ScriptedConditionLogicContainer conditions;
    // Initialize has to come before the first lookup.
    conditions.Initialize();
    // AllKinds is written out by hand. A new kind must be added to it, otherwise this loop and the
    // one in the next test pass over it without failing.
    for (const Kind kind : AllKinds) {
        // The kind is printed as its number, so a failure inside the loop tells which kind it
        // belongs to.
        SCOPED_TRACE(static_cast<int>(kind));
        const ScriptedConditionNode* logic = conditions.GetNodeLogic(kind);
        // Stops the whole test at the first kind without a logic, because the next line
        // dereferences the pointer. Later kinds are then not checked in that run.
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->TypeType(), kind);
    }
    // None is a valid argument without a logic behind it: the lookup answers null, so a caller has
    // to check before using the result.
    EXPECT_EQ(conditions.GetNodeLogic(Kind::None), nullptr);
}

// Every kind but the room condition looks for the triggered object first: an event on
// an object that is gone, or a request without a container, holds nowhere and leaves
// no trace, whatever the components of the object that is there.
TEST(ScriptedConditionsTest, WithoutTheTriggeredObjectNoKindHolds)
{
    for (const Kind kind : AllKinds) {
        if (kind == Kind::IsRoomCondition) continue;
        SCOPED_TRACE(static_cast<int>(kind));
        // A new world for each kind, so a mark or report left by one kind cannot be blamed on the
        // next.
        ConditionWorld w;
        // The object is dressed so that a gesture condition could hold. In the Gestures rows
        // VorekAnyEvent accepts a rub even with a foreign record, so its false below comes from
        // the missing object and not from the setup.
        for (const Given& step : {Vorek(), Tap(3), Rub(), At(Speed::Slow), Event(GameLogicEvent::ScriptEnd)}) step(w);
        // NoTarget() builds a step and the second pair of parentheses runs it. It comes last,
        // after the steps that put components on the triggered object.
        NoTarget()(w);
        // The logic is fetched and called directly, not through Evaluate, so that the test can
        // choose the container argument itself and pass null for it.
        ScriptedConditionNode* logic = w.conditions.GetNodeLogic(kind);
        ASSERT_NE(logic, nullptr);
        // First the container is there but its object is gone, then there is no container at all.
        // The temporary record from Foreign() lives until the end of the full statement, so the
        // pointer stays valid during the call.
        EXPECT_FALSE(logic->Execute(w.contexts, Foreign().get(), &w.container, w.request));
        EXPECT_FALSE(logic->Execute(w.contexts, Foreign().get(), nullptr, w.request));
        // Both calls used the same request and world, so this check and the next cover the two of
        // them together.
        EXPECT_FALSE(w.request.hasVorekComboEvent());
        EXPECT_EQ(w.Reports(), std::vector<Gesture>{});
    }
}

// Two combo conditions of one graph that both hold for the same request: the second
// mark replaces the first instead of failing the evaluation.
TEST(ScriptedConditionsTest, ASecondComboMarkOnOneRequestReplacesTheFirst)
{
    ConditionWorld w;
    // The object carries a rub and a single swipe at once, so that the two conditions below both
    // hold but settle on different gestures.
    for (const Given& step : {Vorek(), Rub(), Swipe(1), At(Speed::Slow)}) step(w);
    // The records are kept in locals because Evaluate receives only a bare pointer; they must
    // outlive the calls.
    const auto rub = RubCombo(Speed::Slow);
    // This kind suits the second evaluation because it matches the rub first and then the swipe,
    // and the later match wins. Its mark is therefore a swipe and can be told from the rub mark it
    // replaces.
    const auto any = AnyWithSpeed(Speed::Slow);

    EXPECT_TRUE(w.Evaluate(Kind::VorekRubCombo, rub.get()));
    // The first mark has to be read here, since the next evaluation overwrites it.
    EXPECT_EQ(w.Mark(), RubSlow);
    EXPECT_TRUE(w.Evaluate(Kind::VorekAnyEventWithSpeed, any.get()));
    EXPECT_EQ(w.Mark(), SwipeSlow);
    // Marks are replaced but reports accumulate: the rub report stays in the list, followed by the
    // swipe report in the order of evaluation.
    EXPECT_EQ(w.Reports(), (std::vector<Gesture>{RubSlow, SwipeSlow}));
}

// Reported at every true evaluation, with the main script's id, or "" without one.
TEST(ScriptedConditionsTest, EveryTrueGestureEvaluationIsReportedWithTheCurrentMainScript)
{
    ConditionWorld w;
    for (const Given& step : {Vorek(), Tap(3), At(Speed::Fast)}) step(w);
    // The record asks for Fast, the speed given to the object above, since a different speed would
    // make the combo fail.
    const auto combo = TapCombo(Speed::Fast);
    EXPECT_TRUE(w.Evaluate(Kind::VorekCombo, combo.get()));
    // The same evaluation is repeated on purpose: the request already carries its mark, and the
    // condition must still hold and report again.
    EXPECT_TRUE(w.Evaluate(Kind::VorekCombo, combo.get()));
    // Two evaluations give two reports, so equal reports are not merged into one.
    EXPECT_EQ(w.Reports("Plot").size(), 2u);

    // Taking the script mode off the main script's entity leaves the world without a current main
    // script. This must follow the first two evaluations, which are expected to report under
    // "Plot".
    w.contexts.game->logicMainScriptContainerEntity()->RemoveLogicScriptMode();
    // The simple tap needs no record, and it holds here with a tap count of 3, just as it does
    // with a count of 1 in the Gestures rows.
    EXPECT_TRUE(w.Evaluate(Kind::VorekSimpleTap, nullptr));
    // The raw event list is read here because the script id of one particular event is checked,
    // not only the gestures.
    const auto& events = *w.contexts.calculations->metricEvents().Events;
    // Two combo reports and one simple tap make three. The assertion stops the test on any other
    // count, so back() is not called on an empty list.
    ASSERT_EQ(events.size(), 3u);
    // A cast to a reference throws if the last event is of another type, so the test fails there
    // and does not read a wrong object.
    const auto& last = dynamic_cast<const VorekReactionEvent&>(*events.back());
    EXPECT_EQ(last.plotId, "");
    // The gesture text joins gesture and speed with an underscore. The object's speed is Fast, but
    // a simple tap reports None, as in the SimpleTap row.
    EXPECT_EQ(last.Gesture(), "Tap_None");
}

} // namespace
} // namespace ScriptedConditionsTesting
