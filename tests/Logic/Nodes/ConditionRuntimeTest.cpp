/*
 * Tests how a reaction's condition nodes are evaluated, from parameter nodes through compares and
 * operators to the verdict on a request. ConditionWorld holds what one evaluation needs: the node
 * entities, a triggered game object, the table of parameters the event offers, and the request.
 * Nodes name their inputs by CommonId and leave their outcome in LogicBoolResult, so inputs must
 * run before their readers; Evaluate goes from the highest hierarchy level down to 0. A root node
 * at level 0 writes the verdict to the request. Tables of cases run in a new world each.
 */
#include "Components/EnumNames.h"
#include "Configs/Configs.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/ConditionNodesLogicContainer.h"
#include "Logic/LogicParamsGetter.h"
#include "Logic/Nodes/CompareLogics.h"
#include "Logic/Nodes/ConditionNodeLogics.h"
#include "Logic/ScriptedConditionLogicContainer.h"
#include "Logic/ScriptedConditionNodeParams.h"
#include "LogicConfig/LogicConfigComponentsLookup.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Vorek::Logic::ConditionNodesLogicContainer;
using Vorek::Logic::LogicParamsGetter;
using Vorek::Platform::Engine::LogLevel;
using Type = ReactionConditionNodeType;

// Stands for the three compare flags of a node; None leaves all three unset.
enum class Comparer { None, Int, Float, String };

const char* ComparerName(Comparer comparer)
{
    switch (comparer) {
    case Comparer::Int: return "Int";
    case Comparer::Float: return "Float";
    case Comparer::String: return "String";
    case Comparer::None: break;
    }
    return "None";
}

// One reaction's condition nodes built by hand, an event data container over a
// triggered game object, and a request; evaluated deepest level first as the
// reaction selection does.
class ConditionWorld {
public:
    ConditionWorld()
    {
        // Initialize fills the registry, which has to happen before Evaluate asks it for a node's
        // logic.
        logics.Initialize();
        triggered = &GameObject();
        container.AddUnsavableId(900);
        // The container names the triggered object by id, so that object has to exist first. A
        // test can later break this link by replacing the id.
        container.AddTriggeredObjectId(triggered->unsavableId().Value);
        // The table is handed over as a shared pointer while still empty; Offer adds to it
        // afterwards and the container sees the entries.
        container.AddEventDataContainer(lookups);
        request.AddCheckReactionConditionRequest(reactionId);
        // The same 900 as the container's own id ties the request to its event data.
        request.AddEventDataContainerId(900);
    }

    // --- nodes ---------------------------------------------------------------
    LogicConfigEntity& Node(Type type, int level)
    {
        LogicConfigEntity& node = contexts.logicConfig->CreateEntity();
        node.AddBindToReaction(reactionId);
        // Compares and operators refer to their inputs by this id, so it must be unique within the
        // world.
        node.AddCommonId(nextCommonId++);
        node.isLogicReactionNode(true);
        node.AddReactionConditionNodeType(type);
        node.AddHierarchyLevel(level);
        return node;
    }
    // By default constants and parameters sit at level 3, compares at 2, operators at 1 and the
    // root at 0, so that inputs come first in Evaluate.
    LogicConfigEntity& IntConst(int value, int level = 3)
    {
        LogicConfigEntity& node = Node(Type::DefinedParam, level);
        node.AddIntValue(value);
        return node;
    }
    LogicConfigEntity& FloatConst(float value, int level = 3)
    {
        LogicConfigEntity& node = Node(Type::DefinedParam, level);
        node.AddFloatValue(value);
        return node;
    }
    LogicConfigEntity& StringConst(const std::string& value, int level = 3)
    {
        LogicConfigEntity& node = Node(Type::DefinedParam, level);
        node.AddStringValue(value);
        return node;
    }
    LogicConfigEntity& GameParam(int componentIndex, int level = 3)
    {
        LogicConfigEntity& node = Node(Type::GameParamGetter, level);
        // The node stores no value, just the component index and field 0; the value is fetched
        // through the event's table during evaluation.
        node.AddComparedParamIndex(componentIndex, 0);
        return node;
    }
    LogicConfigEntity& Compare(Type type, Comparer comparer, const LogicConfigEntity& p1, const LogicConfigEntity& p2,
                               int level = 2)
    {
        LogicConfigEntity& node = Node(type, level);
        // The CommonIds are read here, so both inputs must be built before the compare.
        node.AddComparedParams(p1.commonId().Value, p2.commonId().Value);
        node.isIntCompare(comparer == Comparer::Int);
        node.isFloatCompare(comparer == Comparer::Float);
        node.isStringCompare(comparer == Comparer::String);
        return node;
    }
    LogicConfigEntity& Operator(Type type, const LogicConfigEntity& a, const LogicConfigEntity& b, int level = 1)
    {
        LogicConfigEntity& node = Node(type, level);
        // Operators name their inputs with the same component as compares, but what they read from
        // them is the boolean result rather than a parameter value.
        node.AddComparedParams(a.commonId().Value, b.commonId().Value);
        return node;
    }
    LogicConfigEntity& OneInput(Type type, const LogicConfigEntity& input, int level)
    {
        LogicConfigEntity& node = Node(type, level);
        // Single inputs go into LogicOperatorNodeId, which Not and the CanExecuteActions root both
        // read.
        node.AddLogicOperatorNodeId(input.commonId().Value);
        return node;
    }
    LogicConfigEntity& Root(const LogicConfigEntity& input) { return OneInput(Type::CanExecuteActions, input, 0); }
    LogicConfigEntity& HasParam(int componentIndex, int level = 2)
    {
        LogicConfigEntity& node = Node(Type::HasParamCompare, level);
        node.AddComparedParamIndex(componentIndex, 0);
        return node;
    }
    // A compare of two int constants: true or false as asked.
    LogicConfigEntity& Fixed(bool value, int level = 2)
    {
        // Fixed(true) compares 1 with 1 and Fixed(false) compares 1 with 2. The constants go one
        // level deeper, so that they precede the compare wherever it is placed.
        return Compare(Type::EqualCompare, Comparer::Int, IntConst(1, level + 1), IntConst(value ? 1 : 2, level + 1),
                       level);
    }

    // --- the event -----------------------------------------------------------
    GameEntity& GameObject()
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddUnsavableId(nextGameId++);
        return entity;
    }
    // The event offers `holder`'s component `componentIndex` through a lookup entity.
    GameEntity& Offer(const GameEntity& holder, int componentIndex)
    {
        // A read takes two steps: the event's table maps the component index to the lookup
        // entity's id, and the lookup names the holder whose component is read. Breaking either
        // step is a failure tested below.
        GameEntity& lookup = GameObject();
        lookup.AddEventReactionLoockup(triggered->unsavableId().Value, holder.unsavableId().Value, componentIndex);
        lookups->insert_or_assign(componentIndex, lookup.unsavableId().Value);
        return lookup;
    }

    // --- evaluation ----------------------------------------------------------
    void Evaluate()
    {
        const auto& bound = ContextsExtensions::GetEntitiesWithBindToReaction(*contexts.logicConfig, reactionId);
        // The nodes are copied because the collection found by reaction is const here and cannot
        // be sorted in place.
        std::vector<LogicConfigEntity*> nodes(bound.begin(), bound.end());
        // Deepest level first: a tree with levels 3, 3, 2, 0 runs both parameters, then the
        // compare, then the root. Nodes on one level keep the order of the collection.
        std::stable_sort(nodes.begin(), nodes.end(), [](const LogicConfigEntity* a, const LogicConfigEntity* b) {
            return a->hierarchyLevel().Value > b->hierarchyLevel().Value;
        });
        for (LogicConfigEntity* node : nodes) {
            auto* logic = logics.GetNodeLogic(node->reactionConditionNodeType().Value);
            // An unknown kind ends this function at once, as the next line would call through
            // null. The test that called Evaluate goes on.
            ASSERT_NE(logic, nullptr) << node->ToString();
            // The null return is checked for each node run here; outcomes are passed on through
            // components instead.
            EXPECT_EQ(logic->Execute(contexts, *node, &container, request), nullptr);
        }
    }

    std::vector<std::string> Logged(LogLevel level)
    {
        std::vector<std::string> texts;
        // Reads the records of this world's own engine in the order they are kept, so the tests
        // can compare complete lists.
        for (const auto& record : engine.log().records())
            if (record.level == level) texts.push_back(record.text);
        return texts;
    }
    std::vector<std::string> Errors() { return Logged(LogLevel::Error); }
    std::vector<std::string> Infos() { return Logged(LogLevel::Info); }

    // Declared first, so the log exists before the contexts are built and outlives them.
    Vorek::Platform::Engine::Engine engine{
        Vorek::Platform::Engine::EngineSettings{.persistentDataPath = "/nonexistent/vorek-condition-runtime-tests"}};
    Contexts contexts;
    // The 7 is the system hash, which the registry test finds again in the CanExecuteActions
    // logic.
    ConditionNodesLogicContainer logics{7};
    const std::uint64_t reactionId = 1;
    // CommonIds count up from 100 and game ids from 500. The ids used for missing targets, such as
    // 4242, 8888 and 9999, are far from both ranges.
    std::uint64_t nextCommonId = 100;
    std::uint64_t nextGameId = 500;
    GameEntity* triggered = nullptr;
    std::shared_ptr<Vorek::Platform::Core::OrderedMap<int, std::uint64_t>> lookups =
        std::make_shared<Vorek::Platform::Core::OrderedMap<int, std::uint64_t>>();
    // This and the request are references into contexts, which therefore has to be declared before
    // them.
    LogicConfigEntity& container = contexts.logicConfig->CreateEntity();
    LogicConfigEntity& request = contexts.logicConfig->CreateEntity();
};

// --- parameters -------------------------------------------------------------------

using ParamMaker = std::function<LogicConfigEntity&(ConditionWorld&)>;

ParamMaker Int(int v)
{
    // A maker rather than a node, because the case tables are written before any world exists;
    // each run calls it with its own world.
    return [v](ConditionWorld& w) -> LogicConfigEntity& { return w.IntConst(v); };
}
ParamMaker Float(float v)
{
    return [v](ConditionWorld& w) -> LogicConfigEntity& { return w.FloatConst(v); };
}
ParamMaker Text(std::string v)
{
    return [v](ConditionWorld& w) -> LogicConfigEntity& { return w.StringConst(v); };
}
// A parameter read from the triggered object's component, which `seed` adds.
ParamMaker Game(int componentIndex, std::function<void(GameEntity&)> seed)
{
    // Index and seed are captured by value, since the maker is called after this function has
    // returned.
    return [componentIndex, seed](ConditionWorld& w) -> LogicConfigEntity& {
        seed(*w.triggered);
        w.Offer(*w.triggered, componentIndex);
        return w.GameParam(componentIndex);
    };
}
// A parameter whose component the event does not offer.
ParamMaker Missing(int componentIndex)
{
    return [componentIndex](ConditionWorld& w) -> LogicConfigEntity& { return w.GameParam(componentIndex); };
}

// One compare with its two operands, the expected outcome and the complete list of errors; an
// empty list means that none may be logged.
struct CompareCase {
    std::string name;
    Type type;
    Comparer comparer;
    ParamMaker p1;
    ParamMaker p2;
    bool expected;
    std::vector<std::string> errors;
};

// Evaluates one compare under a CanExecuteActions root in a world of its own.
void RunCompare(const CompareCase& c)
{
    SCOPED_TRACE(c.name);
    ConditionWorld w;
    LogicConfigEntity& p1 = c.p1(w);
    LogicConfigEntity& p2 = c.p2(w);
    LogicConfigEntity& compare = w.Compare(c.type, c.comparer, p1, p2);
    w.Root(compare);
    w.Evaluate();
    EXPECT_EQ(compare.LogicBoolResult(), c.expected);
    // The root passes the compare's result on unchanged, so request and compare must agree.
    EXPECT_EQ(w.request.isCanCreateReactionLogicCommand(), c.expected);
    EXPECT_EQ(w.Errors(), c.errors);
    // NotEqualCompare alone among the six logs its outcome as an info record, also when it could
    // not read its operands.
    if (c.type == Type::NotEqualCompare) {
        EXPECT_EQ(w.Infos(), std::vector<std::string>{c.expected ? "not: True" : "not: False"});
    } else {
        EXPECT_EQ(w.Infos(), std::vector<std::string>{});
    }
}

// --- the registry ---------------------------------------------------------------

TEST(ConditionRuntimeTest, TheRegistryServesTheSeventeenKindsFiveToTwentyOne)
{
    ConditionWorld w;
    // 0 to 30 goes past both ends of the served range, so kinds 0 to 4 and 22 to 30 must give
    // null.
    for (int value = 0; value <= 30; ++value) {
        const auto type = static_cast<Type>(value);
        const auto* logic = w.logics.GetNodeLogic(type);
        if (value >= 5 && value <= 21) {
            ASSERT_NE(logic, nullptr) << value;
            EXPECT_EQ(logic->NodeType(), type) << value;
        } else {
            EXPECT_EQ(logic, nullptr) << value;
        }
    }
    const auto* root = dynamic_cast<const Vorek::Logic::Nodes::CanExecuteActionsLogic*>(
        w.logics.GetNodeLogic(Type::CanExecuteActions));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->systemHash, 7);
}

TEST(ConditionRuntimeTest, TheRegistryAnswersNoLogicForAKindBelowZero)
{
    // A node read from a broken asset may carry any int: the registry must not read
    // outside its table for one.
    ConditionWorld w;
    // The values include the negative twins of served kinds, -5 and -21, and the smallest int,
    // whose negation would overflow.
    for (const int value : {-1, -5, -21, std::numeric_limits<int>::min()})
        EXPECT_EQ(w.logics.GetNodeLogic(static_cast<Type>(value)), nullptr) << value;
}

// --- the six compares -----------------------------------------------------------

TEST(ConditionRuntimeTest, EachCompareOverEachComparer)
{
    // The closest float above 1, about 1.00000012. A compare with a wider tolerance such as 0.0001
    // would call the two equal.
    const float aboveOne = std::nextafter(1.0f, 2.0f);
    // The smallest positive float. Its distance from 0 equals the tolerance itself, and the cases
    // expect it to count as different, so the tolerance is an exclusive bound.
    const float smallest = std::numeric_limits<float>::denorm_min();
    const std::vector<std::string> none;
    const std::vector<std::string> wrongLogic{"Wrong logic"};
    auto multitapCount = [](int n) {
        return Game(GameComponentsLookup::MultitapCount, [n](GameEntity& e) { e.AddMultitapCount(n); });
    };
    auto swipe = [](SwipeDirection d) {
        return Game(GameComponentsLookup::SwipeEvent, [d](GameEntity& e) { e.AddSwipeEvent(d); });
    };
    auto userType = [](ScriptGraphUserType u) {
        return Game(GameComponentsLookup::ScriptGraphUserType, [u](GameEntity& e) { e.AddScriptGraphUserType(u); });
    };
    auto speed = [](ReactionSpeedType s) {
        return Game(GameComponentsLookup::ReactionEventSpeed, [s](GameEntity& e) { e.AddReactionEventSpeed(s); });
    };
    auto pull = [](SwitchDirection s) {
        return Game(GameComponentsLookup::SwitchDirection, [s](GameEntity& e) { e.AddSwitchDirection(s); });
    };
    auto love = [](float v) { return Game(GameComponentsLookup::Love, [v](GameEntity& e) { e.AddLove(v); }); };
    auto tag = [](std::string v) { return Game(GameComponentsLookup::Tag, [v](GameEntity& e) { e.AddTag(v); }); };

    // The ordering compares include equal operands, as 2 > 2 and 2 >= 2 differ just there. For
    // texts the four ordering kinds give false plus an error even where the order would hold, as
    // in b > a. Without a flag the outcome is false with no error, even for 2 == 2.
    const std::vector<CompareCase> cases{
        // Ints.
        {"3 > 2", Type::LargerCompare, Comparer::Int, Int(3), Int(2), true, none},
        {"2 > 2", Type::LargerCompare, Comparer::Int, Int(2), Int(2), false, none},
        {"2 > 3", Type::LargerCompare, Comparer::Int, Int(2), Int(3), false, none},
        {"2 >= 2", Type::LargerOrEqualCompare, Comparer::Int, Int(2), Int(2), true, none},
        {"1 >= 2", Type::LargerOrEqualCompare, Comparer::Int, Int(1), Int(2), false, none},
        {"1 < 2", Type::LessCompare, Comparer::Int, Int(1), Int(2), true, none},
        {"2 < 2", Type::LessCompare, Comparer::Int, Int(2), Int(2), false, none},
        {"-3 <= -3", Type::LessOrEqualCompare, Comparer::Int, Int(-3), Int(-3), true, none},
        {"3 <= 2", Type::LessOrEqualCompare, Comparer::Int, Int(3), Int(2), false, none},
        {"5 == 5", Type::EqualCompare, Comparer::Int, Int(5), Int(5), true, none},
        {"5 == 6", Type::EqualCompare, Comparer::Int, Int(5), Int(6), false, none},
        {"5 != 6", Type::NotEqualCompare, Comparer::Int, Int(5), Int(6), true, none},
        {"5 != 5", Type::NotEqualCompare, Comparer::Int, Int(5), Int(5), false, none},
        {"MultitapCount 3 > 2", Type::LargerCompare, Comparer::Int, multitapCount(3), Int(2), true, none},
        {"2 < MultitapCount 3", Type::LessCompare, Comparer::Int, Int(2), multitapCount(3), true, none},
        // Enumeration values read as their ints under IntCompare.
        {"SwipeEvent Up == 3", Type::EqualCompare, Comparer::Int, swipe(SwipeDirection::Up), Int(3), true, none},
        {"SwipeEvent Up == 4", Type::EqualCompare, Comparer::Int, swipe(SwipeDirection::Up), Int(4), false, none},
        {"ScriptGraphUserType Main > 0", Type::LargerCompare, Comparer::Int, userType(ScriptGraphUserType::Main),
         Int(0), true, none},
        {"ReactionEventSpeed Fast != 2", Type::NotEqualCompare, Comparer::Int, speed(ReactionSpeedType::Fast), Int(2),
         false, none},
        {"SwitchDirection == its int", Type::EqualCompare, Comparer::Int, pull(static_cast<SwitchDirection>(1)),
         Int(1), true, none},
        // Floats: equal within the smallest positive float, so in effect exactly.
        {"0.5 == 0.5", Type::EqualCompare, Comparer::Float, Float(0.5f), Float(0.5f), true, none},
        {"1 == next above 1", Type::EqualCompare, Comparer::Float, Float(1.0f), Float(aboveOne), false, none},
        {"1 != next above 1", Type::NotEqualCompare, Comparer::Float, Float(1.0f), Float(aboveOne), true, none},
        {"0.5 != 0.5", Type::NotEqualCompare, Comparer::Float, Float(0.5f), Float(0.5f), false, none},
        {"denorm_min == 0", Type::EqualCompare, Comparer::Float, Float(smallest), Float(0.0f), false, none},
        {"denorm_min != 0", Type::NotEqualCompare, Comparer::Float, Float(smallest), Float(0.0f), true, none},
        {"1.5 > 1.25", Type::LargerCompare, Comparer::Float, Float(1.5f), Float(1.25f), true, none},
        {"next above 1 >= 1", Type::LargerOrEqualCompare, Comparer::Float, Float(aboveOne), Float(1.0f), true, none},
        {"1 < next above 1", Type::LessCompare, Comparer::Float, Float(1.0f), Float(aboveOne), true, none},
        {"0.5 <= 0.25", Type::LessOrEqualCompare, Comparer::Float, Float(0.5f), Float(0.25f), false, none},
        {"Love 0.5 == 0.5", Type::EqualCompare, Comparer::Float, love(0.5f), Float(0.5f), true, none},
        // Texts: ordinal and case-sensitive; the ordering compares refuse them.
        {"Tag == Tag", Type::EqualCompare, Comparer::String, Text("Tag"), Text("Tag"), true, none},
        {"Tag == tag", Type::EqualCompare, Comparer::String, Text("Tag"), Text("tag"), false, none},
        {"a != b", Type::NotEqualCompare, Comparer::String, Text("a"), Text("b"), true, none},
        {"a != a", Type::NotEqualCompare, Comparer::String, Text("a"), Text("a"), false, none},
        {"Tag door == door", Type::EqualCompare, Comparer::String, tag("door"), Text("door"), true, none},
        {"b > a", Type::LargerCompare, Comparer::String, Text("b"), Text("a"), false, wrongLogic},
        {"b >= a", Type::LargerOrEqualCompare, Comparer::String, Text("b"), Text("a"), false, wrongLogic},
        {"a < b", Type::LessCompare, Comparer::String, Text("a"), Text("b"), false, wrongLogic},
        {"a <= b", Type::LessOrEqualCompare, Comparer::String, Text("a"), Text("b"), false, wrongLogic},
        // No comparer flag: nothing.
        {"no flag >", Type::LargerCompare, Comparer::None, Int(3), Int(2), false, none},
        {"no flag >=", Type::LargerOrEqualCompare, Comparer::None, Int(2), Int(2), false, none},
        {"no flag <", Type::LessCompare, Comparer::None, Int(1), Int(2), false, none},
        {"no flag <=", Type::LessOrEqualCompare, Comparer::None, Int(2), Int(2), false, none},
        {"no flag ==", Type::EqualCompare, Comparer::None, Int(2), Int(2), false, none},
        {"no flag !=", Type::NotEqualCompare, Comparer::None, Int(1), Int(2), false, none},
    };
    for (const CompareCase& c : cases) RunCompare(c);
}

// A parameter the event does not offer leaves every compare false, silently.
TEST(ConditionRuntimeTest, AMissingParameterMakesEveryCompareFalse)
{
    const std::vector<Type> compares{Type::LargerCompare,      Type::LargerOrEqualCompare, Type::LessCompare,
                                     Type::LessOrEqualCompare, Type::EqualCompare,         Type::NotEqualCompare};
    struct Operand {
        Comparer comparer;
        ParamMaker constant;
        int missingComponent;
    };
    // The int and float constants are 0, the value a default-made number would have. If a missing
    // parameter were read as 0, the equal, larger-or-equal and less-or-equal compares would come
    // out true.
    const std::vector<Operand> operands{
        {Comparer::Int, Int(0), GameComponentsLookup::MultitapCount},
        {Comparer::Float, Float(0.0f), GameComponentsLookup::Love},
        {Comparer::String, Text(""), GameComponentsLookup::Tag},
    };
    for (const Type type : compares) {
        for (const Operand& operand : operands) {
            // An ordering compare of texts is refused before anything is read.
            const bool refused =
                operand.comparer == Comparer::String && type != Type::EqualCompare && type != Type::NotEqualCompare;
            const std::vector<std::string> errors =
                refused ? std::vector<std::string>{"Wrong logic"} : std::vector<std::string>{};
            const std::string name =
                std::string(Vorek::Platform::Core::EnumName(type)) + " " + ComparerName(operand.comparer);
            // The missing parameter is tried on each side in turn, which makes 6 kinds x 3
            // comparers x 2 sides = 36 runs.
            RunCompare({name + " first", type, operand.comparer, Missing(operand.missingComponent), operand.constant,
                        false, errors});
            RunCompare({name + " second", type, operand.comparer, operand.constant, Missing(operand.missingComponent),
                        false, errors});
        }
    }
}

// --- reading a parameter: the failures --------------------------------------------

TEST(ConditionRuntimeTest, AConstantWithoutParamValuesIsAWrongLookupIndex)
{
    ConditionWorld w;
    LogicConfigEntity& node = w.IntConst(1);
    LogicParamsGetter getter;
    // Stands for a value from an earlier read; the failed read has to clear it, or a caller would
    // go on with 5.
    std::any value = 5;
    // CommonId is carried but offers no values.
    getter.GetParam(LogicConfigComponentsLookup::CommonId, 0, node, &w.container, value, *w.contexts.game);
    EXPECT_FALSE(value.has_value());
    EXPECT_EQ(w.Errors(), std::vector<std::string>{"Wrong lookup index"});
}

// Each failed read leaves its compare false with one error, and nothing throws.
TEST(ConditionRuntimeTest, EachFailedReadIsLoggedAndLeavesTheCompareFalse)
{
    const int multitapCount = GameComponentsLookup::MultitapCount;
    // The expected error is returned by the setup because it can quote entities, which exist only
    // once the world is built.
    struct ReadCase {
        std::string name;
        // Makes the first parameter node; returns the error it must cause.
        std::function<std::string(ConditionWorld&, LogicConfigEntity*&)> setup;
    };
    const std::vector<ReadCase> cases{
        {"the lookup entity is gone",
         [&](ConditionWorld& w, LogicConfigEntity*& param) {
             // The event's table does name a lookup entity, but no game entity has the id 9999.
             w.lookups->insert_or_assign(multitapCount, 9999);
             param = &w.GameParam(multitapCount);
             return "InvalidParam on entity: " + param->ToString();
         }},
        {"the holder is gone",
         [&](ConditionWorld& w, LogicConfigEntity*& param) {
             GameEntity& lookup = w.Offer(*w.triggered, multitapCount);
             // Here the lookup entity is found and the second step fails: its holder id 8888
             // belongs to nobody.
             lookup.ReplaceEventReactionLoockup(w.triggered->unsavableId().Value, 8888, multitapCount);
             param = &w.GameParam(multitapCount);
             return "InvalidParam on entity: " + param->ToString();
         }},
        {"the holder lost the component",
         [&](ConditionWorld& w, LogicConfigEntity*& param) {
             // The component is offered without having been added to the triggered object, which
             // looks the same as a component lost since the event.
             w.Offer(*w.triggered, multitapCount);
             param = &w.GameParam(multitapCount);
             return "No component with index " + std::to_string(multitapCount) +
                    " on entity: " + w.triggered->ToString();
         }},
        {"the component offers no values",
         [&](ConditionWorld& w, LogicConfigEntity*& param) {
             GameEntity& state = w.GameObject();
             state.isVorekState(true);
             state.AddTrust(3);
             // The read gets as far as the component, which is present; it fails because
             // TrustComponent does not provide parameter values.
             w.Offer(state, GameComponentsLookup::Trust);
             param = &w.GameParam(GameComponentsLookup::Trust);
             return std::string("comparable component must be ILogicParamValue: TrustComponent");
         }},
        {"the node has neither the constant nor ComparedParamIndex",
         [&](ConditionWorld& w, LogicConfigEntity*& param) {
             // The node holds a float constant while an int one is looked for, so the read falls
             // back to ComparedParamIndex and finds none of that either.
             param = &w.FloatConst(3.0f); // read under IntCompare
             return "Parameter node has neither a constant nor ComparedParamIndex: " + param->ToString();
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionWorld w;
        LogicConfigEntity* param = nullptr;
        const std::string error = c.setup(w, param);
        // NotEqualCompare is the telling choice: an unread value treated as different from 0 would
        // make it true, so false shows that the failure was noticed.
        LogicConfigEntity& compare = w.Compare(Type::NotEqualCompare, Comparer::Int, *param, w.IntConst(0));
        w.Root(compare);
        EXPECT_NO_THROW(w.Evaluate());
        EXPECT_FALSE(compare.LogicBoolResult());
        EXPECT_FALSE(w.request.isCanCreateReactionLogicCommand());
        EXPECT_EQ(w.Errors(), std::vector<std::string>{error});
        EXPECT_EQ(w.Infos(), std::vector<std::string>{"not: False"});
    }
}

// The second parameter is read even when the first is absent.
TEST(ConditionRuntimeTest, GetParamsReadsBothParameters)
{
    ConditionWorld w;
    LogicConfigEntity& missing = w.GameParam(GameComponentsLookup::MultitapCount);
    LogicConfigEntity& constant = w.IntConst(4);
    LogicParamsGetter getter;
    // A leftover from an earlier pair, which the failed read of the first parameter must remove.
    getter.Param1 = 1;
    // The constant is looked for under IntValue. The missing node lacks it and falls back to the
    // event's table, where MultitapCount was not entered.
    EXPECT_FALSE(getter.GetParams(LogicConfigComponentsLookup::IntValue, 0, missing, constant, &w.container,
                                  *w.contexts.game));
    EXPECT_FALSE(getter.Param1.has_value());
    // The second value is there although the call returned false, so the return value speaks for
    // the pair and not for each parameter.
    EXPECT_EQ(getter.GetParam2<int>(), 4);
    // Asking for another type gives nullopt, not a conversion to 4.0.
    EXPECT_EQ(getter.GetParam2<float>(), std::nullopt);
}

// Values of another type than the comparer's break the compiled graph's promise:
// no result and one error naming the node, never an escaping bad_any_cast.
TEST(ConditionRuntimeTest, ValuesOfAnotherTypeThanTheComparerGiveNoResult)
{
    struct TypeCase {
        Comparer comparer;
        ParamMaker value;
        // The middle part of the expected error; the node's text is added once the node exists.
        const char* what;
    };
    const std::vector<TypeCase> cases{
        {Comparer::Int, Game(GameComponentsLookup::Love, [](GameEntity& e) { e.AddLove(1.0f); }),
         "IntCompare of values that are not ints"},
        {Comparer::Float,
         Game(GameComponentsLookup::MultitapCount, [](GameEntity& e) { e.AddMultitapCount(1); }),
         "FloatCompare of values that are not floats"},
        {Comparer::String, Game(GameComponentsLookup::SwipeEvent,
                                [](GameEntity& e) { e.AddSwipeEvent(SwipeDirection::Left); }),
         "StringCompare of values that are not texts"},
    };
    for (const TypeCase& c : cases) {
        for (const Type type : {Type::EqualCompare, Type::NotEqualCompare}) {
            SCOPED_TRACE(c.what);
            ConditionWorld w;
            LogicConfigEntity& value = c.value(w);
            // One node serves as both operands, so the values are surely equal: a true
            // EqualCompare would mean they were compared despite the wrong type.
            LogicConfigEntity& compare = w.Compare(type, c.comparer, value, value);
            const std::string expected = std::string("Malformed condition node (") + c.what + "): " + compare.ToString();
            EXPECT_NO_THROW(w.Evaluate());
            EXPECT_FALSE(compare.LogicBoolResult());
            EXPECT_EQ(w.Errors(), std::vector<std::string>{expected});
            if (type == Type::NotEqualCompare) {
                EXPECT_EQ(w.Infos(), std::vector<std::string>{"not: False"});
            }
        }
    }
}

TEST(ConditionRuntimeTest, EnumerationValuesReadAsTheirInts)
{
    using Vorek::Logic::EnumAnyToInt;
    EXPECT_EQ(EnumAnyToInt(std::any(SwipeDirection::Down)), 4);
    EXPECT_EQ(EnumAnyToInt(std::any(ScriptGraphUserType::Root)), 2);
    EXPECT_EQ(EnumAnyToInt(std::any(GameLogicEvent::ScriptEnd)), 11);
    // A plain int is no enumeration value and gives nullopt, so callers have to handle ints
    // separately.
    EXPECT_EQ(EnumAnyToInt(std::any(3)), std::nullopt);
    EXPECT_EQ(EnumAnyToInt(std::any(3.0f)), std::nullopt);
    EXPECT_EQ(EnumAnyToInt(std::any(std::string("Up"))), std::nullopt);
    // An empty any, as left by a failed read, is accepted as well.
    EXPECT_EQ(EnumAnyToInt(std::any()), std::nullopt);
}

// --- presence tests ----------------------------------------------------------------

TEST(ConditionRuntimeTest, HasParamCompareTestsWhatTheEventOffers)
{
    ConditionWorld w;
    GameEntity& state = w.GameObject();
    state.isVorekState(true);
    state.AddTrust(3);
    // Trust offers no values to compare, as the failed reads above show, yet asking for its
    // presence works without an error.
    w.Offer(state, GameComponentsLookup::Trust);
    LogicConfigEntity& trust = w.HasParam(GameComponentsLookup::Trust);
    LogicConfigEntity& graffiti = w.HasParam(GameComponentsLookup::Graffiti);
    // The Not shares level 2 with its input, so their order is not fixed by the levels. It makes
    // no difference here: graffiti is false before and after its own run, and the Not gives true
    // either way.
    w.Root(w.Operator(Type::AndOperator, trust, w.OneInput(Type::NotOperator, graffiti, 2)));
    w.Evaluate();
    EXPECT_TRUE(trust.LogicBoolResult());
    EXPECT_FALSE(graffiti.LogicBoolResult());
    EXPECT_TRUE(w.request.isCanCreateReactionLogicCommand());
    EXPECT_TRUE(w.Errors().empty());
}

TEST(ConditionRuntimeTest, HasGameLogicEventReadsTheTriggeredObjectsEvents)
{
    using Events = Vorek::Platform::Core::OrderedMap<GameLogicEvent, std::uint64_t>;
    struct EventCase {
        const char* name;
        bool hasEvents;
        bool triggeredExists;
        GameLogicEvent asked;
        bool expected;
    };
    const std::vector<EventCase> cases{
        {"the event is live", true, true, GameLogicEvent::TimerComplete, true},
        {"another event", true, true, GameLogicEvent::ScriptEnd, false},
        {"no GameLogicEvents", false, true, GameLogicEvent::TimerComplete, false},
        {"the triggered object is gone", true, false, GameLogicEvent::TimerComplete, false},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionWorld w;
        if (c.hasEvents) {
            auto events = std::make_shared<Events>();
            // A second live event makes sure that the asked one is searched for, not just the
            // first entry or a non-empty table.
            events->insert_or_assign(GameLogicEvent::VideoComplete, 41);
            events->insert_or_assign(GameLogicEvent::TimerComplete, 42);
            w.triggered->AddGameLogicEvents(events);
        }
        // No entity has the id 77777, so the events set up above can no longer be reached.
        if (!c.triggeredExists) w.container.ReplaceTriggeredObjectId(77777);
        LogicConfigEntity& node = w.Node(Type::HasGameLogicEvent, 1);
        node.AddIntValue(static_cast<int>(c.asked));
        w.Root(node);
        w.Evaluate();
        EXPECT_EQ(node.LogicBoolResult(), c.expected);
        EXPECT_EQ(w.request.isCanCreateReactionLogicCommand(), c.expected);
        EXPECT_TRUE(w.Errors().empty());
    }
}

// --- operators and the root -------------------------------------------------------

TEST(ConditionRuntimeTest, TheOperatorsAndTheRootOverEveryInput)
{
    struct OperatorCase {
        Type type;
        bool first;
        bool second; // Not reads the first only
        bool expected;
    };
    const std::vector<OperatorCase> cases{
        {Type::AndOperator, false, false, false}, {Type::AndOperator, false, true, false},
        {Type::AndOperator, true, false, false},  {Type::AndOperator, true, true, true},
        {Type::OrOperator, false, false, false},  {Type::OrOperator, false, true, true},
        {Type::OrOperator, true, false, true},    {Type::OrOperator, true, true, true},
        {Type::XorOperator, false, false, false}, {Type::XorOperator, false, true, true},
        {Type::XorOperator, true, false, true},   {Type::XorOperator, true, true, false},
        {Type::NotOperator, false, false, true},  {Type::NotOperator, true, false, false},
    };
    for (const OperatorCase& c : cases) {
        SCOPED_TRACE(std::string(Vorek::Platform::Core::EnumName(c.type)) + " " + std::to_string(c.first) + " " +
                     std::to_string(c.second));
        ConditionWorld w;
        // The order in which the two Fixed calls run is up to the compiler. The outcome does not
        // depend on it, since the operands are named by CommonId and not by age.
        LogicConfigEntity& op = c.type == Type::NotOperator
                                    ? w.OneInput(Type::NotOperator, w.Fixed(c.first), 1)
                                    : w.Operator(c.type, w.Fixed(c.first), w.Fixed(c.second));
        LogicConfigEntity& root = w.Root(op);
        // A verdict left from before is replaced, set or cleared.
        w.request.isCanCreateReactionLogicCommand(!c.expected);
        w.Evaluate();
        EXPECT_EQ(op.LogicBoolResult(), c.expected);
        EXPECT_EQ(w.request.isCanCreateReactionLogicCommand(), c.expected);
        // The root reports through the request and leaves its own result unset.
        EXPECT_FALSE(root.LogicBoolResult());
        EXPECT_TRUE(w.Errors().empty());
    }
}

// Nothing is skipped when an operator's outcome is already decided.
TEST(ConditionRuntimeTest, AnAndWithAFalseInputStillEvaluatesBothInputs)
{
    ConditionWorld w;
    // NotEqualCompare logs on each run, which makes it visible which inputs were evaluated: 1
    // against 2 gives true, 1 against 1 gives false.
    LogicConfigEntity& differ = w.Compare(Type::NotEqualCompare, Comparer::Int, w.IntConst(1), w.IntConst(2));
    LogicConfigEntity& same = w.Compare(Type::NotEqualCompare, Comparer::Int, w.IntConst(1), w.IntConst(1));
    // The false input comes first, the place where a short-circuit would skip the second.
    LogicConfigEntity& both = w.Operator(Type::AndOperator, same, differ);
    w.Root(both);
    w.Evaluate();
    EXPECT_FALSE(both.LogicBoolResult());
    EXPECT_FALSE(w.request.isCanCreateReactionLogicCommand());
    std::vector<std::string> infos = w.Infos();
    // Both compares are on level 2, so the order of their records is not part of the test.
    std::sort(infos.begin(), infos.end());
    EXPECT_EQ(infos, (std::vector<std::string>{"not: False", "not: True"}));
}

// An input named by CommonId that no node carries is reported; the reader sets nothing.
TEST(ConditionRuntimeTest, AnInputWithoutANodeIsReported)
{
    ConditionWorld w;
    LogicConfigEntity& lonely = w.Node(Type::NotOperator, 1);
    // CommonIds start at 100 and just two nodes are made here, so 4242 is not taken.
    lonely.AddLogicOperatorNodeId(4242);
    w.Root(lonely);
    w.request.isCanCreateReactionLogicCommand(false);
    w.Evaluate();
    // A Not over a missing input read as false would give true; false here shows that the node set
    // nothing.
    EXPECT_FALSE(lonely.LogicBoolResult());
    EXPECT_FALSE(w.request.isCanCreateReactionLogicCommand());
    EXPECT_EQ(w.Errors(), std::vector<std::string>{"No condition node with CommonId 4242 feeds node: " +
                                                   lonely.ToString()});
}

// --- predefined conditions -----------------------------------------------------------

struct ComboParams final : ScriptedConditionNodeParams {};

// Answers with a fixed verdict and records what it was called with. The list belongs to the test
// and must outlive this object, which keeps a bare pointer to it.
class FixedCondition final : public Vorek::Logic::ScriptedConditionNode {
public:
    FixedCondition(bool answer, std::vector<const void*>* seen) : answer_(answer), seen_(seen) {}
    ScriptedConditionLogicType TypeType() const override { return ScriptedConditionLogicType::VorekCombo; }
    bool Execute(Contexts&, const ScriptedConditionNodeParams* conditionParams, LogicConfigEntity* eventDataContainer,
                 LogicConfigEntity& checkReactionRequest) override
    {
        *seen_ = {conditionParams, eventDataContainer, &checkReactionRequest};
        return answer_;
    }

private:
    bool answer_;
    std::vector<const void*>* seen_;
};

TEST(ConditionRuntimeTest, AScriptedConditionNodeTakesThePredefinedConditionsVerdict)
{
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        ConditionWorld w;
        // Declared before the registry that owns the condition, so the list is destroyed after the
        // condition that writes to it.
        std::vector<const void*> seen;
        Vorek::Logic::ScriptedConditionLogicContainer registry;
        registry.Register(std::make_unique<FixedCondition>(answer, &seen));
        // The logic is built directly over this registry and not taken from the world's container,
        // so the fixed condition is the one it finds.
        Vorek::Logic::Nodes::ScriptedConditionLogic logic(registry);
        EXPECT_EQ(logic.NodeType(), Type::ScriptedConditionNode);

        auto params = std::make_shared<ComboParams>();
        LogicConfigEntity& combo = w.Node(Type::ScriptedConditionNode, 1);
        combo.AddScriptedConditionNode(params, ScriptedConditionLogicType::VorekCombo);
        // Starts at the opposite of the answer, so an untouched result cannot pass.
        combo.LogicBoolResult(!answer);
        // Execute is called directly, without Evaluate, which would take the logic from the
        // world's own container.
        logic.Execute(w.contexts, combo, &w.container, w.request);
        EXPECT_EQ(combo.LogicBoolResult(), answer);
        EXPECT_EQ(seen, (std::vector<const void*>{params.get(), &w.container, &w.request}));

        // Without the component: nothing. A type nobody registered: reported, nothing.
        LogicConfigEntity& bare = w.Node(Type::ScriptedConditionNode, 1);
        logic.Execute(w.contexts, bare, &w.container, w.request);
        LogicConfigEntity& unknown = w.Node(Type::ScriptedConditionNode, 1);
        unknown.AddScriptedConditionNode(params, ScriptedConditionLogicType::VorekSwipeCombo);
        logic.Execute(w.contexts, unknown, &w.container, w.request);
        EXPECT_FALSE(bare.LogicBoolResult());
        EXPECT_FALSE(unknown.LogicBoolResult());
        // One error in all: the node without the component adds none.
        EXPECT_EQ(w.Errors(),
                  std::vector<std::string>{"No predefined condition of type 2 for node: " + unknown.ToString()});
    }
}

// --- self-controlled nodes ---------------------------------------------------------

class AnsweringLogicConfig final : public Vorek::Configs::ScriptableObjectLogicConfig {
public:
    void ExecuteAction(GameEntity&, Contexts&, LogicConfigEntity&, std::uint64_t, std::uint64_t, int) const override {}
    void DefineNextNode(Contexts&, LogicConfigEntity&, int) const override {}
    bool CanExecuteCondition(Contexts&, LogicConfigEntity& conditionNode, LogicConfigEntity* eventDataContainer,
                             LogicConfigEntity& checkReactionRequest) const override
    {
        seen = {&conditionNode, eventDataContainer, &checkReactionRequest};
        return answer;
    }
    bool answer = false;
    // Mutable because CanExecuteCondition is const but has to record its arguments.
    mutable std::vector<const void*> seen;
};

// A self-controlled kind that does not decide its condition itself.
class SilentLogicConfig final : public Vorek::Configs::ScriptableObjectLogicConfig {
public:
    // CanExecuteCondition is left to the base class. The case for this type starts with a true
    // verdict and expects false, so the base must answer no.
    void ExecuteAction(GameEntity&, Contexts&, LogicConfigEntity&, std::uint64_t, std::uint64_t, int) const override {}
    void DefineNextNode(Contexts&, LogicConfigEntity&, int) const override {}
};

TEST(ConditionRuntimeTest, ASelfControlledNodeAsksItsConfiguration)
{
    struct SelfCase {
        const char* name;
        // False leaves the contexts without a configuration service, a different start from a
        // service that has nothing for the node, though both end in the same error.
        bool installConfigs;
        std::shared_ptr<Vorek::Configs::ScriptableObjectLogicConfig> config; // bound to "self-node"
        // The verdict already on the request, chosen as the opposite of the outcome in the cases
        // that have a configuration.
        bool before;
        bool expected;
        std::vector<std::string> errors;
    };
    auto answering = [](bool answer) {
        auto config = std::make_shared<AnsweringLogicConfig>();
        config->answer = answer;
        return config;
    };
    const std::vector<std::string> nullConfig{"null condition config: "};
    const std::vector<SelfCase> cases{
        {"no configuration service", false, nullptr, false, false, nullConfig},
        {"no configuration for the node", true, nullptr, false, false, nullConfig},
        {"answers true", true, answering(true), false, true, {}},
        {"answers false", true, answering(false), true, false, {}},
        {"decides nothing itself", true, std::make_shared<SilentLogicConfig>(), true, false, {}},
    };
    for (const SelfCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionWorld w;
        if (c.installConfigs) {
            auto story = std::make_shared<Vorek::Configs::ReactionsLogicConfig>();
            if (c.config) story->scriptableObjectLogicConfigsByNodes.insert_or_assign("self-node", c.config);
            // The other node answers the opposite, so a configuration taken from the wrong entry
            // would change the verdict.
            story->scriptableObjectLogicConfigsByNodes.insert_or_assign("other-node", answering(!c.expected));
            auto configs = std::make_shared<Vorek::Configs::Configs>();
            configs->ReactionsLogicConfig = story;
            w.contexts.services->SetConfigsService(configs);
        }
        // Level 0 and no CanExecuteActions root: this kind writes the verdict to the request
        // itself and leaves its own result unset.
        LogicConfigEntity& node = w.Node(Type::ScriptableObjectLogicConditionNode, 0);
        node.AddScriptableObjectLogicConfigId("self-node");
        w.request.isCanCreateReactionLogicCommand(c.before);
        w.Evaluate();
        // With an error the earlier verdict stays as it was; otherwise the configuration's answer
        // replaces it.
        EXPECT_EQ(w.request.isCanCreateReactionLogicCommand(), c.errors.empty() ? c.expected : c.before);
        EXPECT_FALSE(node.LogicBoolResult());
        EXPECT_EQ(w.Errors(), c.errors);
        // The cast gives null for SilentLogicConfig and for a case without a configuration, where
        // there are no recorded arguments to check.
        if (const auto* asked = dynamic_cast<const AnsweringLogicConfig*>(c.config.get())) {
            EXPECT_EQ(asked->seen, (std::vector<const void*>{&node, &w.container, &w.request}));
        }
    }
}

} // namespace
