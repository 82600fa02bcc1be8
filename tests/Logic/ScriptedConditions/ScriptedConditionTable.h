/*
 * Supplies the world, the building blocks and the case type for evaluating one predefined
 * condition at a time. The Given steps of a case change a ConditionWorld, Rec and the helpers on
 * it make the record, and Evaluate runs the logic of the kind on both. Mark, Reports and Logged
 * then read the side effects back from the request, the metrics and the log. The triggered object
 * and the container are joined by id alone, so a step can break that link without removing either.
 */
#pragma once

// The table of the predefined conditions: for a kind, the components on the triggered
// object and the record, to the verdict and its side effects. Its test is defined in
// ScriptedConditionsTest.cpp, with the cases of the gestures, the last inscriptions,
// the answers, room triggers, pulls and script ends; those of the other events and the
// game's state are in ScriptedConditionEventsTest.cpp.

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

namespace ScriptedConditionsTesting {

using namespace Vorek::Logic;
using Vorek::Metrics::Events::VorekReactionEvent;
using Vorek::Platform::Engine::LogLevel;
using Kind = ScriptedConditionLogicType;
using Speed = ReactionSpeedType;

inline constexpr std::uint64_t TriggeredId = 700;
// Must differ from TriggeredId and from TriggeredId + 1, which NoTarget uses as an id that nothing
// has: 900 against 700 and 701.
inline constexpr std::uint64_t ContainerId = 900;

// Equality covers type and speed together, which lets optionals and lists of gestures be compared
// as a whole.
struct Gesture {
    GestureType type;
    Speed speed;
    bool operator==(const Gesture&) const = default;
};

// Must stay in Gesture's namespace, where GoogleTest finds it by argument lookup; without it a
// failed comparison would print raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Gesture& gesture)
{
    return out << Vorek::Platform::Core::EnumName(gesture.type) << "/" << Vorek::Platform::Core::EnumName(gesture.speed);
}

// A triggered game object T, an event data container naming it, a request, and the
// registry of predefined conditions; the main script runs "Plot".
class ConditionWorld {
public:
    ConditionWorld()
    {
        // The registry has to be filled before Evaluate asks it for a logic.
        conditions.Initialize();
        triggered.AddUnsavableId(TriggeredId);
        container.AddUnsavableId(ContainerId);
        container.AddTriggeredObjectId(TriggeredId);
        // Reports expects this script's id, "Plot", as the plot id by default, so the two have to
        // change together.
        GameEntity& main = contexts.game->CreateEntity();
        main.isLogicMainScriptContainer(true);
        main.AddLogicScriptMode("Plot", "plot-wait", 0);
    }

    // A kind without a logic adds a failure as well as returning false, so a case that expects
    // false cannot pass by accident. Calls on one world share the request and the contexts, so
    // marks and reports of an earlier call remain.
    bool Evaluate(Kind kind, const ScriptedConditionNodeParams* params)
    {
        ScriptedConditionNode* logic = conditions.GetNodeLogic(kind);
        if (logic == nullptr) {
            ADD_FAILURE() << "no logic for kind " << static_cast<int>(kind);
            return false;
        }
        return logic->Execute(contexts, params, &container, request);
    }

    // An empty result means that the request was not marked, which is not the same as a mark with
    // some default gesture.
    std::optional<Gesture> Mark() const
    {
        if (!request.hasVorekComboEvent()) return std::nullopt;
        return Gesture{request.vorekComboEvent().Type, request.vorekComboEvent().Speed};
    }

    // The gestures reported to analytics, each with the main script's id checked.
    std::vector<Gesture> Reports(const std::string& plotId = "Plot") const
    {
        // Without metrics the list is empty and nothing fails. An event of another class fails the
        // test but does not end the loop, so the remaining reports are still listed.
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

    // Members are built from top to bottom and destroyed in reverse. The engine comes first and
    // goes last, and `contexts` must stay above the three references, whose initialisers create
    // entities in it.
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

// The change is stored, not run: a case is written before its ConditionWorld exists, and the step
// acts on T once it is called with that world.
inline Given On(std::function<void(GameEntity&)> change)
{
    return [change = std::move(change)](ConditionWorld& w) { change(w.triggered); };
}
inline Given Vorek() { return On([](GameEntity& t) { t.isVorekState(true); }); }
// The tap and its count are separate components, so TappedOnly can give a tap whose count is
// missing. Swipe and SwipeOnly are split in the same way.
inline Given Tap(int count)
{
    return On([count](GameEntity& t) {
        t.AddTapped(0.2f);
        t.AddMultitapCount(count);
    });
}
inline Given TappedOnly() { return On([](GameEntity& t) { t.AddTapped(0.2f); }); }
inline Given Rub() { return On([](GameEntity& t) { t.AddRubEvent(4); }); }
inline Given Swipe(int count)
{
    return On([count](GameEntity& t) {
        t.AddSwipeEvent(SwipeDirection::Left);
        t.AddMultiswipeCount(count);
    });
}
inline Given SwipeOnly() { return On([](GameEntity& t) { t.AddSwipeEvent(SwipeDirection::Left); }); }
inline Given At(Speed speed) { return On([speed](GameEntity& t) { t.AddReactionEventSpeed(speed); }); }
inline Given Event(GameLogicEvent type)
{
    // The map is made by the first event and reused by later ones: two steps with different types
    // leave two entries, the same type twice leaves one.
    return On([type](GameEntity& t) {
        if (!t.hasGameLogicEvents())
            t.AddGameLogicEvents(std::make_shared<Vorek::Platform::Core::OrderedMap<GameLogicEvent, std::uint64_t>>());
        t.gameLogicEvents().Events->insert_or_assign(type, TriggeredId);
    });
}
inline Given Tagged(const std::string& tag) { return On([tag](GameEntity& t) { t.AddTag(tag); }); }
inline Given StringData(const std::string& data) { return On([data](GameEntity& t) { t.AddEventStringData(data); }); }
// The event names an object that does not exist.
inline Given NoTarget()
{
    // T stays in the world with its components; the container merely names 701, which no entity
    // here has.
    return [](ConditionWorld& w) { w.container.ReplaceTriggeredObjectId(TriggeredId + 1); };
}
// Another game entity, made by `make`.
inline Given Other(std::function<void(GameEntity&)> make)
{
    return [make = std::move(make)](ConditionWorld& w) { make(w.contexts.game->CreateEntity()); };
}
// The room state goes on an entity of its own, not on T.
inline Given Room(const std::string& value)
{
    return Other([value](GameEntity& e) { e.AddRoomState(value, RoomsType::White); });
}

// ---- Records ----------------------------------------------------------------------

template <class P>
inline std::shared_ptr<ScriptedConditionNodeParams> Rec(std::function<void(P&)> fill = {})
{
    // Without a fill function the record keeps the defaults of its class. The check is needed
    // because calling an empty std::function throws.
    auto params = std::make_shared<P>();
    if (fill) fill(*params);
    return params;
}

// A record of no kind's class.
class ForeignParams final : public ScriptedConditionNodeParams {};
// Not null, but of a class that no kind asks for, so a mismatch can be told apart from a missing
// record.
inline std::shared_ptr<ScriptedConditionNodeParams> Foreign() { return std::make_shared<ForeignParams>(); }

inline std::shared_ptr<ScriptedConditionNodeParams> TapCombo(Speed speed, int count = 3, bool mark = true)
{
    return Rec<VorekTapComboConditionParams>([=](auto& p) {
        p.speed = speed;
        p.comboCount = count;
        p.markAsCombo = mark;
    });
}
inline std::shared_ptr<ScriptedConditionNodeParams> RubCombo(Speed speed, bool mark = true)
{
    return Rec<VorekRubComboConditionParams>([=](auto& p) {
        p.speed = speed;
        p.markAsCombo = mark;
    });
}
// The count is stored whether or not `custom` is set, so a case can give a count with the flag
// off.
inline std::shared_ptr<ScriptedConditionNodeParams> SwipeCombo(Speed speed, bool custom = false, int count = 2, bool mark = true)
{
    return Rec<VorekSwipeComboConditionParams>([=](auto& p) {
        p.speed = speed;
        p.customCombo = custom;
        p.comboCount = count;
        p.markAsCombo = mark;
    });
}
inline std::shared_ptr<ScriptedConditionNodeParams> AnyWithSpeed(Speed speed, bool mark = true)
{
    return Rec<VorekAnyEventWithSpeedConditionParams>([=](auto& p) {
        p.speed = speed;
        p.markAsCombo = mark;
    });
}
// Flag and text are independent: eventData is stored even when hasEventData is false, so a case
// can set one against the other.
inline std::shared_ptr<ScriptedConditionNodeParams> Graffiti(std::string tag, bool hasEventData = false, std::string eventData = {},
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
    // A case that stops after `result` stands for no mark, no reports and no info lines; expected
    // side effects have to be written out.
    const char* name;
    Kind kind;
    std::vector<Given> setup;
    // Copies of a case point to one record, so a test must not change it.
    std::shared_ptr<ScriptedConditionNodeParams> params;
    bool result;
    std::optional<Gesture> mark = std::nullopt;
    std::vector<Gesture> reports = {};
    std::vector<std::string> infos = {};
};

inline std::ostream& operator<<(std::ostream& out, const ConditionCase& c) { return out << c.name; }

// Declared in the header so that several sources can add cases to the same suite.
class ScriptedConditionTable : public ::testing::TestWithParam<ConditionCase> {};


inline const Gesture TapSlow{GestureType::Tap, Speed::Slow};
inline const Gesture RubSlow{GestureType::Rub, Speed::Slow};
inline const Gesture SwipeSlow{GestureType::Swipe, Speed::Slow};

} // namespace ScriptedConditionsTesting
