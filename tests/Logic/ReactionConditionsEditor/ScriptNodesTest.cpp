/*
 * Checks how script graph nodes compile into LogicConfigEntity objects, what their ports and
 * titles are, and which wiring errors they raise. The fixture tests build a small graph in
 * StoryGraphTestWorld, link ports by name, then inspect either the node itself or the entity that
 * Compile returns for a UID. Setup lambdas run before a node's ports are built, so settings that
 * shape the ports belong there, and links must exist before a compile that is to follow them. The
 * fixture shares one script entity among the compiles of a test. The closing test needs no graph
 * and covers the registry that creates nodes by class name.
 */
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptNodes.h"

#include "Logic/BaseReactionActionsCommandFactory.h"
#include "Logic/NodeLogicData.h"
#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"
#include "StoryGraphTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Platform::Graph::Node;
using Vorek::ReactionConditionsEditor::Testing::StoryGraphTestWorld;
using Names = std::vector<std::string>;

// An action node that records the order in which it stamps entities.
class RecordingAction final : public Node, public IActionLogicNode {
public:
    // Being const, this can still append through the stamps pointer. The pointer must be set
    // before the node is compiled as a group member; a test that only wires the node can leave it
    // null.
    void InitializeAction(LogicConfigEntity& entity) const override
    {
        (void)entity;
        stamps->push_back(UID());
    }
    // Not owned: the test's vector must outlive every compile that reaches this node.
    std::vector<std::string>* stamps = nullptr;

protected:
    void RegisterPorts() override { AddInputPort("Connection", "bool"); }
};

// Supplies branches and inherited descriptive fields to a ScriptableObjectLogicNode. The execution
// hooks do nothing, so tests that use it cover graph structure and compilation, not runtime
// behaviour.
class FakeLogicConfig final : public Vorek::Configs::ScriptableObjectLogicConfig {
public:
    std::optional<std::vector<std::string>> GetBranches() const override { return branches; }
    void ExecuteAction(GameEntity&, Contexts&, LogicConfigEntity&, std::uint64_t, std::uint64_t, int) const override {}
    void DefineNextNode(Contexts&, LogicConfigEntity&, int) const override {}
    // Empty optional by default, which is different from a list with no entries. Fill it before
    // the node that uses this config is added.
    std::optional<std::vector<std::string>> branches;
};

class ScriptNodesTest : public ::testing::Test {
protected:
    ScriptNodesTest() { script.AddLogicScript("main"); }

    // Runs one node's InitializeNode against the shared script entity. The uid must name a node
    // that implements IScriptNode, because the cast result is used directly. The result can be
    // null: a ConnectionsGrouper yields no entity.
    LogicConfigEntity* Compile(const std::string& uid)
    {
        const auto* node = dynamic_cast<const IScriptNode*>(world.graph.FindNode(uid));
        return node->InitializeNode(script, *world.contexts.logicConfig, *world.contexts.services);
    }
    // Turns a wiring error into its text so that a test can compare the whole message. Other
    // exception types pass through and fail the test, and the fallback text differs from the
    // expected messages, so a missing throw shows up as a plain mismatch.
    std::string ThrownBy(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const ScriptGraphWiringError& error) {
            return error.what();
        }
        return "nothing thrown";
    }
    static Names Outputs(const Node& node)
    {
        Names names;
        for (const auto* port : node.OutputPorts()) names.push_back(port->name());
        return names;
    }

    StoryGraphTestWorld world;
    // Refers to an entity created in the world's logicConfig, so it must stay declared after
    // world: members are initialised in declaration order.
    LogicConfigEntity& script = world.contexts.logicConfig->CreateEntity();
};

TEST_F(ScriptNodesTest, AnActionsGroupCompilesItsMembersPortByPortInConnectionOrder)
{
    std::vector<std::string> stamps;
    auto& group = world.Add<ActionsGroup>("group");
    auto& end = world.Add<EndScript>("end");
    world.Connect(group, "Next", end, "Connection");
    for (const char* uid : {"a", "b", "c"}) {
        auto& action = world.Add<RecordingAction>(uid, [&](auto& n) { n.stamps = &stamps; });
        // Node a is linked first but to the higher port, while b and c share Action 1. This
        // separates port order from link order: going by ports gives b, c, then a, whereas going
        // by links alone would give a, b, c.
        const char* port = std::string(uid) == "a" ? "Action 3" : "Action 1";
        world.Connect(group, port, action, "Connection");
    }

    LogicConfigEntity* entity = Compile("group");

    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(stamps, (Names{"b", "c", "a"}));
    EXPECT_EQ(entity->scriptNodeType().Id, ScriptLogicNodeType::ActionsGroup);
    EXPECT_EQ(entity->nextScriptNode().Id, "end");
    EXPECT_EQ(entity->bindToLogicScript().ScriptName, "main");
    EXPECT_EQ(entity->logicScriptNode().ID, "group");
    // The world's identifier service is seeded with 100 and this compile is expected to take the
    // first number, hence 101. Drawing another identifier earlier in the test would shift it.
    EXPECT_EQ(entity->commonId().Value, 101u);
    auto factory = std::dynamic_pointer_cast<BaseReactionActionsCommandFactory>(entity->requestFactory().Value);
    ASSERT_TRUE(factory);
    std::vector<std::string> registered;
    // The factory holds action interfaces, which are cast across to Node to read the UID. This
    // works because RecordingAction derives from both.
    for (const auto* action : factory->actionInitializers())
        registered.push_back(dynamic_cast<const Node*>(action)->UID());
    EXPECT_EQ(registered, (Names{"b", "c", "a"}));
    EXPECT_EQ(Outputs(group), (Names{"Next", "Action 1", "Action 2", "Action 3", "Action 4", "Action 5", "Action 6"}));
}

TEST_F(ScriptNodesTest, ALinkThroughGroupersResolvesToTheNodeAfterThem)
{
    auto& start = world.Add<StartScript>("start");
    auto& first = world.Add<ConnectionsGrouper>("g1");
    // Two input ports are needed here because the link from g1 goes into "Connection 2".
    auto& second = world.Add<ConnectionsGrouper>("g2", [](auto& n) { n.ActionsCount = 2; });
    auto& group = world.Add<ActionsGroup>("group");
    auto& end = world.Add<EndScript>("end");
    world.Connect(start, "Next", first, "Connection 1");
    world.Connect(first, "Next", second, "Connection 2");
    world.Connect(second, "Next", group, "Connection");
    world.Connect(group, "Next", end, "Connection");

    LogicConfigEntity* entity = Compile("start");

    // The path is start, g1, g2, group. The groupers are passed over, so the stored link is
    // "group" and not "g1".
    EXPECT_EQ(entity->nextScriptNode().Id, "group");
    EXPECT_EQ(entity->scriptNodeType().Id, ScriptLogicNodeType::StartScript);
    EXPECT_EQ(Compile("g1"), nullptr);
    EXPECT_EQ(start.tag(), "start");
    EXPECT_EQ(start.ID(), "start");
    EXPECT_EQ(second.InputPorts().size(), 2u);
}

TEST_F(ScriptNodesTest, AStartNextScriptStartsAtTheNodeAfterIt)
{
    auto& start = world.Add<StartNextScript>("start");
    auto& end = world.Add<EndScript>("end", [](auto& n) { n.EventMessage = "bye"; });
    world.Connect(start, "Next", end, "Connection");

    // Unlike StartScript, whose ID is its own UID, this node reports the ID of the node its Next
    // port leads to, yet it still compiles to the StartScript type.
    EXPECT_EQ(start.ID(), "end");
    LogicConfigEntity* entity = Compile("start");
    EXPECT_EQ(entity->scriptNodeType().Id, ScriptLogicNodeType::StartScript);
    LogicConfigEntity* endEntity = Compile("end");
    EXPECT_EQ(endEntity->endMessageData().Message, "bye");
    EXPECT_FALSE(endEntity->hasNextScriptNode());
    EXPECT_EQ(end.DisplayName(), "End: bye");
}

TEST_F(ScriptNodesTest, WiringFaultsNameTheNodeAndTheGraph)
{
    auto& start = world.Add<StartScript>("start");
    auto& loose = world.Add<ConnectionsGrouper>("loose");
    auto& looped = world.Add<ConnectionsGrouper>("looped");
    auto& group = world.Add<TriggersGroup>("trig");
    // A grouper that leads only to itself has no real node after it. Resolving it must end in the
    // same error as an unlinked grouper instead of following the loop for ever.
    world.Connect(looped, "Next", looped, "Connection 1");
    world.Connect(start, "Next", loose, "Connection 1");

    EXPECT_EQ(ThrownBy([&] { (void)loose.NodeId(); }), "Node without connection: loose; in graph: reaction");
    EXPECT_EQ(ThrownBy([&] { (void)looped.NodeId(); }), "Node without connection: looped; in graph: reaction");
    EXPECT_EQ(ThrownBy([&] { (void)group.GetRootNode(); }), "TriggerNode without root node: trig; in graph: reaction");
    auto& lonely = world.Add<StartScript>("lonely");
    // A start node with no Next link fails during compilation, with different wording from the
    // groupers' error.
    EXPECT_EQ(ThrownBy([&] { (void)Compile("lonely"); }), "TriggerNode without connection: lonely for script: reaction");
    (void)lonely;
}

TEST_F(ScriptNodesTest, ANestedTriggerGroupHasTheOuterRootAndNoNextLink)
{
    auto& start = world.Add<StartScript>("start");
    auto& outer = world.Add<TriggersGroup>("outer");
    auto& inner = world.Add<TriggersGroupAllOf>("inner");
    auto& end = world.Add<EndScript>("end");
    world.Connect(start, "Next", outer, "Connection");
    world.Connect(outer, "Next", end, "Connection");
    // Hanging inner from a trigger port, not from Next, is what makes it nested: its root is then
    // outer, and it gets no next link of its own.
    world.Connect(outer, "Trigger 2", inner, "Connection");

    EXPECT_EQ(outer.GetRootNode(), "outer");
    EXPECT_EQ(inner.GetRootNode(), "outer");
    EXPECT_EQ(Compile("outer")->nextScriptNode().Id, "end");
    LogicConfigEntity* nested = Compile("inner");
    // The AllOf variant shares the TriggersGroup type id, so this id alone does not tell the two
    // kinds apart.
    EXPECT_EQ(nested->scriptNodeType().Id, ScriptLogicNodeType::TriggersGroup);
    EXPECT_FALSE(nested->hasNextScriptNode());
    // Only inner counts as a member; the EndScript on the Next port is not gathered.
    EXPECT_EQ(outer.GatherMembers<ITriggersGraphNode>().size(), 1u);
    EXPECT_EQ(inner.TriggersCollector.TargetType, ActionTargetType::GraphUserObject);
    EXPECT_EQ(outer.DisplayName(), "TriggersGroupAnyOf");
}

TEST_F(ScriptNodesTest, SelectorsCompileWithTheirRecordsAndNoNextLink)
{
    auto& question = world.Add<QuestionBranchSelectorNode>("question");
    auto& counter = world.Add<CounterSelectorBranchNode>("counter", [](auto& n) {
        n.CounterTag = "counts";
        // Each entry becomes an output port of the same name, so the list has to be in place
        // before the ports are built.
        n.Params = Names{"first", "second"};
    });
    auto& games = world.Add<CompleteGameCountSelectorNode>("games", [](auto& n) { n.CompleteGameCount = 3; });
    auto& plot = world.Add<PlotLogicConditionSelectorBranchNode>("plot");
    auto& mood = world.Add<VorekMoodBranchSelectorNode>("mood");
    auto& a = world.Add<EndScript>("a");
    auto& b = world.Add<EndScript>("b");
    world.Connect(mood, "SharkBranch", a, "Connection");
    // A second link on the same port shows which one wins: GetConnectionByName returns the earlier
    // target, "a".
    world.Connect(mood, "SharkBranch", b, "Connection");

    EXPECT_EQ(Compile("question")->questionLogicNodeData().DataName, "QuestionDataName");
    LogicConfigEntity* counted = Compile("counter");
    EXPECT_EQ(counted->counterSelectorNodeData().CounterTag, "counts");
    EXPECT_EQ(*counted->counterSelectorNodeData().Params, (Names{"first", "second"}));
    EXPECT_EQ(Outputs(counter), (Names{"first", "second"}));
    const CompleteGameCountSelectorData* data = nullptr;
    // The cast reports success and fills data through its argument. The assertion stops the test
    // before a null pointer could be read below.
    ASSERT_TRUE(Compile("games")->logicNodeData().Data->GetCastedData(data));
    EXPECT_EQ(data->CompleteGameCount, 3);
    EXPECT_EQ(Compile("plot")->plotLogicConditionParam().paramName, "");
    EXPECT_EQ(plot.DisplayName(), "Plot logic condition selector: null");
    LogicConfigEntity* moodEntity = Compile("mood");
    EXPECT_EQ(moodEntity->scriptNodeType().Id, ScriptLogicNodeType::VorekMoodBranchSelector);
    EXPECT_FALSE(moodEntity->hasNextScriptNode());
    EXPECT_EQ(mood.GetConnectionByName("SharkBranch"), "a");
    EXPECT_EQ(mood.GetConnectionByName("LoveBranch"), std::nullopt);
    // A name that leads nowhere gives an empty optional, not an exception.
    EXPECT_EQ(mood.GetConnectionByName("Missing"), std::nullopt);
    EXPECT_EQ(games.DisplayName(), "CompleteGameCount: 3");
    (void)question;
}

TEST_F(ScriptNodesTest, ASelfControlledNodeTakesItsBranchesAndTitleFromItsConfig)
{
    auto config = std::make_shared<FakeLogicConfig>();
    config->name = "pause";
    config->LogicConfigName = "IntervalPause";
    config->LogicConfigDescription = "waits";
    // The blank middle entry must produce no port, so three branches give two ports after Next:
    // First and Third.
    config->branches = Names{"First", "", "Third"};
    config->ComponentIndices = std::set<int>{4, 9};
    auto& node = world.Add<ScriptableObjectLogicNode>("self", [&](auto& n) { n.config = config; });
    auto& bare = world.Add<ScriptableObjectLogicNode>("bare");
    auto& end = world.Add<EndScript>("end");
    world.Connect(node, "Next", end, "Connection");

    EXPECT_EQ(Outputs(node), (Names{"Next", "First", "Third"}));
    EXPECT_EQ(Outputs(bare), (Names{"Next"}));
    EXPECT_EQ(node.DisplayName(), "IntervalPause: pause");
    EXPECT_EQ(node.description(), "waits");
    EXPECT_EQ(bare.DisplayName(), "ScriptableObjectLogic null config");
    EXPECT_EQ(node.ComponentIndices(), (std::vector<int>{4, 9}));
    EXPECT_TRUE(bare.ComponentIndices().empty());
    EXPECT_EQ(node.GetInputRootNode(), nullptr);
    EXPECT_EQ(node.BindToPool(), "self");

    LogicConfigEntity* entity = Compile("self");
    EXPECT_EQ(entity->scriptNodeType().Id, ScriptLogicNodeType::ScriptableObjectLogicNode);
    EXPECT_EQ(entity->nextScriptNode().Id, "end");
    LogicConfigEntity& command = world.contexts.logicConfig->CreateEntity();
    // The same node can also act as an action. Here it stamps a separate entity with its own UID
    // as the config to move to.
    node.InitializeAction(command);
    EXPECT_EQ(command.defineNextScriptableObjectLogicMove().ConfigId, "self");
}

TEST_F(ScriptNodesTest, TryAddPortGrowsAGroupOnlyWhenEveryPortExists)
{
    auto& group = world.Add<ActionsGroup>("group", [](auto& n) { n.ActionsCount = 1; });
    auto& action = world.Add<RecordingAction>("a");
    world.Connect(group, "Action 1", action, "Connection");

    // The count goes from 1 to 2 because Action 1 exists, and the link already on that port must
    // survive the growth.
    group.TryAddPort();

    EXPECT_EQ(group.ActionsCount, 2);
    EXPECT_EQ(Outputs(group), (Names{"Next", "Action 1", "Action 2"}));
    EXPECT_EQ(group.GetOutputPort("Action 1")->connectionCount(), 1);
    // With the count at 2 but Action 2 gone from the map, the group is incomplete, so the next
    // call must leave the count alone.
    group.actionPorts.erase("Action 2");
    group.TryAddPort();
    EXPECT_EQ(group.ActionsCount, 2);
}

TEST(StoryNodeTypesTest, EveryTypeIsMadeByItsClassName)
{
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    RegisterStoryNodeTypes(registry);

    // A node type from each family of nodes.
    for (const char* name : {"CanExecuteActions", "TriggersGroupAllOf", "ScriptTrigger", "VorekSwipeComboActionNode",
                             "StartLogicScriptAction", "ShowHudTextActionNode", "ChangeValueParamActionNode"})
        EXPECT_NE(std::find(registry.typeNames().begin(), registry.typeNames().end(), name), registry.typeNames().end())
            << name;
    // The cast checks the concrete type, not just that something was created. The temporary owner
    // lives until the end of the full expression, so the raw pointer is still valid when compared.
    EXPECT_NE(dynamic_cast<CanExecuteActions*>(registry.Create("CanExecuteActions").get()), nullptr);
    EXPECT_NE(dynamic_cast<SwipeEventDefinedParam*>(registry.Create("SwipeEventDefinedParam").get()), nullptr);
    EXPECT_NE(dynamic_cast<TriggersGroupAllOf*>(registry.Create("TriggersGroupAllOf").get()), nullptr);
    EXPECT_NE(dynamic_cast<ScriptableObjectLogicNode*>(registry.Create("ScriptableObjectLogicNode").get()), nullptr);
    // Goes through the registered names themselves, so a newly registered type is covered without
    // being added to the list above.
    for (const std::string& name : registry.typeNames()) EXPECT_NE(registry.Create(name), nullptr) << name;
}

} // namespace
