// The predefined conditions: for every kind, a table of (components on the
// triggered object, record) to the verdict and its side effects (the combo mark on
// the request, the analytics report, the log), evaluated through the registry the
// condition runtime uses. Their editor nodes are in ScriptedConditionEditorNodesTest.cpp.

#include "Components/EnumNames.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionLogics.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionParams.h"
#include "Logic/ScriptedConditionLogicContainer.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Platform/Engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Vorek::Logic;
using Vorek::Metrics::Events::VorekReactionEvent;
using Vorek::Platform::Engine::LogLevel;
using Kind = ScriptedConditionLogicType;
using Speed = ReactionSpeedType;

constexpr std::uint64_t TriggeredId = 700;
constexpr std::uint64_t ContainerId = 900;

struct Gesture {
    GestureType type;
    Speed speed;
    bool operator==(const Gesture&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Gesture& gesture)
{
    return out << Vorek::Platform::Core::EnumName(gesture.type) << "/" << Vorek::Platform::Core::EnumName(gesture.speed);
}

// A triggered game object T, an event data container naming it, a request, and the
// registry of predefined conditions; the main script runs "Plot".
class ConditionWorld {
public:
    ConditionWorld()
    {
        conditions.Initialize();
        triggered.AddUnsavableId(TriggeredId);
        container.AddUnsavableId(ContainerId);
        container.AddTriggeredObjectId(TriggeredId);
        GameEntity& main = contexts.game->CreateEntity();
        main.isLogicMainScriptContainer(true);
        main.AddLogicScriptMode("Plot", "plot-wait", 0);
    }

    bool Evaluate(Kind kind, const ScriptedConditionNodeParams* params)
    {
        ScriptedConditionNode* logic = conditions.GetNodeLogic(kind);
        if (logic == nullptr) {
            ADD_FAILURE() << "no logic for kind " << static_cast<int>(kind);
            return false;
        }
        return logic->Execute(contexts, params, &container, request);
    }

    std::optional<Gesture> Mark() const
    {
        if (!request.hasVorekComboEvent()) return std::nullopt;
        return Gesture{request.vorekComboEvent().Type, request.vorekComboEvent().Speed};
    }

    // The gestures reported to analytics, each with the main script's id checked.
    std::vector<Gesture> Reports(const std::string& plotId = "Plot") const
    {
        std::vector<Gesture> reports;
        if (!contexts.calculations->hasMetricEvents()) return reports;
        for (const auto& event : *contexts.calculations->metricEvents().Events) {
            const auto* reaction = dynamic_cast<const VorekReactionEvent*>(event.get());
            if (reaction == nullptr) {
                ADD_FAILURE() << "an analytics event other than VorekReaction: " << event->GetName();
                continue;
            }
            EXPECT_EQ(reaction->plotId, plotId);
            reports.push_back({reaction->gestureType, reaction->speedType});
        }
        return reports;
    }

    std::vector<std::string> Logged(LogLevel level)
    {
        std::vector<std::string> texts;
        for (const auto& record : engine.log().records())
            if (record.level == level) texts.push_back(record.text);
        return texts;
    }

    Vorek::Platform::Engine::Engine engine{
        Vorek::Platform::Engine::EngineSettings{.persistentDataPath = "/nonexistent/vorek-scripted-condition-tests"}};
    Contexts contexts;
    ScriptedConditionLogicContainer conditions;
    GameEntity& triggered = contexts.game->CreateEntity();
    LogicConfigEntity& container = contexts.logicConfig->CreateEntity();
    LogicConfigEntity& request = contexts.logicConfig->CreateEntity();
};

// ---- What is on T (and around it) ---------------------------------------------------

using Given = std::function<void(ConditionWorld&)>;

Given On(std::function<void(GameEntity&)> change)
{
    return [change = std::move(change)](ConditionWorld& w) { change(w.triggered); };
}
Given Vorek() { return On([](GameEntity& t) { t.isVorekState(true); }); }
Given Tap(int count)
{
    return On([count](GameEntity& t) {
        t.AddTapped(0.2f);
        t.AddMultitapCount(count);
    });
}
Given TappedOnly() { return On([](GameEntity& t) { t.AddTapped(0.2f); }); }
Given Rub() { return On([](GameEntity& t) { t.AddRubEvent(4); }); }
Given Swipe(int count)
{
    return On([count](GameEntity& t) {
        t.AddSwipeEvent(SwipeDirection::Left);
        t.AddMultiswipeCount(count);
    });
}
Given SwipeOnly() { return On([](GameEntity& t) { t.AddSwipeEvent(SwipeDirection::Left); }); }
Given At(Speed speed) { return On([speed](GameEntity& t) { t.AddReactionEventSpeed(speed); }); }
Given Event(GameLogicEvent type)
{
    return On([type](GameEntity& t) {
        if (!t.hasGameLogicEvents())
            t.AddGameLogicEvents(std::make_shared<Vorek::Platform::Core::OrderedMap<GameLogicEvent, std::uint64_t>>());
        t.gameLogicEvents().Events->insert_or_assign(type, TriggeredId);
    });
}
Given Tagged(const std::string& tag) { return On([tag](GameEntity& t) { t.AddTag(tag); }); }
Given StringData(const std::string& data) { return On([data](GameEntity& t) { t.AddEventStringData(data); }); }
// The event names an object that does not exist.
Given NoTarget()
{
    return [](ConditionWorld& w) { w.container.ReplaceTriggeredObjectId(TriggeredId + 1); };
}
// Another game entity, made by `make`.
Given Other(std::function<void(GameEntity&)> make)
{
    return [make = std::move(make)](ConditionWorld& w) { make(w.contexts.game->CreateEntity()); };
}
Given Room(const std::string& value)
{
    return Other([value](GameEntity& e) { e.AddRoomState(value, RoomsType::White); });
}

// ---- Records ----------------------------------------------------------------------

template <class P>
std::shared_ptr<ScriptedConditionNodeParams> Rec(std::function<void(P&)> fill = {})
{
    auto params = std::make_shared<P>();
    if (fill) fill(*params);
    return params;
}

// A record of no kind's class.
class ForeignParams final : public ScriptedConditionNodeParams {};
std::shared_ptr<ScriptedConditionNodeParams> Foreign() { return std::make_shared<ForeignParams>(); }

std::shared_ptr<ScriptedConditionNodeParams> TapCombo(Speed speed, int count = 3, bool mark = true)
{
    return Rec<VorekTapComboConditionParams>([=](auto& p) {
        p.speed = speed;
        p.comboCount = count;
        p.markAsCombo = mark;
    });
}
std::shared_ptr<ScriptedConditionNodeParams> RubCombo(Speed speed, bool mark = true)
{
    return Rec<VorekRubComboConditionParams>([=](auto& p) {
        p.speed = speed;
        p.markAsCombo = mark;
    });
}
std::shared_ptr<ScriptedConditionNodeParams> SwipeCombo(Speed speed, bool custom = false, int count = 2, bool mark = true)
{
    return Rec<VorekSwipeComboConditionParams>([=](auto& p) {
        p.speed = speed;
        p.customCombo = custom;
        p.comboCount = count;
        p.markAsCombo = mark;
    });
}
std::shared_ptr<ScriptedConditionNodeParams> AnyWithSpeed(Speed speed, bool mark = true)
{
    return Rec<VorekAnyEventWithSpeedConditionParams>([=](auto& p) {
        p.speed = speed;
        p.markAsCombo = mark;
    });
}
std::shared_ptr<ScriptedConditionNodeParams> Graffiti(std::string tag, bool hasEventData = false, std::string eventData = {},
                                                      bool vorek = false)
{
    return Rec<IsGraffitiConditionParams>([=](auto& p) {
        p.tag = tag;
        p.hasEventData = hasEventData;
        p.eventData = eventData;
        p.isVorekGraffiti = vorek;
    });
}

// ---- The table ----------------------------------------------------------------------

struct ConditionCase {
    const char* name;
    Kind kind;
    std::vector<Given> setup;
    std::shared_ptr<ScriptedConditionNodeParams> params;
    bool result;
    std::optional<Gesture> mark = std::nullopt;
    std::vector<Gesture> reports = {};
    std::vector<std::string> infos = {};
};

std::ostream& operator<<(std::ostream& out, const ConditionCase& c) { return out << c.name; }

class ScriptedConditionTable : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ScriptedConditionTable, VerdictAndSideEffects)
{
    const ConditionCase& c = GetParam();
    ConditionWorld w;
    for (const Given& step : c.setup) step(w);

    EXPECT_EQ(w.Evaluate(c.kind, c.params.get()), c.result);
    EXPECT_EQ(w.Mark(), c.mark);
    EXPECT_EQ(w.Reports(), c.reports);
    EXPECT_EQ(w.Logged(LogLevel::Info), c.infos);
    EXPECT_EQ(w.Logged(LogLevel::Error), std::vector<std::string>{});
}

const Gesture TapSlow{GestureType::Tap, Speed::Slow};
const Gesture RubSlow{GestureType::Rub, Speed::Slow};
const Gesture SwipeSlow{GestureType::Swipe, Speed::Slow};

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

INSTANTIATE_TEST_SUITE_P(
    EventsAndState, ScriptedConditionTable,
    ::testing::Values(
        ConditionCase{"ScriptControledTagged", Kind::ScriptControledEvent,
                      {Event(GameLogicEvent::LogicScriptControledEvent), Tagged("door")},
                      Rec<ScriptControledEventConditionParams>([](auto& p) { p.EventId = "door"; }), true},
        ConditionCase{"ScriptControledOtherTag", Kind::ScriptControledEvent,
                      {Event(GameLogicEvent::LogicScriptControledEvent), Tagged("Door")},
                      Rec<ScriptControledEventConditionParams>([](auto& p) { p.EventId = "door"; }), false},
        ConditionCase{"ScriptControledWithoutEvent", Kind::ScriptControledEvent,
                      {Event(GameLogicEvent::TimerComplete), Tagged("door")},
                      Rec<ScriptControledEventConditionParams>([](auto& p) { p.EventId = "door"; }), false},
        ConditionCase{"IteratorAnswer", Kind::IteratorActionEvent,
                      {On([](GameEntity& t) { t.isLogicActionIterator(true); }), Tagged("complete")},
                      Rec<ActionsIteratorEventConditionParams>([](auto& p) { p.eventId = "complete"; }), true},
        ConditionCase{"IteratorOtherAnswer", Kind::IteratorActionEvent,
                      {On([](GameEntity& t) { t.isLogicActionIterator(true); }), Tagged("incomplete")},
                      Rec<ActionsIteratorEventConditionParams>([](auto& p) { p.eventId = "complete"; }), false},
        ConditionCase{"IteratorNotAnIterator", Kind::IteratorActionEvent, {Tagged("complete")},
                      Rec<ActionsIteratorEventConditionParams>([](auto& p) { p.eventId = "complete"; }), false},
        ConditionCase{"GraffitiDataNoneHolds", Kind::IsGraffiti, {Event(GameLogicEvent::CompleteGraffitiLogic)},
                      Graffiti("", true, "wall"), true},
        ConditionCase{"GraffitiDataEmptyHolds", Kind::IsGraffiti,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), StringData("")}, Graffiti("", true, "wall"), true},
        ConditionCase{"GraffitiDataEqual", Kind::IsGraffiti,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), StringData("wall")}, Graffiti("", true, "wall"), true},
        ConditionCase{"GraffitiDataOther", Kind::IsGraffiti,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), StringData("door")}, Graffiti("", true, "wall"),
                      false},
        ConditionCase{"GraffitiAnyTag", Kind::IsGraffiti, {Event(GameLogicEvent::CompleteGraffitiLogic)}, Graffiti(""),
                      true},
        ConditionCase{"GraffitiTagEqual", Kind::IsGraffiti, {Event(GameLogicEvent::CompleteGraffitiLogic), Tagged("ink")},
                      Graffiti("ink"), true},
        ConditionCase{"GraffitiTagOther", Kind::IsGraffiti, {Event(GameLogicEvent::CompleteGraffitiLogic), Tagged("paint")},
                      Graffiti("ink"), false},
        ConditionCase{"GraffitiTagMissing", Kind::IsGraffiti, {Event(GameLogicEvent::CompleteGraffitiLogic)},
                      Graffiti("ink"), false},
        ConditionCase{"GraffitiVoreksWithoutFlag", Kind::IsGraffiti, {Event(GameLogicEvent::CompleteGraffitiLogic)},
                      Graffiti("", false, "", true), false},
        ConditionCase{"GraffitiVoreks", Kind::IsGraffiti,
                      {Event(GameLogicEvent::CompleteGraffitiLogic), On([](GameEntity& t) { t.isVorekInscription(true); })},
                      Graffiti("", false, "", true), true},
        ConditionCase{"GraffitiWithoutEvent", Kind::IsGraffiti, {Tagged("ink")}, Graffiti("ink"), false},
        ConditionCase{"NotificationInRange", Kind::AfterNotificationGameStart,
                      {Event(GameLogicEvent::AfterNotificationGameStart),
                       On([](GameEntity& t) { t.AddNotificationEventResponseType(NotificationResponseType::InRange); })},
                      Rec<AfterNotificationGameStartConditionParams>([](auto& p) { p.inRange = true; }), true},
        ConditionCase{"NotificationOverdueAskedInRange", Kind::AfterNotificationGameStart,
                      {Event(GameLogicEvent::AfterNotificationGameStart),
                       On([](GameEntity& t) { t.AddNotificationEventResponseType(NotificationResponseType::Overdue); })},
                      Rec<AfterNotificationGameStartConditionParams>([](auto& p) { p.inRange = true; }), false},
        ConditionCase{"NotificationOverdue", Kind::AfterNotificationGameStart,
                      {Event(GameLogicEvent::AfterNotificationGameStart),
                       On([](GameEntity& t) { t.AddNotificationEventResponseType(NotificationResponseType::Overdue); })},
                      Rec<AfterNotificationGameStartConditionParams>(), true},
        ConditionCase{"NotificationEarlyNeverMatches", Kind::AfterNotificationGameStart,
                      {Event(GameLogicEvent::AfterNotificationGameStart),
                       On([](GameEntity& t) { t.AddNotificationEventResponseType(NotificationResponseType::Early); })},
                      Rec<AfterNotificationGameStartConditionParams>(), false},
        ConditionCase{"MainScriptComplete", Kind::MainScriptCompleteCondition,
                      {Event(GameLogicEvent::ScriptEnd), On([](GameEntity& t) { t.AddScriptGraphUserType(ScriptGraphUserType::Main); })},
                      Rec<MainScriptCompleteConditionParams>(), true},
        ConditionCase{"RootScriptComplete", Kind::MainScriptCompleteCondition,
                      {Event(GameLogicEvent::ScriptEnd), On([](GameEntity& t) { t.AddScriptGraphUserType(ScriptGraphUserType::Root); })},
                      Rec<MainScriptCompleteConditionParams>(), false},
        ConditionCase{"MainScriptCompleteWantsItsRecord", Kind::MainScriptCompleteCondition,
                      {Event(GameLogicEvent::ScriptEnd), On([](GameEntity& t) { t.AddScriptGraphUserType(ScriptGraphUserType::Main); })},
                      nullptr, false},
        ConditionCase{"GroupEqualWithoutEvent", Kind::IsGroupCondition, {On([](GameEntity& t) { t.AddGroupId("g1"); })},
                      Rec<IsGroupConditionParams>([](auto& p) { p.groupId = "g1"; }), true},
        ConditionCase{"GroupOther", Kind::IsGroupCondition, {On([](GameEntity& t) { t.AddGroupId("g2"); })},
                      Rec<IsGroupConditionParams>([](auto& p) { p.groupId = "g1"; }), false},
        ConditionCase{"EndMessageEqual", Kind::HasEndMessageCondition,
                      {On([](GameEntity& t) { t.AddEndMessageData("bye"); })},
                      Rec<HasEndMessageConditionParams>([](auto& p) { p.message = "bye"; }), true},
        ConditionCase{"EndMessageEmptyNeverMatches", Kind::HasEndMessageCondition,
                      {On([](GameEntity& t) { t.AddEndMessageData(""); })}, Rec<HasEndMessageConditionParams>(), false},
        ConditionCase{"EndMessageOther", Kind::HasEndMessageCondition,
                      {On([](GameEntity& t) { t.AddEndMessageData("hello"); })},
                      Rec<HasEndMessageConditionParams>([](auto& p) { p.message = "bye"; }), false},
        ConditionCase{"ToxicWithoutGoodPoints", Kind::IsToxicGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic),
                       On([](GameEntity& t) { t.AddToxicGraffiti(0, 0, 0, 0, 0, false); })},
                      Rec<IsToxicGraffitiConditionParams>([](auto& p) { p.completedAsToxic = true; }), true},
        ConditionCase{"ToxicWithGoodPointsAskedToxic", Kind::IsToxicGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic),
                       On([](GameEntity& t) { t.AddToxicGraffiti(0, 0, 0, 0, 0, true); })},
                      Rec<IsToxicGraffitiConditionParams>([](auto& p) { p.completedAsToxic = true; }), false},
        ConditionCase{"ToxicWithGoodPoints", Kind::IsToxicGraffitiCondition,
                      {Event(GameLogicEvent::CompleteGraffitiLogic),
                       On([](GameEntity& t) { t.AddToxicGraffiti(0, 0, 0, 0, 0, true); })},
                      Rec<IsToxicGraffitiConditionParams>(), true},
        ConditionCase{"ToxicNotToxic", Kind::IsToxicGraffitiCondition, {Event(GameLogicEvent::CompleteGraffitiLogic)},
                      Rec<IsToxicGraffitiConditionParams>(), false},
        ConditionCase{"VideoNoTarget", Kind::IsVideoCompleteCondition, {NoTarget()}, Rec<IsVideoCompleteConditionParams>(),
                      false, std::nullopt, {}, {"Vid compl 1"}},
        ConditionCase{"VideoNoEvent", Kind::IsVideoCompleteCondition, {}, Rec<IsVideoCompleteConditionParams>(), false,
                      std::nullopt, {}, {"Vid compl 2"}},
        ConditionCase{"VideoNoRecord", Kind::IsVideoCompleteCondition, {Event(GameLogicEvent::VideoComplete)}, Foreign(),
                      false, std::nullopt, {}, {"Vid compl 3"}},
        ConditionCase{"VideoAny", Kind::IsVideoCompleteCondition, {Event(GameLogicEvent::VideoComplete)},
                      Rec<IsVideoCompleteConditionParams>(), true, std::nullopt, {}, {"Vid compl 4"}},
        ConditionCase{"VideoTagged", Kind::IsVideoCompleteCondition, {Event(GameLogicEvent::VideoComplete), Tagged("intro")},
                      Rec<IsVideoCompleteConditionParams>([](auto& p) { p.tag = "intro"; }), true, std::nullopt, {},
                      {"Vid compl 5"}},
        ConditionCase{"VideoOtherTag", Kind::IsVideoCompleteCondition, {Event(GameLogicEvent::VideoComplete), Tagged("outro")},
                      Rec<IsVideoCompleteConditionParams>([](auto& p) { p.tag = "intro"; }), false, std::nullopt, {},
                      {"Vid compl 6"}},
        ConditionCase{"UnpauseFromDiary", Kind::IsUnpauseGameCondition,
                      {Event(GameLogicEvent::UnpauseGame), On([](GameEntity& t) { t.isDiaryStartGame(true); })},
                      Rec<IsUnpauseGameConditionParams>([](auto& p) { p.isDiary = true; }), true, std::nullopt, {},
                      {"Is unpause condition"}},
        ConditionCase{"UnpauseNotFromDiary", Kind::IsUnpauseGameCondition, {Event(GameLogicEvent::UnpauseGame)},
                      Rec<IsUnpauseGameConditionParams>(), true, std::nullopt, {}, {"Is unpause condition"}},
        ConditionCase{"UnpauseDiaryMismatch", Kind::IsUnpauseGameCondition, {Event(GameLogicEvent::UnpauseGame)},
                      Rec<IsUnpauseGameConditionParams>([](auto& p) { p.isDiary = true; }), false},
        ConditionCase{"RateUsGood", Kind::IsRateUsEventCondition,
                      {Event(GameLogicEvent::RateUsEvent), On([](GameEntity& t) { t.AddRateUsUserGrade(RateUsAnswerType::Good, 5); })},
                      Rec<IsRateUsEventConditionParams>(), true},
        ConditionCase{"RateUsBadAskedGood", Kind::IsRateUsEventCondition,
                      {Event(GameLogicEvent::RateUsEvent), On([](GameEntity& t) { t.AddRateUsUserGrade(RateUsAnswerType::Bad, 1); })},
                      Rec<IsRateUsEventConditionParams>(), false},
        ConditionCase{"RateUsWithoutGrade", Kind::IsRateUsEventCondition, {Event(GameLogicEvent::RateUsEvent)},
                      Rec<IsRateUsEventConditionParams>(), false},
        // The room condition reads the current room only: no triggered object needed.
        ConditionCase{"RoomCurrent", Kind::IsRoomCondition, {NoTarget(), Room("kitchen")},
                      Rec<IsRoomConditionParams>([](auto& p) { p.roomName = "kitchen"; }), true},
        ConditionCase{"RoomOther", Kind::IsRoomCondition, {Room("hall")},
                      Rec<IsRoomConditionParams>([](auto& p) { p.roomName = "kitchen"; }), false},
        ConditionCase{"RoomEmptyName", Kind::IsRoomCondition, {Room("")}, Rec<IsRoomConditionParams>(), true},
        ConditionCase{"RoomEmptyNameOnARoom", Kind::IsRoomCondition, {Room("hall")}, Rec<IsRoomConditionParams>(), false},
        ConditionCase{"RoomWithoutRoomState", Kind::IsRoomCondition, {}, Rec<IsRoomConditionParams>(), false},
        ConditionCase{"RoomForeignRecord", Kind::IsRoomCondition, {Room("")}, Foreign(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The last text inscription on screen: the group of the kind without OutscreenGraffiti
// holds fewer than two, the completing one included when it is on screen.
Given SceneText(bool outscreen = false)
{
    return Other([outscreen](GameEntity& e) {
        e.isGraffitiText(true);
        if (outscreen) e.AddOutscreenGraffiti(OutscreenGraffitiValueType::Love, 0);
    });
}
Given HudText() { return Other([](GameEntity& e) { e.isUIText(true); }); }
Given Completing(bool hud, bool outscreen = false)
{
    return On([hud, outscreen](GameEntity& t) {
        if (hud) t.isUIText(true);
        else t.isGraffitiText(true);
        if (outscreen) t.AddOutscreenGraffiti(OutscreenGraffitiValueType::Shark, 1);
    });
}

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

TEST(ScriptedConditionsTest, TheRegistryHoldsOneLogicPerKindFiledUnderItsOwnType)
{
    ScriptedConditionLogicContainer conditions;
    conditions.Initialize();
    for (const Kind kind : AllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ScriptedConditionNode* logic = conditions.GetNodeLogic(kind);
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->TypeType(), kind);
    }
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
        ConditionWorld w;
        for (const Given& step : {Vorek(), Tap(3), Rub(), At(Speed::Slow), Event(GameLogicEvent::ScriptEnd)}) step(w);
        NoTarget()(w);
        ScriptedConditionNode* logic = w.conditions.GetNodeLogic(kind);
        ASSERT_NE(logic, nullptr);
        EXPECT_FALSE(logic->Execute(w.contexts, Foreign().get(), &w.container, w.request));
        EXPECT_FALSE(logic->Execute(w.contexts, Foreign().get(), nullptr, w.request));
        EXPECT_FALSE(w.request.hasVorekComboEvent());
        EXPECT_EQ(w.Reports(), std::vector<Gesture>{});
    }
}

// Two combo conditions of one graph that both hold for the same request: the second
// mark replaces the first instead of failing the evaluation.
TEST(ScriptedConditionsTest, ASecondComboMarkOnOneRequestReplacesTheFirst)
{
    ConditionWorld w;
    for (const Given& step : {Vorek(), Rub(), Swipe(1), At(Speed::Slow)}) step(w);
    const auto rub = RubCombo(Speed::Slow);
    const auto any = AnyWithSpeed(Speed::Slow);

    EXPECT_TRUE(w.Evaluate(Kind::VorekRubCombo, rub.get()));
    EXPECT_EQ(w.Mark(), RubSlow);
    EXPECT_TRUE(w.Evaluate(Kind::VorekAnyEventWithSpeed, any.get()));
    EXPECT_EQ(w.Mark(), SwipeSlow);
    EXPECT_EQ(w.Reports(), (std::vector<Gesture>{RubSlow, SwipeSlow}));
}

// Reported at every true evaluation, with the main script's id, or "" without one.
TEST(ScriptedConditionsTest, EveryTrueGestureEvaluationIsReportedWithTheCurrentMainScript)
{
    ConditionWorld w;
    for (const Given& step : {Vorek(), Tap(3), At(Speed::Fast)}) step(w);
    const auto combo = TapCombo(Speed::Fast);
    EXPECT_TRUE(w.Evaluate(Kind::VorekCombo, combo.get()));
    EXPECT_TRUE(w.Evaluate(Kind::VorekCombo, combo.get()));
    EXPECT_EQ(w.Reports("Plot").size(), 2u);

    w.contexts.game->logicMainScriptContainerEntity()->RemoveLogicScriptMode();
    EXPECT_TRUE(w.Evaluate(Kind::VorekSimpleTap, nullptr));
    const auto& events = *w.contexts.calculations->metricEvents().Events;
    ASSERT_EQ(events.size(), 3u);
    const auto& last = dynamic_cast<const VorekReactionEvent&>(*events.back());
    EXPECT_EQ(last.plotId, "");
    EXPECT_EQ(last.Gesture(), "Tap_None");
}

} // namespace
