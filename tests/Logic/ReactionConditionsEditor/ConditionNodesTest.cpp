/*
 * Builds small condition graphs in memory and checks what they turn into. Most cases take the same
 * path: add nodes to a StoryGraphTestWorld, wire output ports to named input ports, call
 * CompileReaction on a CanExecuteActions root, then read components off the resulting entities,
 * which are looked up by node uid. Others drive a single step directly: NodeLevelFinder for
 * hierarchy levels, a node's InitializeLogic with a NodeConnectionsMap made by hand,
 * CanConnectToTarget for link rules, or the ComponentIndexDictionaries tables. No world is shared
 * between tests, so uids only have to differ within one test.
 */
#include "Logic/ReactionConditionsEditor/ConditionNodes.h"

#include "Game/GameComponentsLookup.h"
#include "Logic/ReactionConditionsEditor/ComponentIndexDictionaries.h"
#include "Logic/ReactionConditionsEditor/NodeLevelFinder.h"
#include "StoryGraphTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Platform::Engine::LogLevel;
using Vorek::ReactionConditionsEditor::Testing::StoryGraphTestWorld;
using Vorek::Platform::Graph::Node;

using Maker = std::function<Node&(StoryGraphTestWorld&, const std::string&)>;

// A Maker postpones the creation of a node. The parameter table is built before a test body has a
// world, so a Maker holds just the value and adds the node once it is handed a world and a uid.
Maker IntConst(int value)
{
    // The outer lambda copies the value because it outlives this call; a reference to the
    // function's parameter would dangle by the time a test runs the Maker.
    return [value](StoryGraphTestWorld& w, const std::string& uid) -> Node& {
        return w.Add<IntValueDefinedParam>(uid, [&](auto& n) { n.Value = value; });
    };
}
Maker FloatConst(float value)
{
    return [value](StoryGraphTestWorld& w, const std::string& uid) -> Node& {
        return w.Add<FloatValueDefinedParam>(uid, [&](auto& n) { n.Value = value; });
    };
}
Maker TextConst(std::string value)
{
    return [value](StoryGraphTestWorld& w, const std::string& uid) -> Node& {
        return w.Add<StringValueDefinedParam>(uid, [&](auto& n) { n.Value = value; });
    };
}
Maker ValueParam(ValueLogicGameParam param)
{
    return [param](StoryGraphTestWorld& w, const std::string& uid) -> Node& {
        return w.Add<GetValueGameLogicParam>(uid, [&](auto& n) { n.Param = param; });
    };
}
Maker EnumParam(EnumLogicGameParam param)
{
    return [param](StoryGraphTestWorld& w, const std::string& uid) -> Node& {
        return w.Add<GetEnumGameLogicParam>(uid, [&](auto& n) { n.Param = param; });
    };
}
Maker StringParam(StringLogicGameParam param)
{
    return [param](StoryGraphTestWorld& w, const std::string& uid) -> Node& {
        return w.Add<GetStringGameLogicParam>(uid, [&](auto& n) { n.Param = param; });
    };
}
// T appears only inside decltype, where it cannot be deduced, so callers must name the node type,
// as in EnumConst<SwipeEventDefinedParam>(SwipeDirection::Left). Taking the argument type from the
// node's own Value member makes an enumerator of a different enum a compile error.
template <class T>
Maker EnumConst(decltype(T::Value) value)
{
    return [value](StoryGraphTestWorld& w, const std::string& uid) -> Node& {
        return w.Add<T>(uid, [&](auto& n) { n.Value = value; });
    };
}

enum class Comparer { None, Int, Float, String };

// Reduces the three comparer flags on an entity to one value. No flag gives None. More than one is
// recorded as a failure, and the first match in the order int, float, string is still returned: an
// entity with int and float flags fails the test and reports Int.
Comparer ComparerOf(const LogicConfigEntity& entity)
{
    const int flags = entity.isIntCompare() + entity.isFloatCompare() + entity.isStringCompare();
    // ADD_FAILURE records the failure and carries on, which is needed here because FAIL() returns
    // without a value and so does not compile in a function that returns a Comparer.
    if (flags > 1) ADD_FAILURE() << "a compare node carries more than one comparer";
    if (entity.isIntCompare()) return Comparer::Int;
    if (entity.isFloatCompare()) return Comparer::Float;
    if (entity.isStringCompare()) return Comparer::String;
    return Comparer::None;
}

// One row of the parameter table. The name becomes the suffix of the gtest test name, so it must
// be unique in the table and contain only characters gtest accepts there.
struct ComparerCase {
    const char* name;
    Maker param1;
    Maker param2;
    Comparer expected;
};

class ComparerChoiceTest : public ::testing::TestWithParam<ComparerCase> {};

// root <- compare(p1, p2)
TEST_P(ComparerChoiceTest, TheComparerFollowsTheInputsGameParametersFirst)
{
    StoryGraphTestWorld world;
    auto& root = world.Add<CanExecuteActions>("root");
    auto& compare = world.Add<ValueCompareOperator>("cmp", [](auto& n) { n.Operator = OperatorType::Equal; });
    Node& p1 = GetParam().param1(world, "p1");
    Node& p2 = GetParam().param2(world, "p2");
    // The output port name is read from the node because a Maker returns a plain Node& and the
    // names differ by type: IntValueDefinedParam uses "Result", while CustomEventDefinedParam uses
    // "Reaction". This relies on the node having at least one output port.
    world.Connect(p1, p1.OutputPorts().front()->name(), compare, "Param1");
    world.Connect(p2, p2.OutputPorts().front()->name(), compare, "Param2");
    world.Connect(compare, "Result", root, "Param");

    const auto entities = world.CompileReaction(root);

    EXPECT_EQ(ComparerOf(*entities.at("cmp")), GetParam().expected);
    // The same node type is expected for every row, including those without a comparer: it follows
    // from Operator, which is always Equal here, and not from the inputs.
    EXPECT_EQ(entities.at("cmp")->reactionConditionNodeType().Value, ReactionConditionNodeType::EqualCompare);
}

// Operand position does not matter for a float parameter against an int constant: Love comes first
// in one row and Shark second in another, and both give Float. Between two constants, text wins
// over int and float wins over int. An enum parameter picks nothing by itself: PullDirection gives
// Int beside its constant but None beside another enum parameter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComparerChoiceTest,
    ::testing::Values(
        ComparerCase{"LoveAgainstFloat", ValueParam(ValueLogicGameParam::Love), FloatConst(0.5f), Comparer::Float},
        // A float parameter wins over an int constant: the compiled graph breaks the
        // comparer invariant, which the story's load-time checks refuse.
        ComparerCase{"LoveAgainstInt", ValueParam(ValueLogicGameParam::Love), IntConst(3), Comparer::Float},
        ComparerCase{"MultitapCountAgainstInt", ValueParam(ValueLogicGameParam::MultitapCount), IntConst(3),
                     Comparer::Int},
        ComparerCase{"IntConstantAgainstFloatParam", IntConst(3), ValueParam(ValueLogicGameParam::Shark),
                     Comparer::Float},
        ComparerCase{"TagAgainstText", StringParam(StringLogicGameParam::Tag), TextConst("door"), Comparer::String},
        ComparerCase{"IntAgainstText", IntConst(1), TextConst("1"), Comparer::String},
        ComparerCase{"IntConstantAgainstFloatConstant", IntConst(1), FloatConst(1.0f), Comparer::Float},
        ComparerCase{"TwoIntConstants", IntConst(1), IntConst(2), Comparer::Int},
        ComparerCase{"SwipeEventAgainstItsConstant", EnumParam(EnumLogicGameParam::SwipeEvent),
                     EnumConst<SwipeEventDefinedParam>(SwipeDirection::Left), Comparer::Int},
        ComparerCase{"PullDirectionAgainstItsConstant", EnumParam(EnumLogicGameParam::PullDirection),
                     EnumConst<PullDirectionDefinedParam>(SwitchDirection::Up), Comparer::Int},
        ComparerCase{"TwoEnumTypedParameters", EnumParam(EnumLogicGameParam::PullDirection),
                     EnumParam(EnumLogicGameParam::ReactionEventSpeed), Comparer::None},
        // Trust offers no values: no cast info, so nothing picks a comparer.
        ComparerCase{"TrustAgainstTrust", ValueParam(ValueLogicGameParam::Trust),
                     ValueParam(ValueLogicGameParam::Trust), Comparer::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A string operator over two int constants still has to end up with the int comparer, which shows
// that the operator's class has no say in the choice.
TEST(ConditionCompileTest, TheComparerComesFromTheInputsNotFromTheOperatorClass)
{
    StoryGraphTestWorld world;
    auto& root = world.Add<CanExecuteActions>("root");
    auto& compare = world.Add<StringCompareOperator>("cmp", [](auto& n) { n.Operator = StringOperatorType::NotEqual; });
    // IntConst(1) returns a Maker, and the second pair of parentheses runs it at once, so the node
    // is added and wired in a single statement.
    world.Connect(IntConst(1)(world, "a"), "Result", compare, "Param1");
    world.Connect(IntConst(2)(world, "b"), "Result", compare, "Param2");
    world.Connect(compare, "Result", root, "Param");

    const auto entities = world.CompileReaction(root);

    EXPECT_EQ(ComparerOf(*entities.at("cmp")), Comparer::Int);
    // The operator does decide this part: NotEqual gives NotEqualCompare, whichever comparer the
    // inputs lead to.
    EXPECT_EQ(entities.at("cmp")->reactionConditionNodeType().Value, ReactionConditionNodeType::NotEqualCompare);
}

// The worked example: root <- Or; Or <- C, And; And <- C, D.
class SharedPathGraph : public ::testing::Test {
protected:
    // C feeds both And and Or, so it reaches the root by a short path through Or and by a longer
    // one through And and then Or. The tests on this fixture depend on that sharing. gtest
    // constructs a new fixture for each test, so each starts from a freshly built graph.
    SharedPathGraph()
    {
        auto& c = world.Add<HasGameLogicParam>("C", [](auto& n) { n.Param = AllTypeParam::Trust; });
        auto& d = world.Add<HasGameLogicEventNode>("D", [](auto& n) { n.eventType = GameLogicEvent::TimerComplete; });
        auto& andNode = world.Add<LogicConditionOperator>("And", [](auto& n) { n.Operator = LogicOperator::And; });
        auto& orNode = world.Add<LogicConditionOperator>("Or", [](auto& n) { n.Operator = LogicOperator::Or; });
        root = &world.Add<CanExecuteActions>("root");
        world.Connect(c, "Result", andNode, "Param1");
        world.Connect(d, "Result", andNode, "Param2");
        world.Connect(c, "Result", orNode, "Param1");
        world.Connect(andNode, "Result", orNode, "Param2");
        world.Connect(orNode, "Result", *root, "Param");
    }

    StoryGraphTestWorld world;
    // Points at a node added to the world above and is set in the constructor body; the fixture
    // does not own it separately.
    CanExecuteActions* root = nullptr;
};

TEST_F(SharedPathGraph, ANodeOnAShortAndALongPathTakesTheLongPathsLevel)
{
    // The search starts at the node wired into the root, which is Or, and gives it level 1. And
    // gets 2. C could be 2 through Or or 3 through And, and the larger one must win, since C has
    // to be compiled before And as well as before Or. The root is not part of the result, hence
    // four entries.
    const auto levels = NodeLevelFinder::FindLevels(*root->GetInputRootNode(), 1);

    EXPECT_EQ(levels.at("Or"), 1);
    EXPECT_EQ(levels.at("And"), 2);
    EXPECT_EQ(levels.at("C"), 3);
    EXPECT_EQ(levels.at("D"), 3);
    EXPECT_EQ(levels.size(), 4u);
}

TEST_F(SharedPathGraph, EachNodeIsWiredToTheEntitiesCompiledBeforeIt)
{
    const auto e = world.CompileReaction(*root);
    // Fetches the common id of a compiled node. at() throws for a uid that was not compiled, which
    // ends the test instead of comparing against a made-up id.
    const auto id = [&](const char* uid) { return e.at(uid)->commonId().Value; };

    // A node refers to its inputs by the ids of their entities, so those entities must exist
    // first. The root depends on everything else and therefore comes last.
    EXPECT_EQ(world.compileOrder.back(), "root");
    EXPECT_EQ(e.at("And")->comparedParams().Param1Id, id("C"));
    EXPECT_EQ(e.at("And")->comparedParams().Param2Id, id("D"));
    EXPECT_EQ(e.at("Or")->comparedParams().Param1Id, id("C"));
    EXPECT_EQ(e.at("Or")->comparedParams().Param2Id, id("And"));
    // The root has a single input, so it stores that id in logicOperatorNodeId and not in the
    // comparedParams pair that the two-input operators use.
    EXPECT_EQ(e.at("root")->logicOperatorNodeId().Value, id("Or"));
    EXPECT_EQ(e.at("root")->reactionConditionNodeType().Value, ReactionConditionNodeType::CanExecuteActions);
    EXPECT_EQ(e.at("Or")->reactionConditionNodeType().Value, ReactionConditionNodeType::OrOperator);
    EXPECT_EQ(e.at("And")->hierarchyLevel().Value, 2);
    // Logic operators get no comparer.
    EXPECT_EQ(ComparerOf(*e.at("And")), Comparer::None);
    for (const auto& [uid, entity] : e) {
        EXPECT_TRUE(entity->isLogicReactionNode()) << uid;
        EXPECT_EQ(entity->bindToReaction().Value, world.reactionEntity->commonId().Value) << uid;
        // The lower bound depends on the node: the root may sit at level 0 (greater than -1),
        // while every other node must be at 1 or above. That leaves the root as the only possible
        // holder of the lowest level.
        EXPECT_GT(entity->hierarchyLevel().Value, uid == "root" ? -1 : 0) << uid;
    }
    // The presence tests.
    EXPECT_EQ(e.at("C")->reactionConditionNodeType().Value, ReactionConditionNodeType::HasParamCompare);
    EXPECT_EQ(e.at("C")->comparedParamIndex().Value, GameComponentsLookup::Trust);
    EXPECT_EQ(e.at("D")->reactionConditionNodeType().Value, ReactionConditionNodeType::HasGameLogicEvent);
    // The event is kept as a plain int component, so the enumerator has to be cast before it can
    // be compared.
    EXPECT_EQ(e.at("D")->intValue().Value, static_cast<int>(GameLogicEvent::TimerComplete));
    // This error is logged when an operator looks up an input key that has not been published. Its
    // absence shows that C had registered "And_Param1" before And was compiled.
    EXPECT_FALSE(world.log().Contains("Param with name: And_Param1 dont contains", LogLevel::Error));
}

TEST_F(SharedPathGraph, ANodeFeedingTwoOperatorsPublishesTwoKeys)
{
    // Runs the compile step for C alone, with an empty map, so that whatever is in the map
    // afterwards was put there by C.
    NodeConnectionsMap map;
    LogicConfigEntity& reaction = world.contexts.logicConfig->CreateEntity();
    // Compiled nodes are bound to their reaction through its common id. CompileReaction is not
    // used here, so the id is assigned by hand before Initialize runs.
    reaction.AddCommonId(1);
    const auto& c = *dynamic_cast<const IConditionLogicNode*>(world.graph.FindNode("C"));
    LogicConfigEntity& entity =
        c.InitializeLogic()->Initialize(*world.contexts.logicConfig, *world.contexts.services, reaction, map);

    // The map is keyed by the consumer, as its uid, an underscore and the input port name, and not
    // by the producer. C has two outgoing links, so it adds "And_Param1" and "Or_Param1", and both
    // lead to the id of the one entity.
    EXPECT_EQ(map.inputs.size(), 2u);
    EXPECT_EQ(map.Find("And_Param1"), entity.commonId().Value);
    EXPECT_EQ(map.Find("Or_Param1"), entity.commonId().Value);
}

// A and B feed each other and nothing lies outside the loop, so either name is a correct answer
// and the check accepts both.
TEST(NodeLevelFinderTest, ACycleIsRefusedNamingANodeOnIt)
{
    StoryGraphTestWorld world;
    auto& a = world.Add<LogicConditionOperator>("A", [](auto& n) { n.Operator = LogicOperator::Not; });
    auto& b = world.Add<LogicConditionOperator>("B", [](auto& n) { n.Operator = LogicOperator::Not; });
    world.Connect(a, "Result", b, "Param");
    world.Connect(b, "Result", a, "Param");

    try {
        NodeLevelFinder::FindLevels(a, 1);
        // Reached only when no exception was thrown. An exception of another type passes the catch
        // below and fails the test through gtest itself.
        FAIL() << "no error";
    } catch (const ConditionGraphCycleError& error) {
        EXPECT_TRUE(error.nodeUid() == "A" || error.nodeUid() == "B") << error.nodeUid();
    }
}

TEST(NodeLevelFinderTest, ACycleBelowTheRootNamesOnlyTheNodesOnIt)
{
    // top <- Or <- (B <- C <- B) and Or <- D: the walk passes top and Or before it
    // meets the cycle; only B and C are on it.
    StoryGraphTestWorld world;
    const auto notNode = [](auto& n) { n.Operator = LogicOperator::Not; };
    auto& top = world.Add<LogicConditionOperator>("top", notNode);
    auto& orNode = world.Add<LogicConditionOperator>("Or", [](auto& n) { n.Operator = LogicOperator::Or; });
    auto& b = world.Add<LogicConditionOperator>("B", notNode);
    auto& c = world.Add<LogicConditionOperator>("C", notNode);
    auto& d = world.Add<HasGameLogicParam>("D", [](auto& n) { n.Param = AllTypeParam::Trust; });
    world.Connect(orNode, "Result", top, "Param");
    world.Connect(b, "Result", orNode, "Param1");
    world.Connect(d, "Result", orNode, "Param2");
    world.Connect(c, "Result", b, "Param");
    world.Connect(b, "Result", c, "Param");

    try {
        NodeLevelFinder::FindLevels(top, 1);
        FAIL() << "no error";
    } catch (const ConditionGraphCycleError& error) {
        // The comparison is exact, order included: B comes first, being the node of the loop that
        // is reached from Or, and then C. The nodes top, Or and D must not be listed, although
        // they belong to the same graph.
        EXPECT_EQ(error.cycle(), (std::vector<std::string>{"B", "C"}));
        EXPECT_EQ(error.nodeUid(), "B");
    }
}

TEST(NodeLevelFinderTest, SharedSubPathsAreWalkedOnceEach)
{
    // A chain of 40 diamonds: a walk that queues a node once per path would visit
    // 2^40 paths; the levels must still be the longest path lengths.
    StoryGraphTestWorld world;
    constexpr int diamonds = 40;
    Node* top = &world.Add<LogicConditionOperator>("top", [](auto& n) { n.Operator = LogicOperator::Not; });
    std::string topInput = "Param";
    // Each round hangs one diamond under the current top: join takes left and right, and both take
    // the same bottom. That bottom becomes the next top. The input name can stay "Param"
    // throughout, because top and every bottom are Not nodes with a single input.
    for (int i = 0; i < diamonds; ++i) {
        const std::string k = std::to_string(i);
        auto& join = world.Add<LogicConditionOperator>("join" + k, [](auto& n) { n.Operator = LogicOperator::And; });
        auto& left = world.Add<LogicConditionOperator>("left" + k, [](auto& n) { n.Operator = LogicOperator::Not; });
        auto& right = world.Add<LogicConditionOperator>("right" + k, [](auto& n) { n.Operator = LogicOperator::Not; });
        world.Connect(join, "Result", *top, topInput);
        world.Connect(left, "Result", join, "Param1");
        world.Connect(right, "Result", join, "Param2");
        auto& bottom = world.Add<LogicConditionOperator>("bottom" + k, [](auto& n) { n.Operator = LogicOperator::Not; });
        world.Connect(bottom, "Result", left, "Param");
        world.Connect(bottom, "Result", right, "Param");
        top = &bottom;
    }

    // The start node is looked up by uid because the variable top has moved down the chain and now
    // points at the last bottom. Starting from there would find just one node.
    const auto levels = NodeLevelFinder::FindLevels(*world.graph.FindNode("top"), 1);

    // One top plus join, left, right and bottom for each diamond: 1 + 4 * 40 = 161. A shared
    // bottom is counted once, not once per path.
    EXPECT_EQ(levels.size(), 1u + 4u * diamonds);
    // Each diamond adds three levels. With top at 1, join0 is at 2, left0 and right0 at 3 and
    // bottom0 at 4, so bottom39 is at 1 + 3 * 40 = 121 and left39 at 120.
    EXPECT_EQ(levels.at("bottom39"), 1 + 3 * diamonds);
    EXPECT_EQ(levels.at("left39"), levels.at("bottom39") - 1);
}

TEST(ConditionCompileTest, NotHasOneInputAndAndOrNoneHaveTwo)
{
    StoryGraphTestWorld world;
    const auto inputs = [](const Node& node) {
        std::vector<std::string> names;
        for (const auto* port : node.InputPorts()) names.push_back(port->name());
        return names;
    };
    using Names = std::vector<std::string>;
    auto& notNode = world.Add<LogicConditionOperator>("not", [](auto& n) { n.Operator = LogicOperator::Not; });
    auto& andNode = world.Add<LogicConditionOperator>("and", [](auto& n) { n.Operator = LogicOperator::And; });
    // Added without a setup callback, so Operator keeps its default. Such a node still offers two
    // inputs, and its condition type is None.
    auto& noneNode = world.Add<LogicConditionOperator>("none");
    EXPECT_EQ(inputs(notNode), Names{"Param"});
    EXPECT_EQ(notNode.paramNames, Names{"Param"});
    EXPECT_EQ(inputs(andNode), (Names{"Param1", "Param2"}));
    EXPECT_EQ(inputs(noneNode), (Names{"Param1", "Param2"}));
    EXPECT_EQ(noneNode.ReactionConditionNodeType(), ReactionConditionNodeType::None);

    auto& root = world.Add<CanExecuteActions>("root");
    auto& test = world.Add<HasGameLogicParam>("has", [](auto& n) { n.Param = AllTypeParam::IsVorek; });
    world.Connect(test, "Result", notNode, "Param");
    world.Connect(notNode, "Result", root, "Param");
    const auto e = world.CompileReaction(root);

    EXPECT_EQ(e.at("not")->reactionConditionNodeType().Value, ReactionConditionNodeType::NotOperator);
    // Like the root, Not has one input and stores its id in logicOperatorNodeId. Code that reads
    // comparedParams must not expect to find it on a Not entity.
    EXPECT_EQ(e.at("not")->logicOperatorNodeId().Value, e.at("has")->commonId().Value);
    EXPECT_FALSE(e.at("not")->hasComparedParams());
}

TEST(ConditionCompileTest, AnUnwiredInputIsLoggedWithItsKey)
{
    StoryGraphTestWorld world;
    auto& root = world.Add<CanExecuteActions>("root");
    auto& compare = world.Add<ValueCompareOperator>("cmp", [](auto& n) { n.Operator = OperatorType::Less; });
    world.Connect(IntConst(1)(world, "a"), "Result", compare, "Param1");
    world.Connect(compare, "Result", root, "Param");

    const auto e = world.CompileReaction(root);

    // The key in the message is the uid of the compare node plus the name of the port left open,
    // here cmp and Param2.
    EXPECT_TRUE(world.log().Contains("Param with name: cmp_Param2 dont contains", LogLevel::Error));
    // A missing input does not stop the compile: the entity still exists. It gets neither the id
    // pair nor a comparer, even though Param1 is wired to an int constant that could have
    // suggested one.
    EXPECT_FALSE(e.at("cmp")->hasComparedParams());
    EXPECT_EQ(ComparerOf(*e.at("cmp")), Comparer::None);
}

TEST(ConditionCompileTest, ConstantsCarryTheirValueAndCastInfo)
{
    StoryGraphTestWorld world;
    // Both the asset and the written value are set on the same node so that the check on the
    // string below can tell which wins: the asset's text is expected, not "written".
    auto asset = std::make_shared<Vorek::Configs::EditorConstants::StringSOValue>("from asset");
    auto& text = world.Add<StringValueDefinedParam>("text", [&](auto& n) {
        n.SOValue = asset;
        n.Value = "written";
    });
    auto& event = world.Add<CustomEventDefinedParam>("event", [](auto& n) { n.Value = GameLogicEvent::ScriptEnd; });
    auto& number = world.Add<FloatValueDefinedParam>("number", [](auto& n) { n.Value = 0.25f; });
    auto& root = world.Add<CanExecuteActions>("root");
    auto& a = world.Add<StringCompareOperator>("a", [](auto& n) { n.Operator = StringOperatorType::Equal; });
    auto& b = world.Add<EnumCompareOperator>("b", [](auto& n) { n.Operator = EnumOperatorType::Equal; });
    // The root takes a single input, so this operator joins the two comparisons and brings all
    // their inputs into one compile.
    auto& both = world.Add<LogicConditionOperator>("both", [](auto& n) { n.Operator = LogicOperator::Xor; });
    world.Connect(text, "Result", a, "Param1");
    world.Connect(StringParam(StringLogicGameParam::RoomState)(world, "room"), "Result", a, "Param2");
    world.Connect(event, "Reaction", b, "Param1");
    world.Connect(number, "Result", b, "Param2");
    world.Connect(a, "Result", both, "Param1");
    world.Connect(b, "Result", both, "Param2");
    world.Connect(both, "Result", root, "Param");

    const auto e = world.CompileReaction(root);

    using Vorek::Platform::Core::RuntimeType;
    EXPECT_EQ(e.at("text")->stringValue().Value, "from asset");
    EXPECT_EQ(e.at("text")->conditionNodeCastInfo().Type, RuntimeType::Of<std::string>());
    EXPECT_EQ(e.at("event")->intValue().Value, static_cast<int>(GameLogicEvent::ScriptEnd));
    // An enum constant reports int as its type, in line with its value being stored in the int
    // component. This lets it be compared as a number.
    EXPECT_EQ(e.at("event")->conditionNodeCastInfo().Type, RuntimeType::Of<int>());
    EXPECT_EQ(e.at("event")->conditionNodeCastInfo().NodeCastType, NodeCastType::Value);
    EXPECT_EQ(e.at("number")->floatValue().Value, 0.25f);
    for (const char* constant : {"text", "event", "number"})
        EXPECT_EQ(e.at(constant)->reactionConditionNodeType().Value, ReactionConditionNodeType::DefinedParam);
    EXPECT_EQ(e.at("room")->reactionConditionNodeType().Value, ReactionConditionNodeType::GameParamGetter);
    EXPECT_EQ(e.at("room")->comparedParamIndex().Value, GameComponentsLookup::RoomState);
    // Getters are marked Param and constants Value, so the cast info tells whether an operand is
    // read from the game or fixed in the graph.
    EXPECT_EQ(e.at("room")->conditionNodeCastInfo().NodeCastType, NodeCastType::Param);
    EXPECT_EQ(e.at("both")->reactionConditionNodeType().Value, ReactionConditionNodeType::XorOperator);
    // An int constant against a float constant compares floats.
    EXPECT_EQ(ComparerOf(*e.at("b")), Comparer::Float);
}

// The step is run directly on an unconnected node to show what remains when a component has no
// readable values: the component index is still stored, but the cast info is missing and the
// output is marked as not readable.
TEST(ConditionCompileTest, AParameterWithoutValuesIsLoggedAndGetsNoCastInfo)
{
    StoryGraphTestWorld world;
    auto& trust = world.Add<GetValueGameLogicParam>("trust", [](auto& n) { n.Param = ValueLogicGameParam::Trust; });
    LogicConfigEntity& reaction = world.contexts.logicConfig->CreateEntity();
    reaction.AddCommonId(1);
    NodeConnectionsMap map;

    LogicConfigEntity& entity =
        trust.InitializeLogic()->Initialize(*world.contexts.logicConfig, *world.contexts.services, reaction, map);

    EXPECT_TRUE(world.log().Contains("Component must have ILogicParamValue: " + std::to_string(GameComponentsLookup::Trust),
                                     LogLevel::Error));
    EXPECT_EQ(entity.comparedParamIndex().Value, GameComponentsLookup::Trust);
    EXPECT_FALSE(entity.hasConditionNodeCastInfo());
    EXPECT_FALSE(trust.OutputValue().readable);
}

TEST(ConditionNodesTest, DisplayNamesAndComponentIndices)
{
    StoryGraphTestWorld world;
    struct Case {
        Node* node;
        std::string title;
    };
    // Nodes added without a callback, v2 and l2, keep their default operator and show the prompt
    // "Select operator". Int, float and string constants show the bare value, so 0.5f reads "0.5"
    // with no trailing zeros, while the reaction speed constant and the getters put a label in
    // front.
    const std::vector<Case> cases{
        {&world.Add<ValueCompareOperator>("v1", [](auto& n) { n.Operator = OperatorType::LargerOrEqual; }), ">="},
        {&world.Add<ValueCompareOperator>("v2"), "Select operator"},
        {&world.Add<StringCompareOperator>("s1", [](auto& n) { n.Operator = StringOperatorType::NotEqual; }), "!="},
        {&world.Add<EnumCompareOperator>("e1", [](auto& n) { n.Operator = EnumOperatorType::Equal; }), "=="},
        {&world.Add<LogicConditionOperator>("l1", [](auto& n) { n.Operator = LogicOperator::Xor; }), "Xor"},
        {&world.Add<LogicConditionOperator>("l2"), "Select operator"},
        {&world.Add<IntValueDefinedParam>("i1", [](auto& n) { n.Value = -7; }), "-7"},
        {&world.Add<FloatValueDefinedParam>("f1", [](auto& n) { n.Value = 0.5f; }), "0.5"},
        {&world.Add<StringValueDefinedParam>("t1", [](auto& n) { n.Value = "abc"; }), "abc"},
        {&world.Add<ReactionSpeedDefinedParam>("r1", [](auto& n) { n.Value = ReactionSpeedType::Fast; }),
         "ReactionSpeed: Fast"},
        {&world.Add<GetValueGameLogicParam>("g1", [](auto& n) { n.Param = ValueLogicGameParam::Love; }),
         "Get value param: Love"},
        {&world.Add<GetEnumGameLogicParam>("g2", [](auto& n) { n.Param = EnumLogicGameParam::PullDirection; }),
         "Get enum param: PullDirection"},
        {&world.Add<GetStringGameLogicParam>("g3", [](auto& n) { n.Param = StringLogicGameParam::Tag; }),
         "Get string param: Tag"},
        {&world.Add<HasGameLogicEventNode>("h1", [](auto& n) { n.eventType = GameLogicEvent::SimpleTap; }),
         "Has event: SimpleTap"},
        {&world.Add<HasGameLogicParam>("h2", [](auto& n) { n.Param = AllTypeParam::ShakeEvent; }),
         "Has param: ShakeEvent"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.node->DisplayName(), c.title) << c.node->UID();

    // ComponentIndex belongs to a separate interface, so the node found by uid is cast across to
    // it. The uids passed in must name nodes that implement it.
    const auto index = [&](const char* uid) {
        return dynamic_cast<const IComponentIndexContainer*>(world.graph.FindNode(uid))->ComponentIndex();
    };
    EXPECT_EQ(index("g1"), GameComponentsLookup::Love);
    // Parameter and component names do not always match: PullDirection is held in SwitchDirection,
    // and ShakeEvent in ShakedEvent. The event node h1 answers with the GameLogicEvents component,
    // not with one specific to SimpleTap.
    EXPECT_EQ(index("g2"), GameComponentsLookup::SwitchDirection);
    EXPECT_EQ(index("g3"), GameComponentsLookup::Tag);
    EXPECT_EQ(index("h1"), GameComponentsLookup::GameLogicEvents);
    EXPECT_EQ(index("h2"), GameComponentsLookup::ShakedEvent);
    auto& none = world.Add<GetValueGameLogicParam>("none");
    // A getter whose Param was never chosen has no component to name, so asking for one throws.
    // The cast to void discards the result explicitly.
    EXPECT_THROW((void)none.ComponentIndex(), std::out_of_range);
}

TEST(ConditionNodesTest, LinkChecks)
{
    StoryGraphTestWorld world;
    auto& value = world.Add<ValueCompareOperator>("value");
    auto& text = world.Add<StringCompareOperator>("text");
    auto& enumeration = world.Add<EnumCompareOperator>("enum");
    auto& logic = world.Add<LogicConditionOperator>("logic");
    auto& root = world.Add<CanExecuteActions>("root");
    auto& getValue = world.Add<GetValueGameLogicParam>("getValue");
    auto& getEnum = world.Add<GetEnumGameLogicParam>("getEnum");
    auto& getString = world.Add<GetStringGameLogicParam>("getString");
    auto& swipe = world.Add<SwipeEventDefinedParam>("swipe");
    const std::vector<Node*> targets{&value, &text, &enumeration, &logic, &root};
    // Lists the uids of the targets that a source may link to, in the order of the targets vector.
    // The expected lists must keep that order, because vectors are compared element by element.
    const auto allowed = [&](const Node& source) {
        std::vector<std::string> names;
        for (const Node* target : targets)
            if (source.CanConnectToTarget(*target)) names.push_back(target->UID());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(allowed(logic), (Names{"value"}));
    // Each getter is accepted only by the compare node of its own kind, and the swipe constant
    // goes with the enum compare just as the enum getter does.
    EXPECT_EQ(allowed(getValue), (Names{"value"}));
    EXPECT_EQ(allowed(getEnum), (Names{"enum"}));
    EXPECT_EQ(allowed(getString), (Names{"text"}));
    EXPECT_EQ(allowed(swipe), (Names{"enum"}));
    EXPECT_EQ(allowed(value), (Names{"value", "text", "enum", "logic", "root"}));
}

TEST(ComponentIndexDictionariesTest, TablesNameTheFirstFieldOfTheirComponents)
{
    const auto all = ComponentIndexDictionaries::AllParams();
    // An assertion and not an expectation: the checks that follow walk the table and are pointless
    // if its size is wrong.
    ASSERT_EQ(all.size(), 21u);
    // Strictly increasing keys mean that the table is sorted and also has no duplicate parameter.
    // The loop starts at 1 because each entry is compared with the one before it.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].first, all[i].first);
    for (const auto& [param, info] : all) EXPECT_EQ(info.FieldIndex, 0);
    struct Case {
        std::optional<ComponentFieldInfo> found;
        int component;
    };
    // Find is overloaded on the parameter enum, so the same name can be looked up through
    // different enums. Multitap gives MultitapEvent from both AllTypeParam and
    // ValueLogicGameParam, and PullDirection gives SwitchDirection from both AllTypeParam and
    // EnumLogicGameParam.
    const std::vector<Case> cases{
        {ComponentIndexDictionaries::Find(AllTypeParam::Multitap), GameComponentsLookup::MultitapEvent},
        {ComponentIndexDictionaries::Find(AllTypeParam::TapEvent), GameComponentsLookup::Tapped},
        {ComponentIndexDictionaries::Find(AllTypeParam::ShakeEvent), GameComponentsLookup::ShakedEvent},
        {ComponentIndexDictionaries::Find(AllTypeParam::PullDirection), GameComponentsLookup::SwitchDirection},
        {ComponentIndexDictionaries::Find(ValueLogicGameParam::IntCounter), GameComponentsLookup::GameLogicIntCounter},
        {ComponentIndexDictionaries::Find(ValueLogicGameParam::Multitap), GameComponentsLookup::MultitapEvent},
        {ComponentIndexDictionaries::Find(EnumLogicGameParam::PullDirection), GameComponentsLookup::SwitchDirection},
        {ComponentIndexDictionaries::Find(StringLogicGameParam::CurrentVorekRoom), GameComponentsLookup::CurrentVorekRoom},
    };
    for (const Case& c : cases) {
        // Must come before the next line, which dereferences the optional. A failed lookup ends
        // the test here, leaving the remaining rows unchecked.
        ASSERT_TRUE(c.found);
        EXPECT_EQ(c.found->ComponentIndex, c.component);
    }
    // An unknown parameter gives an empty optional here, whereas ComponentIndex on a getter with
    // no parameter throws.
    EXPECT_FALSE(ComponentIndexDictionaries::Find(AllTypeParam::None));
    // The sizes are fixed numbers, so adding an entry to one of these tables means updating its
    // count here.
    EXPECT_EQ(ComponentIndexDictionaries::ValueParams().size(), 9u);
    EXPECT_EQ(ComponentIndexDictionaries::EnumParams().size(), 5u);
    EXPECT_EQ(ComponentIndexDictionaries::StringParams().size(), 3u);
}

} // namespace
