// Trigger graphs in the story world. A script stands on a trigger group; a gesture
// fires one of the group's triggers (a reaction pooled under the outermost group), and
// in the pass in which the trigger's command runs the trigger graph is walked up from
// the trigger: the command is stamped with the script's move and the key to clear, the
// all-of groups record their fired members on the graph user, and the records of the
// key go once the script moves on.
//
// The fixture (tests/support/stories/triggers-graphs) fires its triggers by the kind
// of gesture: "<prefix>-tap" on a tap, "-rub" on a rub, "-swipe" on a swipe; the
// root script waits for a multitap, which no test makes.

#include "support/TestWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/HappenedScriptTriggersPools.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptNodes.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/TriggerGraphNodes.h"
#include "Logic/ReactionConditionsEditor/StoryGraphTestWorld.h"
#include "Services/SaveLoadService/SaveFiles.h"
#include "Services/SaveLoadService/SaveLoadService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Vorek;
using ReactionConditionsEditor::HappenedScriptTriggersPools;
using ReactionConditionsEditor::ITriggersGraphNode;
using ReactionConditionsEditor::ITriggersGraphStartNode;
using ReactionConditionsEditor::NextGraphStepInfo;
using Testing::TestWorld;
using Records = std::map<std::string, std::vector<std::string>>;

const std::filesystem::path Story =
    std::filesystem::path(__FILE__).parent_path() / "../../support/stories/triggers-graphs";

enum class Gesture { Tap, Rub, Swipe };

// In the place of the actions feature, so after the script logic: what every taken
// trigger command carried once its trigger graph was walked.
class MoveProbe final : public Platform::Ecs::IExecuteSystem {
public:
    struct Taken {
        int frame = 0;
        int pass = 0;
        std::string trigger;
        // NodeId and ScriptId of ExecuteScriptGraphFromNode; empty when not moved.
        std::string moveTo;
        std::string script;
        std::optional<std::string> clearHash;
    };

    explicit MoveProbe(TestWorld& world) : world_(world) {}

    void Execute() override
    {
        for (LogicConfigEntity* command : world_.contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
                 {&LogicConfigMatcher::ExecuteScriptTriggersGraph(), &LogicConfigMatcher::ExecuteReactionActions()}))
                 .GetEntities()) {
            Taken taken{world_.frame(), world_.passInFrame(), command->executeScriptTriggersGraph().StartNodeId, {}, {}, {}};
            if (command->hasExecuteScriptGraphFromNode()) {
                taken.moveTo = command->executeScriptGraphFromNode().NodeId;
                taken.script = command->executeScriptGraphFromNode().ScriptId;
            }
            if (command->hasClearTriggersGroupData()) taken.clearHash = command->clearTriggersGroupData().ClearHash;
            commands.push_back(taken);
        }
    }

    std::vector<Taken> commands;

private:
    TestWorld& world_;
};

// A trigger-graph node of the test's own: its step is set by the test.
class FakeTriggerNode final : public Platform::Graph::Node, public ITriggersGraphNode, public ITriggersGraphStartNode {
public:
    NextGraphStepInfo ExecuteNode(Contexts&, std::uint64_t) const override { return step; }
    NextGraphStepInfo ExecuteNode(const NextGraphStepInfo&, Contexts&, std::uint64_t) const override { return step; }
    const std::string& UID() const override { return Node::UID(); }
    std::string GetRootNode() const override { return UID(); }
    std::string ScriptId() const override { return "Fake"; }
    std::string GetTriggersGroupHash(std::uint64_t graphUserId) const override
    {
        return std::to_string(graphUserId) + "_" + UID();
    }
    NextGraphStepInfo step;

protected:
    void RegisterPorts() override {}
};

struct TriggerGraphWorld {
    // `world` may be given a loaded save before it starts.
    explicit TriggerGraphWorld(const std::function<void(TestWorld&)>& beforeStart = {})
    {
        probe = &world.ReplaceMember<MoveProbe>("ActionsFeature", world);
        if (beforeStart) beforeStart(world);
        world.Start();
        // The root script waits on its own trigger graph, which no test fires.
        world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
    }

    GameEntity& main() { return *world.contexts.game->logicMainScriptContainerEntity(); }
    std::uint64_t mainId() { return main().unsavableId().Value; }
    std::string MainKey(const std::string& root) { return std::to_string(mainId()) + "_" + root; }

    void StandOn(GameEntity& user, const std::string& script, const std::string& node)
    {
        user.ReplaceLogicScriptMode(script, node, 0);
    }

    // A new game entity with an id, for a gesture or as a graph user of its own.
    GameEntity& Object()
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddUnsavableId(nextObjectId++);
        return entity;
    }

    // One frame in which `object` shows the gesture and one reaction is chosen for it.
    void Fire(GameEntity& object, Gesture gesture)
    {
        switch (gesture) {
        case Gesture::Tap: object.ReplaceTapped(0.1f); break;
        case Gesture::Rub: object.ReplaceRubEvent(3); break;
        case Gesture::Swipe: object.ReplaceSwipeEvent(SwipeDirection::Left); break;
        }
        world.random.Ints({0});
        world.Frame();
    }
    // The same on a new object, for the main script container's graph.
    void Fire(Gesture gesture) { Fire(Object(), gesture); }

    static Records RecordsOf(const GameEntity& holder)
    {
        Records records;
        if (!holder.hasHappenedScriptTriggers()) return records;
        for (const auto& [group, fired] : *holder.happenedScriptTriggers().TriggersByTriggersGroup)
            records[group] = std::vector<std::string>(fired->begin(), fired->end());
        return records;
    }
    // Every entity holding the key's records.
    std::vector<GameEntity*> Holders(const std::string& key)
    {
        return ContextsExtensions::GetEntitiesWithHappenedScriptTriggers(*world.contexts.game, key).ToVector();
    }

    TestWorld world{Story};
    MoveProbe* probe = nullptr;
    std::uint64_t nextObjectId = 700;
};

MoveProbe::Taken Last(const MoveProbe& probe)
{
    return probe.commands.empty() ? MoveProbe::Taken{} : probe.commands.back();
}

// ---- Any of and all of ----------------------------------------------------------

TEST(TriggerGraphTest, AnAnyOfGroupMovesTheScriptOnWhicheverTriggerFiresFirst)
{
    const struct {
        Gesture gesture;
        const char* trigger;
    } cases[] = {{Gesture::Tap, "any-tap"}, {Gesture::Rub, "any-rub"}, {Gesture::Swipe, "any-swipe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        TriggerGraphWorld story;
        story.StandOn(story.main(), "AnyOf", "any-wait");
        story.Fire(c.gesture);

        ASSERT_EQ(story.probe->commands.size(), 1u);
        const MoveProbe::Taken taken = story.probe->commands[0];
        EXPECT_EQ(taken.trigger, c.trigger);
        // The reaction is chosen in the first pass; its command runs in the second.
        EXPECT_EQ(taken.pass, 2);
        EXPECT_EQ(taken.moveTo, "any-after");
        EXPECT_EQ(taken.script, "AnyOf");
        EXPECT_EQ(taken.clearHash, story.MainKey("any-wait"));
        EXPECT_FALSE(story.main().hasHappenedScriptTriggers());
        EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
    }
}

TEST(TriggerGraphTest, AnAllOfGroupRecordsEachMemberOnceAndMovesWhenAllHaveFired)
{
    TriggerGraphWorld story;
    story.StandOn(story.main(), "AllOf", "all-wait");
    const std::string key = story.MainKey("all-wait");

    story.Fire(Gesture::Tap);
    story.Fire(Gesture::Tap);
    story.Fire(Gesture::Rub);
    ASSERT_EQ(story.probe->commands.size(), 3u);
    for (const MoveProbe::Taken& taken : story.probe->commands) {
        EXPECT_EQ(taken.moveTo, "") << taken.trigger;
        EXPECT_EQ(taken.clearHash, std::nullopt) << taken.trigger;
    }
    ASSERT_TRUE(story.main().hasHappenedScriptTriggers());
    EXPECT_EQ(story.main().happenedScriptTriggers().TriggersGroupHash, key);
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"all-wait", {"all-tap", "all-rub"}}}));
    EXPECT_TRUE(story.main().isSavableEntity());

    const std::size_t freeSets = HappenedScriptTriggersPools::Shared().freeSets();
    story.Fire(Gesture::Swipe);
    const MoveProbe::Taken last = Last(*story.probe);
    EXPECT_EQ(last.trigger, "all-swipe");
    EXPECT_EQ(last.moveTo, "all-after");
    EXPECT_EQ(last.script, "AllOf");
    EXPECT_EQ(last.clearHash, key);
    // Cleared in the same pass, before the probe looked; the set went back to its pool.
    EXPECT_FALSE(story.main().hasHappenedScriptTriggers());
    EXPECT_TRUE(story.Holders(key).empty());
    EXPECT_EQ(HappenedScriptTriggersPools::Shared().freeSets(), freeSets + 1);

    // A later visit starts from nothing, with the pooled set.
    story.StandOn(story.main(), "AllOf", "all-wait");
    story.Fire(Gesture::Rub);
    EXPECT_EQ(Last(*story.probe).moveTo, "");
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"all-wait", {"all-rub"}}}));
    EXPECT_EQ(HappenedScriptTriggersPools::Shared().freeSets(), freeSets);
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

// ---- Nested groups --------------------------------------------------------------

TEST(TriggerGraphTest, AnAllOfGroupNestedInAnAnyOfRootMovesTheScriptInTheWalkThatCompletesIt)
{
    TriggerGraphWorld story;
    story.StandOn(story.main(), "Nested", "nest-wait");
    const std::string key = story.MainKey("nest-wait");

    story.Fire(Gesture::Tap);
    EXPECT_EQ(Last(*story.probe).moveTo, "");
    // The nested group records under the key of the outermost group.
    ASSERT_EQ(story.Holders(key), std::vector<GameEntity*>{&story.main()});
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"nest-all", {"nest-tap"}}}));

    story.Fire(Gesture::Rub);
    ASSERT_EQ(story.probe->commands.size(), 2u);
    const MoveProbe::Taken last = Last(*story.probe);
    EXPECT_EQ(last.trigger, "nest-rub");
    EXPECT_EQ(last.moveTo, "nest-after");
    EXPECT_EQ(last.clearHash, key);
    EXPECT_FALSE(story.main().hasHappenedScriptTriggers());
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

TEST(TriggerGraphTest, AnAnyOfGroupNestedInAnAllOfRootCountsAsOneMemberWhicheverOfItsTriggersFires)
{
    TriggerGraphWorld story;
    story.StandOn(story.main(), "NestedAny", "na-wait");

    story.Fire(Gesture::Rub);
    EXPECT_EQ(Last(*story.probe).moveTo, "");
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"na-wait", {"na-any"}}}));
    story.Fire(Gesture::Tap);
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"na-wait", {"na-any"}}}));

    story.Fire(Gesture::Swipe);
    EXPECT_EQ(Last(*story.probe).moveTo, "na-after");
    EXPECT_EQ(Last(*story.probe).clearHash, story.MainKey("na-wait"));
    EXPECT_FALSE(story.main().hasHappenedScriptTriggers());
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

TEST(TriggerGraphTest, ATriggerThatLeadsStraightToAScriptNodeMovesTheScriptAndClearsItsGraphsProgress)
{
    TriggerGraphWorld story;
    story.StandOn(story.main(), "Nested", "nest-wait");
    story.Fire(Gesture::Tap);
    ASSERT_TRUE(story.main().hasHappenedScriptTriggers());

    story.Fire(Gesture::Swipe);
    const MoveProbe::Taken last = Last(*story.probe);
    EXPECT_EQ(last.trigger, "nest-swipe");
    EXPECT_EQ(last.moveTo, "nest-end");
    EXPECT_EQ(last.script, "Nested");
    EXPECT_EQ(last.clearHash, story.MainKey("nest-wait"));
    EXPECT_FALSE(story.main().hasHappenedScriptTriggers());
}

// ---- Whose progress -------------------------------------------------------------

TEST(TriggerGraphTest, TwoGraphUsersOnTheSameTriggerGraphKeepSeparateProgress)
{
    TriggerGraphWorld story;
    // Two objects running the script themselves; the main container runs none.
    ASSERT_FALSE(story.main().hasLogicScriptMode());
    GameEntity& first = story.Object();
    GameEntity& second = story.Object();
    story.StandOn(first, "AllOf", "all-wait");
    story.StandOn(second, "AllOf", "all-wait");
    const std::string firstKey = std::to_string(first.unsavableId().Value) + "_all-wait";
    const std::string secondKey = std::to_string(second.unsavableId().Value) + "_all-wait";

    story.Fire(first, Gesture::Tap);
    story.Fire(second, Gesture::Tap);
    story.Fire(second, Gesture::Rub);
    story.Fire(first, Gesture::Swipe);
    EXPECT_EQ(first.happenedScriptTriggers().TriggersGroupHash, firstKey);
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(first), (Records{{"all-wait", {"all-tap", "all-swipe"}}}));
    EXPECT_EQ(second.happenedScriptTriggers().TriggersGroupHash, secondKey);
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(second), (Records{{"all-wait", {"all-tap", "all-rub"}}}));
    // A graph user that collects is saved with its records.
    EXPECT_TRUE(first.isSavableEntity());
    EXPECT_TRUE(second.isSavableEntity());

    story.Fire(first, Gesture::Rub);
    EXPECT_EQ(Last(*story.probe).moveTo, "all-after");
    EXPECT_EQ(Last(*story.probe).clearHash, firstKey);
    EXPECT_FALSE(first.hasHappenedScriptTriggers());
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(second), (Records{{"all-wait", {"all-tap", "all-rub"}}}));
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

TEST(TriggerGraphTest, TwoTriggerGraphsRecordingOnOneCollectorKeepTheirRecordsApart)
{
    TriggerGraphWorld story;
    story.StandOn(story.main(), "AllOf", "all-wait");
    story.Fire(Gesture::Tap);
    // The main script is put on another trigger graph before the first one is done.
    story.StandOn(story.main(), "NestedAny", "na-wait");
    story.Fire(Gesture::Rub);

    const std::string firstKey = story.MainKey("all-wait");
    const std::string secondKey = story.MainKey("na-wait");
    EXPECT_EQ(story.Holders(firstKey), std::vector<GameEntity*>{&story.main()});
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"all-wait", {"all-tap"}}}));
    const std::vector<GameEntity*> holders = story.Holders(secondKey);
    ASSERT_EQ(holders.size(), 1u);
    GameEntity& holder = *holders[0];
    EXPECT_NE(&holder, &story.main());
    EXPECT_TRUE(holder.isSavableEntity());
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(holder), (Records{{"na-wait", {"na-any"}}}));

    // The second graph completes: only its own records go, and their holder with them.
    story.Fire(Gesture::Swipe);
    EXPECT_EQ(Last(*story.probe).moveTo, "na-after");
    EXPECT_TRUE(story.Holders(secondKey).empty());
    EXPECT_EQ(story.world.contexts.game->GetGroup(GameMatcher::HappenedScriptTriggers()).count(), 1);
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"all-wait", {"all-tap"}}}));
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

// A trigger command made by hand, with process data that names no graph user.
LogicConfigEntity& PushTriggerCommand(TriggerGraphWorld& story, GameEntity& object, const std::string& trigger)
{
    LogicConfigEntity& process = story.world.contexts.logicConfig->CreateEntity();
    process.AddUnsavableId(story.nextObjectId++);
    process.isActionsExecutionProcessData(true);
    process.AddTriggeredObjectId(object.unsavableId().Value);
    LogicConfigEntity& command = story.world.PushCommand(object.unsavableId().Value, trigger, 1);
    command.isLogicCommand(true);
    command.AddActionsExecutionProcessDataId(process.unsavableId().Value);
    command.AddExecuteScriptTriggersGraph(trigger);
    return command;
}

TEST(TriggerGraphTest, WithoutAGraphUserAnAllOfGroupRecordsUnderUserZeroAndClearsThatKeyWhenItMoves)
{
    TriggerGraphWorld story;
    GameEntity& object = story.Object();

    // No entity carries the collector's tag yet: nothing is recorded and nothing moves.
    PushTriggerCommand(story, object, "tag-tap");
    PushTriggerCommand(story, object, "tag-rub");
    story.world.Frame();
    EXPECT_EQ(story.probe->commands.size(), 2u);
    for (const MoveProbe::Taken& taken : story.probe->commands) EXPECT_EQ(taken.moveTo, "") << taken.trigger;
    EXPECT_EQ(story.world.contexts.game->GetGroup(GameMatcher::HappenedScriptTriggers()).count(), 0);

    GameEntity& keeper = story.Object();
    keeper.AddTag("keeper");
    PushTriggerCommand(story, object, "tag-tap");
    story.world.Frame();
    EXPECT_EQ(keeper.happenedScriptTriggers().TriggersGroupHash, "0_tag-wait");
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(keeper), (Records{{"tag-wait", {"tag-tap"}}}));

    PushTriggerCommand(story, object, "tag-rub");
    story.world.Frame();
    EXPECT_EQ(Last(*story.probe).moveTo, "tag-after");
    EXPECT_EQ(Last(*story.probe).clearHash, "0_tag-wait");
    EXPECT_FALSE(keeper.hasHappenedScriptTriggers());
}

// The walks of one system reuse their steps: a walk without a graph user carries no
// key, whatever the walk before it carried.
TEST(TriggerGraphTest, AWalkWithoutAGraphUserCarriesNoKeyLeftByTheWalkBeforeIt)
{
    const struct {
        const char* script;
        const char* wait;
        const char* trigger;
        Gesture gesture;
        const char* after;
    } cases[] = {{"Nested", "nest-wait", "nest-swipe", Gesture::Swipe, "nest-end"},
                 {"AnyOf", "any-wait", "any-tap", Gesture::Tap, "any-after"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        TriggerGraphWorld story;
        story.StandOn(story.main(), c.script, c.wait);
        story.Fire(c.gesture);
        ASSERT_EQ(Last(*story.probe).trigger, c.trigger);
        EXPECT_EQ(Last(*story.probe).clearHash, story.MainKey(c.wait));

        PushTriggerCommand(story, story.Object(), c.trigger);
        story.world.Frame();
        const MoveProbe::Taken last = Last(*story.probe);
        EXPECT_EQ(last.trigger, c.trigger);
        EXPECT_EQ(last.moveTo, c.after);
        EXPECT_EQ(last.script, c.script);
        EXPECT_EQ(last.clearHash, "");
    }
}

// ---- Across a save and load ---------------------------------------------------

TEST(TriggerGraphTest, AllOfProgressSavedBeforeARestartStillCounts)
{
    std::vector<char> saved;
    std::string key;
    {
        TriggerGraphWorld story;
        story.StandOn(story.main(), "AllOf", "all-wait");
        story.Fire(Gesture::Tap);
        story.Fire(Gesture::Rub);
        key = story.MainKey("all-wait");
        Services::SaveLoadService::SaveLoadService service;
        service.SaveState(story.world.contexts, "MainState");
        service.WaitUntilWritten();
        std::ifstream in(Services::SaveLoadService::SaveFiles::FileOf(
                             story.world.engine().persistentDataPath(), "MainState"),
                         std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(saved.empty());

    // The next start loads the save before the story is built, as the main list does.
    TriggerGraphWorld story([&](TestWorld& world) {
        const auto file = Services::SaveLoadService::SaveFiles::FileOf(world.engine().persistentDataPath(), "MainState");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(saved.data(), static_cast<std::streamsize>(saved.size()));
        // Ids given out from now on follow the restored ones.
        world.contexts.services->ReplaceIdentifier(std::make_shared<EcsExtentionsTesting::FakeIdentifierService>(10'000),
                                                   nullptr);
        Services::SaveLoadService::SaveLoadService service;
        service.LoadState(world.contexts, "MainState");
    });
    ASSERT_EQ(story.MainKey("all-wait"), key);
    EXPECT_EQ(TriggerGraphWorld::RecordsOf(story.main()), (Records{{"all-wait", {"all-tap", "all-rub"}}}));

    story.Fire(Gesture::Swipe);
    EXPECT_EQ(Last(*story.probe).moveTo, "all-after");
    EXPECT_EQ(Last(*story.probe).clearHash, key);
    EXPECT_FALSE(story.main().hasHappenedScriptTriggers());
    EXPECT_EQ(story.world.Errors(), std::vector<std::string>{});
}

// ---- Faults ---------------------------------------------------------------------

TEST(TriggerGraphTest, TheWalkLogsAStartOrParentThatIsNoTriggerGraphNodeAndAGraphThatLoops)
{
    TriggerGraphWorld story;
    Platform::Graph::Graph fakes{"fakes"};
    auto& toParameter = static_cast<FakeTriggerNode&>(fakes.AddNode(std::make_unique<FakeTriggerNode>(), "to-param", "Fake"));
    toParameter.step = {"to-param", "any-tap-param", false, true, std::nullopt};
    auto& loop = static_cast<FakeTriggerNode&>(fakes.AddNode(std::make_unique<FakeTriggerNode>(), "loop", "Fake"));
    loop.step = {"loop", "loop", false, true, std::nullopt};
    story.world.configs.ReactionsLogicConfig->logicNodes.insert_or_assign("to-param", &toParameter);
    story.world.configs.ReactionsLogicConfig->logicNodes.insert_or_assign("loop", &loop);
    GameEntity& object = story.Object();

    const struct {
        const char* start;
        std::vector<std::string> errors;
    } cases[] = {
        {"no-such-trigger", {"Wrong start node Id: no-such-trigger"}},
        // The condition node the step names is no trigger-graph node.
        {"to-param", {"Wrong nodeId: any-tap-param", "In: to-param"}},
        {"loop", {"The trigger graph loops at node: loop; in: Fake"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        story.world.log().Clear();
        PushTriggerCommand(story, object, c.start);
        story.world.Frame();
        EXPECT_EQ(story.world.Errors(), c.errors);
        EXPECT_EQ(Last(*story.probe).moveTo, "");
    }
}

// Trigger-graph nodes built in code, stepped directly.
class TriggerGraphNodesTest : public ::testing::Test {
protected:
    std::string ThrownBy(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const ReactionConditionsEditor::ScriptGraphWiringError& error) {
            return error.what();
        }
        return "nothing thrown";
    }

    ReactionConditionsEditor::Testing::StoryGraphTestWorld world;
};

TEST_F(TriggerGraphNodesTest, ANodeWithNoWayOnThrowsTheRunTimeWiringTexts)
{
    using namespace ReactionConditionsEditor;
    auto& lone = world.Add<ScriptTrigger>("lone");
    auto& group = world.Add<TriggersGroup>("group");
    auto& dangling = world.Add<TriggersGroupAllOf>("dangling");
    auto& member = world.Add<ScriptTrigger>("member");
    world.Connect(dangling, "Trigger 1", member, "TriggerConnection");
    // The member's own step goes up to its group, which has nowhere to go.
    EXPECT_EQ(member.ExecuteNode(world.contexts, 0).TargetId, std::optional<std::string>("dangling"));

    EXPECT_EQ(ThrownBy([&] { lone.ExecuteNode(world.contexts, 0); }),
              "TriggerNode without connection: lone; in graph: reaction");
    EXPECT_EQ(ThrownBy([&] { (void)lone.GetRootNode(); }), "TriggerNode without root node: lone; in graph: reaction");
    EXPECT_EQ(ThrownBy([&] { group.ExecuteNode({"x", std::nullopt, false, true, std::nullopt}, world.contexts, 0); }),
              "TriggerNode without connection: group; in graph: reaction");
}

TEST_F(TriggerGraphNodesTest, AStepFollowsTheConnectionsANodeHasWhenItIsMade)
{
    using namespace ReactionConditionsEditor;
    auto& trigger = world.Add<ScriptTrigger>("trigger");
    auto& group = world.Add<TriggersGroup>("group");
    auto& feeder = world.Add<StartScript>("feeder");
    auto& target = world.Add<EndScript>("target");
    const NextGraphStepInfo arriving{"trigger", std::nullopt, false, true, std::nullopt};

    // A trigger with nothing connected, then under a group, then with a branch too.
    EXPECT_EQ(ThrownBy([&] { trigger.ExecuteNode(world.contexts, 0); }),
              "TriggerNode without connection: trigger; in graph: reaction");
    world.Connect(group, "Trigger 1", trigger, "TriggerConnection");
    NextGraphStepInfo step = trigger.ExecuteNode(world.contexts, 0);
    EXPECT_EQ(step.TargetId, std::optional<std::string>("group"));
    EXPECT_TRUE(step.CanMoveTriggersGraph);
    world.Connect(trigger, "IsBranch", target, "Connection");
    step = trigger.ExecuteNode(world.contexts, 0);
    EXPECT_EQ(step.TargetId, std::optional<std::string>("target"));
    EXPECT_TRUE(step.CanMoveScriptGraph);

    // A group fed by a script node is no member of a trigger graph: it has no way on
    // until its "Next" leads to a script node.
    world.Connect(feeder, "Next", group, "Connection");
    EXPECT_EQ(ThrownBy([&] { group.ExecuteNode(arriving, world.contexts, 0); }),
              "TriggerNode without connection: group; in graph: reaction");
    world.Connect(group, "Next", target, "Connection");
    step = group.ExecuteNode(arriving, world.contexts, 0);
    EXPECT_EQ(step.TargetId, std::optional<std::string>("target"));
    EXPECT_TRUE(step.CanMoveScriptGraph);
}

// A port kept from the last step is taken only while it is still one of the node's
// with the name and direction asked for: ports made again are other objects, and a
// step after the rebuild still follows the connection the rebuild kept.
TEST_F(TriggerGraphNodesTest, AKeptPortIsLookedUpAgainOnceTheNodesPortsAreMadeAgain)
{
    using namespace ReactionConditionsEditor;
    using Platform::Graph::PortDirection;
    auto& group = world.Add<TriggersGroup>("group");
    auto& target = world.Add<EndScript>("target");
    auto& trigger = world.Add<ScriptTrigger>("trigger");
    world.Connect(group, "Next", target, "Connection");
    world.Connect(group, "Trigger 1", trigger, "TriggerConnection");

    KnownPort known;
    const Platform::Graph::NodePort* next = known.Of(group, "Next", PortDirection::Output);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, group.GetOutputPort("Next"));
    EXPECT_EQ(known.Of(group, "Next", PortDirection::Output), next);
    EXPECT_EQ(known.Of(group, "Connection", PortDirection::Input), group.GetInputPort("Connection"));
    EXPECT_EQ(known.Of(group, "Connection", PortDirection::Output), nullptr);
    EXPECT_EQ(known.Of(group, "Next", PortDirection::Output), next);

    const NextGraphStepInfo arriving{"trigger", std::nullopt, false, true, std::nullopt};
    EXPECT_EQ(group.ExecuteNode(arriving, world.contexts, 0).TargetId, std::optional<std::string>("target"));
    EXPECT_EQ(trigger.ExecuteNode(world.contexts, 0).TargetId, std::optional<std::string>("group"));
    group.RebuildPorts();
    trigger.RebuildPorts();
    EXPECT_EQ(known.Of(group, "Next", PortDirection::Output), group.GetOutputPort("Next"));
    EXPECT_EQ(group.ExecuteNode(arriving, world.contexts, 0).TargetId, std::optional<std::string>("target"));
    EXPECT_EQ(trigger.ExecuteNode(world.contexts, 0).TargetId, std::optional<std::string>("group"));
}

TEST_F(TriggerGraphNodesTest, TheTriggerStampsItsCommandsAndSharesTheKeyOfItsOutermostGroup)
{
    using namespace ReactionConditionsEditor;
    auto& outer = world.Add<TriggersGroup>("outer");
    auto& inner = world.Add<TriggersGroupAllOf>("inner");
    auto& trigger = world.Add<ScriptTrigger>("trigger");
    auto& start = world.Add<StartScript>("start");
    world.Connect(start, "Next", outer, "Connection");
    world.Connect(outer, "Trigger 1", inner, "Connection");
    world.Connect(inner, "Trigger 1", trigger, "TriggerConnection");

    EXPECT_EQ(trigger.GetTriggersGroupHash(42), "42_outer");
    EXPECT_EQ(inner.GetTriggersGroupHash(42), "42_outer");
    EXPECT_EQ(trigger.BindToPool(), "outer");
    EXPECT_EQ(inner.Members(), std::vector<const ITriggersGraphNode*>{&trigger});

    LogicConfigEntity& command = world.contexts.logicConfig->CreateEntity();
    trigger.InitializeAction(command);
    EXPECT_EQ(command.executeScriptTriggersGraph().StartNodeId, "trigger");
}

// The key's digits are written a few at a time: every length of id, the edges of
// each group of eight digits and the largest id read as their decimal text, over a
// key of another length, with any root.
TEST(TriggerGraphTest, TheKeyOfAGraphUserIsItsIdInDecimalThenTheRoot)
{
    std::string key = "a much longer key left by another walk";
    std::uint64_t power = 1;
    std::vector<std::uint64_t> ids = {0, 7, (std::uint64_t{1} << 40) + 199, 18446744073709551615u};
    for (int digits = 1; digits < 20; ++digits) {
        power *= 10;
        ids.insert(ids.end(), {power - 1, power, power + 1});
    }
    for (const std::uint64_t id : ids) {
        for (const std::string_view root : {std::string_view("n-19"), std::string_view(""), std::string_view("outer")}) {
            ReactionConditionsEditor::WriteTriggersGraphKey(id, root, key);
            EXPECT_EQ(key, std::to_string(id) + "_" + std::string(root));
        }
    }
}

} // namespace
