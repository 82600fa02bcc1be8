// Script graph execution in a running story world: starting a main script, binding
// script commands to the container that runs their script, and the walk from node to
// node within one command and pass.

#include "support/TestWorld.h"

#include "Configs/Logic/StoryLoader.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Platform/Graph/NodeFields.h"
#include "Systems/LogicSystems/ScriptLogic/SetExecutionScriptModeEntitySystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Vorek::Testing::TestWorld;
using Names = std::vector<std::string>;

namespace {

const std::filesystem::path WalksStory =
    std::filesystem::path(__FILE__).parent_path() / "../../support/stories/execution-walks";

constexpr std::uint64_t Object = 900;
constexpr int Lane = 7;

// An action node of these tests: labels every command it stamps, through a component
// no system of the world reads.
class RecordAction final : public Vorek::Platform::Graph::Node, public Vorek::ReactionConditionsEditor::IActionLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override { Label = fields.String("Label"); }
    void InitializeAction(LogicConfigEntity& entity) const override { entity.AddGraffitiBatchInfo(Label); }
    std::string Label;

protected:
    void RegisterPorts() override { AddInputPort("Connection", "bool"); }
};

std::shared_ptr<Vorek::Configs::ReactionsLogicConfig> LoadWalks()
{
    static const Vorek::Platform::Graph::NodeTypeRegistry registry = [] {
        Vorek::Platform::Graph::NodeTypeRegistry types;
        Vorek::ReactionConditionsEditor::RegisterStoryNodeTypes(types);
        types.Register<RecordAction>("RecordAction");
        return types;
    }();
    Vorek::Configs::StoryReport report;
    auto config = Vorek::Configs::StoryLoader(registry, &Vorek::Configs::StoryConfigTypes()).Load(WalksStory, report);
    if (!config) throw std::runtime_error("the walks story does not load:\n" + report.Text());
    return config;
}

// In the place of ActionsFeature, so after the script feature: per pass, what the
// commands taken in the pass carried, and where the main container stands then.
class PassProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    explicit PassProbe(TestWorld& world) : world_(world) {}

    void Execute() override
    {
        Names carried;
        for (LogicConfigEntity* command :
             world_.contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()).GetEntities()) {
            if (command->hasStartScriptAction()) carried.push_back("start " + command->startScriptAction().ScriptId);
            if (command->hasExecuteScriptGraphFromNode())
                carried.push_back("walk " + command->executeScriptGraphFromNode().NodeId);
            if (command->hasGraffitiBatchInfo()) carried.push_back("action " + command->graffitiBatchInfo().GraffitiBatchId);
        }
        std::sort(carried.begin(), carried.end());
        std::string pass;
        for (const std::string& item : carried) pass += (pass.empty() ? "" : ", ") + item;
        GameEntity* main = world_.contexts.game->logicMainScriptContainerEntity();
        pass += " | main at " + (main != nullptr && main->hasLogicScriptMode() ? main->logicScriptMode().ScriptNodeId : "-");
        frames.resize(static_cast<std::size_t>(world_.frame()));
        frames.back().push_back(pass);
    }

    // Per frame (from 1), one line per pass.
    std::vector<Names> frames;

private:
    TestWorld& world_;
};

// The world on the walks story, with the probe in place, started.
struct ScriptStory {
    ScriptStory()
    {
        world.configs.ReactionsLogicConfig = LoadWalks();
        probe = &world.ReplaceMember<PassProbe>("ActionsFeature", world);
        world.Start();
    }

    GameEntity& Main() { return *world.contexts.game->logicMainScriptContainerEntity(); }

    // Between frames: a command for the object that starts the script as the main script.
    LogicConfigEntity& StartMain(const std::string& script)
    {
        LogicConfigEntity& command = world.PushCommand(Object, "start", Lane);
        command.AddStartScriptAction(script);
        return command;
    }

    // A container of the game that stands at the node of the script.
    GameEntity& Container(std::uint64_t id, const std::string& script, const std::string& node)
    {
        GameEntity& container = world.contexts.game->CreateEntity();
        container.AddUnsavableId(id);
        container.AddLogicScriptMode(script, node, 0);
        return container;
    }

    // A compiled node of the script made by hand, for walks over graphs the story's
    // checks refuse or that change between walks.
    LogicConfigEntity& HandNode(const std::string& script, const std::string& id, ScriptLogicNodeType type)
    {
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        entity.AddBindToLogicScript(script);
        entity.AddLogicScriptNode(id);
        entity.AddScriptNodeType(type);
        return entity;
    }

    // A change made by hand between walks, and the node the walks after it stop at.
    struct NodeChange {
        const char* what;
        std::function<void()> change;
        std::string endsAt;
    };

    // Walks the container's script from the node in a frame; answers where it stops.
    std::string WalkAndStop(GameEntity& container, const std::string& script, const std::string& node)
    {
        Walk(container.unsavableId().Value, script, node);
        world.Frame();
        return container.logicScriptMode().ScriptNodeId;
    }

    // Between frames: a command that walks the script from the node, with its process
    // data and bound to the container, as the entity-script action makes its own.
    LogicConfigEntity& Walk(std::uint64_t containerId, const std::string& script, const std::string& node,
                            std::uint64_t object = Object)
    {
        LogicConfigEntity& processData = world.contexts.logicConfig->CreateEntity();
        processData.AddUnsavableId(nextProcessDataId++);
        processData.isActionsExecutionProcessData(true);
        processData.AddTriggeredObjectId(object);
        processData.AddActionsGraphUserId(containerId);
        processData.AddGraphEntityId(containerId);
        LogicConfigEntity& command = world.PushCommand(object, "walk", Lane);
        command.AddExecuteScriptGraphFromNode(node, script);
        command.AddActionsExecutionProcessDataId(processData.unsavableId().Value);
        command.AddLogicScriptModeEntityId(containerId);
        return command;
    }

    std::vector<const Vorek::Metrics::Events::StartMainGraphEvent*> StartEvents()
    {
        std::vector<const Vorek::Metrics::Events::StartMainGraphEvent*> events;
        if (!world.contexts.calculations->hasMetricEvents()) return events;
        for (const auto& event : *world.contexts.calculations->metricEvents().Events)
            if (const auto* start = dynamic_cast<const Vorek::Metrics::Events::StartMainGraphEvent*>(event.get()))
                events.push_back(start);
        return events;
    }

    TestWorld world;
    PassProbe* probe = nullptr;
    std::uint64_t nextProcessDataId = 50'000;
};

class ScriptExecutionTest : public ::testing::Test, public ScriptStory {};

TEST_F(ScriptExecutionTest, AWalkRunsEveryNodeThatGoesOnInOnePassAndItsCommandsInTheNextPassesInOrder)
{
    StartMain("Walk");
    world.Frame();

    // The start command in the second pass, the walk in the next; the two groups'
    // commands run one per pass afterwards while the script waits at its group.
    EXPECT_EQ(probe->frames.at(0), (Names{" | main at -", "start Walk | main at walk-start",
                                          "walk walk-start | main at walk-wait", "action A | main at walk-wait",
                                          "action B | main at walk-wait"}));
    EXPECT_EQ(Main().logicScriptMode().ScriptId, "Walk");
    EXPECT_EQ(Main().graphUserPriority().Priority, 5);
    EXPECT_EQ(world.Errors(), Names{});
}

TEST_F(ScriptExecutionTest, TheFirstMainScriptOfAGameIsTimedFromItsStartAndLaterStartsKeepThatTime)
{
    StartMain("Short");
    world.Frame();
    ASSERT_FALSE(Main().hasLogicScriptMode()) << "the short script ends in its first walk";

    world.clock().Set(TestWorld::StartTime().AddSeconds(130 * 60));
    StartMain("Short");
    world.Frame();

    const auto events = StartEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->Name, "StartGame");
    EXPECT_EQ(events[0]->TimeSinceStart2, 0.0);
    EXPECT_EQ(events[1]->Name, "StartGame");
    EXPECT_EQ(events[1]->TimeSinceStart2, 120.0);
    EXPECT_EQ(Main().startLogicScriptModeTime().Time, TestWorld::StartTime());
    EXPECT_EQ(world.Errors(), Names{});
}

TEST_F(ScriptExecutionTest, AStartOnAMainContainerThatRunsAScriptLeavesTheRunningScript)
{
    StartMain("Walk");
    world.Frame();
    StartMain("Short");
    world.Frame();

    EXPECT_EQ(world.Errors(), Names{"Main script container still runs script: Walk; script: Short is not started"});
    EXPECT_EQ(probe->frames.at(1), (Names{" | main at walk-wait", "start Short | main at walk-wait"}));
    EXPECT_EQ(StartEvents().size(), 1u);
}

TEST_F(ScriptExecutionTest, AScriptThatDoesNotExistIsNotStarted)
{
    StartMain("Nowhere");
    world.Frame();

    EXPECT_EQ(world.Errors(), Names{"Cant find script with name: Nowhere"});
    EXPECT_FALSE(Main().hasLogicScriptMode());
    EXPECT_TRUE(StartEvents().empty());
    EXPECT_EQ(probe->frames.at(0).size(), 2u) << "no walk command";
}

TEST_F(ScriptExecutionTest, ALoopSelectorWithoutItsLoopBranchRunsOnceAndEndsTheWalk)
{
    GameEntity& container = Container(701, "Loop", "loop-start");
    Walk(701, "Loop", "loop-start");
    world.Frame();

    EXPECT_EQ(world.Errors(), Names{"Node without connection: loop-select"});
    EXPECT_EQ(container.logicScriptMode().ScriptNodeId, "loop-select");
}

TEST_F(ScriptExecutionTest, AWalkThatComesBackToANodeStopsThereAndNamesTheScriptAndTheNode)
{
    // Three nodes that all go on, in a ring; the story's checks refuse such a script,
    // so it is compiled by hand.
    const auto node = [&](const std::string& id, const std::string& next) {
        HandNode("Ring", id, ScriptLogicNodeType::StartScript).AddNextScriptNode(next);
    };
    node("ring-c", "ring-a");
    node("ring-a", "ring-b");
    node("ring-b", "ring-a");
    GameEntity& first = Container(701, "Ring", "ring-c");
    GameEntity& second = Container(702, "Ring", "ring-b");
    Walk(701, "Ring", "ring-c", 901);
    Walk(702, "Ring", "ring-b", 902);
    world.Frame();

    Names errors = world.Errors();
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(errors, (Names{"Script: Ring loops at node: ring-a without a node that waits or ends; the walk stops at: ring-b",
                             "Script: Ring loops at node: ring-b without a node that waits or ends; the walk stops at: ring-a"}));
    EXPECT_EQ(first.logicScriptMode().ScriptNodeId, "ring-b");
    EXPECT_EQ(second.logicScriptMode().ScriptNodeId, "ring-a");
}

TEST_F(ScriptExecutionTest, AWalkGoesOnToTheNodeItsLinkNamesNowWhateverEarlierWalksFound)
{
    // Compiled by hand, so that links and nodes can change between walks.
    const auto node = [&](const std::string& id, ScriptLogicNodeType type) -> LogicConfigEntity& {
        return HandNode("Hops", id, type);
    };
    LogicConfigEntity& start = node("hop-start", ScriptLogicNodeType::StartScript);
    start.AddNextScriptNode("hop-wait");
    LogicConfigEntity* wait = &node("hop-wait", ScriptLogicNodeType::TriggersGroup);
    GameEntity& container = Container(701, "Hops", "hop-start");
    const auto walkFromStart = [&] { return WalkAndStop(container, "Hops", "hop-start"); };
    ASSERT_EQ(walkFromStart(), "hop-wait");

    const std::vector<NodeChange> changes = {
        {"the link names another node", [&] { start.ReplaceNextScriptNode("hop-other"); }, "hop-start"},
        {"a node is made under the id", [&] { node("hop-other", ScriptLogicNodeType::TriggersGroup); }, "hop-other"},
        {"the link names the first node again", [&] { start.ReplaceNextScriptNode("hop-wait"); }, "hop-wait"},
        {"the node is made again, now going on",
         [&] {
             wait->Destroy();
             wait = &node("hop-wait", ScriptLogicNodeType::StartScript);
             wait->AddNextScriptNode("hop-other");
         },
         "hop-other"},
        {"the node loses its id", [&] { wait->RemoveLogicScriptNode(); }, "hop-start"},
    };
    for (const NodeChange& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(walkFromStart(), c.endsAt);
        EXPECT_EQ(world.Errors(), Names{});
    }
}

TEST_F(ScriptExecutionTest, AWalkRunsEachNodeAsItsKindAndIdStandNowWhateverEarlierWalksFound)
{
    // Each walk runs start -> middle -> end; between walks a node changes its kind or
    // its id, or the middle one is made again, and the next walk must see it.
    const auto node = [&](const std::string& id, ScriptLogicNodeType type) -> LogicConfigEntity& {
        return HandNode("Kinds", id, type);
    };
    LogicConfigEntity& start = node("kind-start", ScriptLogicNodeType::StartScript);
    start.AddNextScriptNode("kind-middle");
    LogicConfigEntity* middle = &node("kind-middle", ScriptLogicNodeType::StartScript);
    middle->AddNextScriptNode("kind-end");
    node("kind-end", ScriptLogicNodeType::TriggersGroup);
    GameEntity& container = Container(703, "Kinds", "kind-start");
    const auto walkFromStart = [&] { return WalkAndStop(container, "Kinds", "kind-start"); };
    ASSERT_EQ(walkFromStart(), "kind-end");
    ASSERT_EQ(walkFromStart(), "kind-end"); // the second walk goes by what the first found

    const std::vector<NodeChange> changes = {
        {"the middle node waits now", [&] { middle->ReplaceScriptNodeType(ScriptLogicNodeType::TriggersGroup); },
         "kind-middle"},
        {"the middle node goes on again", [&] { middle->ReplaceScriptNodeType(ScriptLogicNodeType::StartScript); },
         "kind-end"},
        {"the middle node takes another id", [&] { middle->ReplaceLogicScriptNode("kind-renamed"); }, "kind-start"},
        {"the link names the new id", [&] { start.ReplaceNextScriptNode("kind-renamed"); }, "kind-end"},
        {"the middle node is made again under the id, waiting",
         [&] {
             middle->Destroy();
             middle = &node("kind-renamed", ScriptLogicNodeType::TriggersGroup);
         },
         "kind-renamed"},
        {"the middle node loses its kind", [&] { middle->RemoveScriptNodeType(); }, "kind-start"},
    };
    for (const NodeChange& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        // Twice: the first walk after the change finds the nodes again, the second
        // goes by what the first found.
        EXPECT_EQ(walkFromStart(), c.endsAt);
        EXPECT_EQ(walkFromStart(), c.endsAt);
        Names errors = world.Errors();
        if (std::string(c.what) == "the middle node loses its kind") {
            // The node without a kind stops the walk with an error naming it, at each walk.
            ASSERT_EQ(errors.size(), 2u);
            EXPECT_NE(errors[0].find("No logic for script node type"), std::string::npos);
            EXPECT_NE(errors[0].find("kind-renamed"), std::string::npos);
        } else {
            EXPECT_EQ(errors, Names{});
        }
    }
}

TEST_F(ScriptExecutionTest, AWalkStartsFromTheNodeItsCommandNamesNowWhateverEarlierWalksFound)
{
    // Compiled by hand, so that the first node can change between walks.
    const auto node = [&](const std::string& id, ScriptLogicNodeType type) -> LogicConfigEntity& {
        return HandNode("Hops", id, type);
    };
    LogicConfigEntity* start = &node("hop-start", ScriptLogicNodeType::StartScript);
    start->AddNextScriptNode("hop-wait");
    node("hop-wait", ScriptLogicNodeType::TriggersGroup);
    node("hop-other", ScriptLogicNodeType::TriggersGroup);
    GameEntity& container = Container(702, "Hops", "hop-wait");
    const auto walkFromStart = [&] {
        container.ReplaceLogicScriptMode("Hops", "hop-none", 0);
        return WalkAndStop(container, "Hops", "hop-start");
    };
    ASSERT_EQ(walkFromStart(), "hop-wait");
    ASSERT_EQ(walkFromStart(), "hop-wait");

    const std::vector<NodeChange> changes = {
        {"the first node is made again, linked elsewhere",
         [&] {
             start->Destroy();
             start = &node("hop-start", ScriptLogicNodeType::StartScript);
             start->AddNextScriptNode("hop-other");
         },
         "hop-other"},
        {"the first node loses its id", [&] { start->RemoveLogicScriptNode(); }, "hop-none"},
        {"another node takes the id",
         [&] {
             LogicConfigEntity& taker = node("hop-start", ScriptLogicNodeType::StartScript);
             taker.AddNextScriptNode("hop-wait");
         },
         "hop-wait"},
    };
    for (const NodeChange& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(walkFromStart(), c.endsAt);
        EXPECT_EQ(world.Errors(), Names{});
    }
}

TEST_F(ScriptExecutionTest, ASelectorWhoseChosenBranchIsNotConnectedEndsTheWalkInsteadOfFollowingAnEarlierBranch)
{
    // The first container finds no Vorek and takes the connected "TheyBranch"; the
    // second, for a Vorek whose player is He, chooses the unconnected "MaleBranch" of
    // the same node entity.
    Container(701, "Gender", "gender-start");
    Walk(701, "Gender", "gender-start");
    world.Frame();
    ASSERT_EQ(probe->frames.at(0).back(), "action They | main at -");

    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    vorek.AddPlayerGender(GenderType::He);
    GameEntity& second = Container(702, "Gender", "gender-start");
    Walk(702, "Gender", "gender-start");
    world.Frame();

    EXPECT_EQ(second.logicScriptMode().ScriptNodeId, "gender-select");
    EXPECT_EQ(probe->frames.at(1), (Names{" | main at -", "walk gender-start | main at -"}));
    EXPECT_EQ(world.Errors().size(), 1u);
}

TEST_F(ScriptExecutionTest, ASelectorLeadsToItsChosenBranchWhateverItsLinkWasMadeToNameBetweenVisits)
{
    // Without a Vorek the selector chooses "TheyBranch": the walk runs the They actions
    // group and waits at gender-wait. Between walks the selector's link is changed by
    // hand; the next visit must lead to the chosen branch again.
    GameEntity& container = Container(703, "Gender", "gender-start");
    const auto walk = [&] {
        Walk(703, "Gender", "gender-start");
        world.Frame();
        const Names& frame = probe->frames.back();
        const bool acted = std::find(frame.begin(), frame.end(), "action They | main at -") != frame.end();
        return container.logicScriptMode().ScriptNodeId + (acted ? " after They" : "");
    };
    ASSERT_EQ(walk(), "gender-wait after They");
    ASSERT_EQ(walk(), "gender-wait after They"); // the second visit goes by what the first found
    LogicConfigEntity* select = ContextsExtensions::GetEntityWithLogicScriptNode(*world.contexts.logicConfig, "gender-select");
    ASSERT_NE(select, nullptr);

    struct Change {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Change> changes = {
        {"the link names the node after the branch", [&] { select->ReplaceNextScriptNode("gender-wait"); }},
        {"the link is gone", [&] { select->RemoveNextScriptNode(); }},
        {"the link names no node", [&] { select->ReplaceNextScriptNode("gender-none"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(walk(), "gender-wait after They");
        EXPECT_EQ(select->nextScriptNode().Id, "gender-they");
        EXPECT_EQ(walk(), "gender-wait after They");
        EXPECT_EQ(world.Errors(), Names{});
    }
}

TEST(ScriptExecutionFailuresTest, ScriptCommandsThatCannotBeCarriedOutAreLoggedAndDoNothing)
{
    struct Case {
        const char* name;
        std::function<void(ScriptStory&)> push;
        Names errors;
    };
    const std::vector<Case> cases = {
        {"a container that does not exist",
         [](ScriptStory& test) { test.Walk(999, "Walk", "walk-start"); },
         {"Cant find scripModeEntity with id: 999"}},
        {"a node that does not exist", [](ScriptStory& test) { test.Walk(701, "Walk", "nowhere"); }, {}},
        {"an unbound command without process data",
         [](ScriptStory& test) {
             test.world.PushCommand(Object, "walk", Lane).AddExecuteScriptGraphFromNode("walk-start", "Walk");
         },
         {"Cant find graph user of script: Walk; node: walk-start"}},
        {"an unbound command for a graph user that does not run the script",
         [](ScriptStory& test) {
             LogicConfigEntity& processData = test.world.contexts.logicConfig->CreateEntity();
             processData.AddUnsavableId(5001);
             processData.isActionsExecutionProcessData(true);
             processData.AddActionsGraphUserId(701);
             LogicConfigEntity& command = test.world.PushCommand(Object, "walk", Lane);
             command.AddExecuteScriptGraphFromNode("walk-start", "Walk");
             command.AddActionsExecutionProcessDataId(5001);
         },
         {"Cant find container of script: Walk for graph user: 701; node: walk-start"}},
    };
    for (const Case& testCase : cases) {
        ScriptStory test;
        GameEntity& container = test.Container(701, "Loop", "loop-start");
        testCase.push(test);
        test.world.Frame();
        EXPECT_EQ(test.world.Errors(), testCase.errors) << testCase.name;
        EXPECT_EQ(container.logicScriptMode().ScriptNodeId, "loop-start") << testCase.name;
        EXPECT_FALSE(test.Main().hasLogicScriptMode()) << testCase.name;
    }
}

// A self-controlled node's asset that records the commands it is asked to move on.
class RecordingLogicConfig final : public Vorek::Configs::ScriptableObjectLogicConfig {
public:
    void ExecuteAction(GameEntity&, Contexts&, LogicConfigEntity&, std::uint64_t, std::uint64_t, int) const override {}
    void DefineNextNode(Contexts&, LogicConfigEntity& commandEntity, int hash) const override
    {
        moved.push_back(commandEntity.defineNextScriptableObjectLogicMove().ConfigId);
        hashes.push_back(hash);
    }
    mutable Names moved;
    mutable std::vector<int> hashes;
};

TEST_F(ScriptExecutionTest, ASelfControlledNodeWithoutAssetIsLoggedAndTheOtherCommandsOfThePassAreHandled)
{
    auto asset = std::make_shared<RecordingLogicConfig>();
    world.configs.ReactionsLogicConfig->scriptableObjectLogicConfigsByNodes["self-b"] = asset;
    world.PushCommand(901, "define", Lane).AddDefineNextScriptableObjectLogicMove("self-a");
    world.PushCommand(902, "define", Lane).AddDefineNextScriptableObjectLogicMove("self-b");
    world.Frame();

    EXPECT_EQ(world.Errors(), Names{" null config for node: self-a"});
    EXPECT_EQ(asset->moved, Names{"self-b"});
    ASSERT_EQ(asset->hashes.size(), 1u);
    EXPECT_NE(asset->hashes[0], Lane);
}

// The script map on its own: which container runs a script for a graph user.
class ScriptMapTest : public ::testing::Test {
protected:
    GameEntity& Container(std::uint64_t id, const std::string& script)
    {
        GameEntity& container = contexts.game->CreateEntity();
        container.AddUnsavableId(id);
        container.AddLogicScriptMode(script, script + "-start", 0);
        return container;
    }
    GameEntity& SubScript(std::uint64_t id, std::uint64_t mainGraphId, const std::string& script)
    {
        GameEntity& container = contexts.game->CreateEntity();
        container.AddUnsavableId(id);
        container.AddLogicSubScriptMode(mainGraphId);
        container.AddLogicScriptMode(script, script + "-start", 0);
        return container;
    }

    Contexts contexts;
    Vorek::Systems::LogicSystems::SetExecutionScriptModeEntitySystem system{contexts};
};

TEST_F(ScriptMapTest, ContainersEnterUnderTheirGraphUserMoveWithTheirScriptAndLeaveAtTheEnd)
{
    GameEntity& main = Container(10, "Story");
    GameEntity& sub = SubScript(11, 10, "Lamp");
    EXPECT_EQ(system.FindContainer(10, "Story"), 10u);
    EXPECT_EQ(system.FindContainer(10, "Lamp"), 11u);
    EXPECT_EQ(system.FindContainer(11, "Lamp"), std::nullopt);

    main.ReplaceLogicScriptMode("Story", "story-wait", 0);
    EXPECT_EQ(system.FindContainer(10, "Story"), 10u);
    main.ReplaceLogicScriptMode("Epilogue", "epilogue-start", 0);
    EXPECT_EQ(system.FindContainer(10, "Story"), std::nullopt);
    EXPECT_EQ(system.FindContainer(10, "Epilogue"), 10u);

    main.RemoveLogicScriptMode();
    sub.Destroy();
    EXPECT_EQ(system.FindContainer(10, "Epilogue"), std::nullopt);
    EXPECT_EQ(system.FindContainer(10, "Lamp"), std::nullopt);
    EXPECT_EQ(system.graphUsers(), 0u);
    EXPECT_EQ(system.pooledMaps(), 1u);

    // A later start of the same sub-script, on an entity object the destroyed one may
    // have left for reuse, is found with its own id.
    SubScript(12, 10, "Lamp");
    EXPECT_EQ(system.FindContainer(10, "Lamp"), 12u);
    EXPECT_EQ(system.pooledMaps(), 0u);
}

TEST_F(ScriptMapTest, ASubScriptContainerWhoseMarkArrivesLastCountsForItsMainGraph)
{
    // As a save may restore the components in any order.
    GameEntity& sub = Container(11, "Lamp");
    sub.AddLogicSubScriptMode(10);
    EXPECT_EQ(system.FindContainer(10, "Lamp"), 11u);
    EXPECT_EQ(system.FindContainer(11, "Lamp"), std::nullopt);

    sub.RemoveLogicSubScriptMode();
    EXPECT_EQ(system.FindContainer(11, "Lamp"), 11u);
    EXPECT_EQ(system.FindContainer(10, "Lamp"), std::nullopt);
}

TEST_F(ScriptMapTest, EveryReplaceThatChangesTheScriptMovesTheContainerWhateverReplacedBefore)
{
    GameEntity& main = Container(10, "Story");
    GameEntity& sub = SubScript(11, 10, "Lamp");
    struct Step {
        const char* what;
        std::function<void()> replace;
        std::vector<std::pair<std::string, std::optional<std::uint64_t>>> found;
    };
    const std::vector<Step> steps = {
        {"node to node of one script", [&] { main.ReplaceLogicScriptMode("Story", "story-wait", 0); },
         {{"Story", 10u}, {"Lamp", 11u}}},
        {"a sub-script container into another script",
         [&] { sub.ReplaceLogicScriptMode("Candle", "candle-start", 0); },
         {{"Lamp", std::nullopt}, {"Candle", 11u}, {"Story", 10u}}},
        {"the held mode itself, changed in place",
         [&] {
             LogicScriptMode& mode = main.logicScriptMode();
             mode.ScriptId = "Epilogue";
             main.ReplaceComponent(GameComponentsLookup::LogicScriptMode, &mode);
         },
         {{"Story", std::nullopt}, {"Epilogue", 10u}}},
        {"a container's id", [&] { main.ReplaceUnsavableId(12); },
         {{"Epilogue", std::nullopt}}},
        {"then its script", [&] { main.ReplaceLogicScriptMode("Coda", "coda-start", 0); },
         {{"Epilogue", std::nullopt}, {"Coda", std::nullopt}, {"Candle", 11u}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.replace();
        for (const auto& [script, container] : step.found) EXPECT_EQ(system.FindContainer(10, script), container) << script;
    }
    EXPECT_EQ(system.FindContainer(12, "Coda"), 12u);
}

TEST_F(ScriptMapTest, OfTwoContainersOfOneSubScriptTheOneLeftIsFoundWhenTheOtherEnds)
{
    GameEntity& first = SubScript(11, 10, "Lamp");
    GameEntity& second = SubScript(12, 10, "Lamp");
    second.Destroy();
    EXPECT_EQ(system.FindContainer(10, "Lamp"), 11u);
    first.Destroy();
    EXPECT_EQ(system.FindContainer(10, "Lamp"), std::nullopt);
}

TEST_F(ScriptMapTest, SeveralChangesBetweenTwoReadsAreAllTakenAtTheSecond)
{
    // Entered, then moved, replaced, destroyed and started anew before the map is
    // read again: the read answers for the containers as they are by then.
    GameEntity& main = Container(10, "Story");
    GameEntity& first = SubScript(11, 10, "Lamp");
    ASSERT_EQ(system.FindContainer(10, "Lamp"), 11u);

    main.ReplaceLogicScriptMode("Story", "story-wait", 0);
    main.ReplaceLogicScriptMode("Epilogue", "epilogue-start", 0);
    first.ReplaceLogicScriptMode("Lamp", "lamp-wait", 0);
    first.Destroy();
    SubScript(12, 10, "Candle");
    EXPECT_EQ(system.FindContainer(10, "Story"), std::nullopt);
    EXPECT_EQ(system.FindContainer(10, "Epilogue"), 10u);
    EXPECT_EQ(system.FindContainer(10, "Lamp"), std::nullopt);
    EXPECT_EQ(system.FindContainer(10, "Candle"), 12u);
}

TEST_F(ScriptMapTest, TheContainersOfOneSubScriptHandItOnAsTheyLeaveOrMoveAway)
{
    // Three containers of one sub-script, the last to enter found. Each case ends
    // them one by one (or moves one into another script) and names what is found
    // after each step; a container that was never the found one leaving must not
    // take the script with it, and the last one leaving must.
    struct Step {
        std::uint64_t container;
        const char* moveTo; // nullptr: the container is destroyed
        std::optional<std::uint64_t> lamp;
        std::optional<std::uint64_t> candle;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"the first to enter ends first",
         {{11, nullptr, 13u, std::nullopt}, {13, nullptr, 12u, std::nullopt}, {12, nullptr, std::nullopt, std::nullopt}}},
        {"a middle one ends first",
         {{12, nullptr, 13u, std::nullopt}, {11, nullptr, 13u, std::nullopt}, {13, nullptr, std::nullopt, std::nullopt}}},
        {"the found one moves away after another ended",
         {{11, nullptr, 13u, std::nullopt}, {13, "Candle", 12u, 13u}, {12, nullptr, std::nullopt, 13u}}},
        {"the others move away and the found one ends",
         {{11, "Candle", 13u, 11u}, {12, "Candle", 13u, 12u}, {13, nullptr, std::nullopt, 12u}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        std::vector<GameEntity*> containers;
        for (std::uint64_t id = 11; id <= 13; ++id) containers.push_back(&SubScript(id, 10, "Lamp"));
        ASSERT_EQ(system.FindContainer(10, "Lamp"), 13u);
        for (const Step& step : testCase.steps) {
            GameEntity& container = *containers[step.container - 11];
            if (step.moveTo == nullptr)
                container.Destroy();
            else
                container.ReplaceLogicScriptMode(step.moveTo, std::string(step.moveTo) + "-start", 0);
            EXPECT_EQ(system.FindContainer(10, "Lamp"), step.lamp) << "after " << step.container;
            EXPECT_EQ(system.FindContainer(10, "Candle"), step.candle) << "after " << step.container;
        }
        for (GameEntity* container : containers)
            if (container->isEnabled()) container->Destroy();
        EXPECT_EQ(system.graphUsers(), 0u);
    }
}

} // namespace
