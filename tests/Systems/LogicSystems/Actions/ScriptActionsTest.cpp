/*
 * Checks what script commands, pushed as logic config entities, do to the game context within a
 * frame, and how graph nodes turn JSON fields into such commands. Before the world starts, the
 * fixture swaps two members of the logic systems: a hook that records sub-script starts in walks
 * without running them, and a probe that records raised events. Tests push commands, run frames,
 * then read both records and the entities. Neither record is emptied between frames, so a count
 * covers the whole test so far. The node test at the end works without the fixture and finds its
 * assets in a small table.
 */
#include "Systems/LogicSystems/Actions/LogicEventProbe.h"

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Views/VideoBehaviourConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptActionNodes.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Systems/Timers/FrameTimerSystems.h"
#include "Views/Video/VideoBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Vorek::Testing::LogicEventProbe;
using Vorek::Testing::SeenEvent;
using Vorek::Testing::TestWorld;

namespace {

constexpr int Lane = 7;
// The hero itself starts without an id. Only the trigger object is given one by hand, HeroId + 1 =
// 41; the second caller used in some tests, HeroId + 2 = 42, has no entity set up for it.
constexpr std::uint64_t HeroId = 40;

// Runs a callback in the place of a GameLogicSystems member.
class PassHook final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    explicit PassHook(std::function<void()> hook) : hook_(std::move(hook)) {}
    void Execute() override { hook_(); }

private:
    // May hold references to its maker: the fixture's callback captures the fixture, so it must
    // not run once the fixture is gone.
    std::function<void()> hook_;
};

// What a sub-script start command carries when it is taken.
struct Walk {
    // Values are copied out during the pass, so a test can compare them after the frame, whatever
    // has become of the command by then.
    std::string nodeId, scriptId;
    std::uint64_t graphEntity, graphUser, scriptModeEntity, triggeredObject;
    // The same ids as read from the separate process data entity, kept apart so that a test can
    // check that both places agree.
    std::uint64_t processGraphEntity, processGraphUser, processTriggeredObject;
};

class ScriptActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The script feature is left out: its start walks are recorded, not walked.
        world.ReplaceMember<PassHook>("ScriptLogicFeature", [this] { RecordWalks(); });
        // Like the hook above, the probe must be in place before Start.
        probe = &world.ReplaceMember<LogicEventProbe>("MoodsFeature", world);
        world.Start();
        // Intro is the one script that can be started. NoStart, made below, lacks the start node
        // id and serves the error case.
        LogicConfigEntity& script = world.contexts.logicConfig->CreateEntity();
        script.AddLogicScript("Intro");
        script.AddStartLogicScriptNodeId("intro-start");
        world.contexts.logicConfig->CreateEntity().AddLogicScript("NoStart");
        // The hero gets a tag but no unsavable id, so that a test can see an add give it one. The
        // trigger needs its id at once, because commands name it as their caller.
        hero = &world.contexts.game->CreateEntity();
        hero->AddTag("hero");
        trigger = &world.contexts.game->CreateEntity();
        trigger->AddUnsavableId(HeroId + 1);
    }

    // A command of the trigger object whose target "hero" is found by tag.
    LogicConfigEntity& SubScriptCommand(const std::string& scriptId, bool remove)
    {
        LogicConfigEntity& command = world.PushCommand(HeroId + 1, "sub", Lane);
        // The target is looked up by tag when the command runs, not here. The priority -10 is the
        // value that the container is later expected to hold.
        command.AddScriptSubLogicAction(ActionTargetInfo{ActionTargetType::TagId, "hero", {}, {}}, scriptId, -10, remove);
        return command;
    }

    // Runs in each pass in which the replaced member would run. A start command that stayed for
    // two passes would be recorded twice, so the counts of walks also check that each start is
    // seen just once.
    void RecordWalks()
    {
        LogicConfigContext& logicConfig = *world.contexts.logicConfig;
        for (LogicConfigEntity* command :
             logicConfig.GetGroup(LogicConfigMatcher::AllOf({&LogicConfigMatcher::ExecuteReactionActions(),
                                                             &LogicConfigMatcher::ExecuteScriptGraphFromNode()}))
                 .GetEntities()) {
            LogicConfigEntity* data = ContextsExtensions::GetEntityWithUnsavableId(
                logicConfig, command->actionsExecutionProcessDataId().Value);
            // A fatal gtest assertion returns from this function only and needs it to be void,
            // which is why the results go into a member. Without the return, the lines below would
            // read through a null pointer.
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(data->isActionsExecutionProcessData());
            walks.push_back({command->executeScriptGraphFromNode().NodeId, command->executeScriptGraphFromNode().ScriptId,
                             command->graphEntityId().Value, command->actionsGraphUserId().Value,
                             command->logicScriptModeEntityId().Value, command->triggeredObjectId().Value,
                             data->graphEntityId().Value, data->actionsGraphUserId().Value,
                             data->triggeredObjectId().Value});
        }
    }

    std::vector<GameEntity*> Containers()
    {
        // Containers are indexed by the target's id, so a hero without one has none, and there is
        // no id to look up.
        if (!hero->hasUnsavableId()) return {};
        const auto& set = ContextsExtensions::GetEntitiesWithLogicSubScriptMode(*world.contexts.game,
                                                                                hero->unsavableId().Value);
        // A copy of the index as it is now; call again after a frame to see later changes.
        return {set.begin(), set.end()};
    }

    TestWorld world;
    LogicEventProbe* probe = nullptr;
    GameEntity* hero = nullptr;
    GameEntity* trigger = nullptr;
    std::vector<Walk> walks;
};

TEST_F(ScriptActionsTest, AnAddGivesTheTargetAnIdAndStartsTheScriptFromItsStartNodeInALaterPass)
{
    SubScriptCommand("Intro", false);
    world.Frame();

    // Checked first, because Containers gives an empty list for a hero without an id, which would
    // hide the real cause of a failure.
    ASSERT_TRUE(hero->hasUnsavableId());
    const std::vector<GameEntity*> containers = Containers();
    ASSERT_EQ(containers.size(), 1u);
    GameEntity& container = *containers[0];
    EXPECT_TRUE(container.isSavableEntity());
    EXPECT_EQ(container.logicScriptMode().ScriptId, "Intro");
    EXPECT_EQ(container.logicScriptMode().ScriptNodeId, "intro-start");
    EXPECT_EQ(container.logicScriptMode().Prioriy, -10);

    ASSERT_EQ(walks.size(), 1u);
    const Walk& walk = walks[0];
    const std::uint64_t containerId = container.unsavableId().Value;
    const std::uint64_t heroId = hero->unsavableId().Value;
    EXPECT_EQ(walk.nodeId, "intro-start");
    EXPECT_EQ(walk.scriptId, "Intro");
    // The new container serves both as graph entity and as script mode entity, the hero is the
    // graph user, and the trigger with id 41 stays the triggered object.
    EXPECT_EQ(walk.graphEntity, containerId);
    EXPECT_EQ(walk.scriptModeEntity, containerId);
    EXPECT_EQ(walk.graphUser, heroId);
    EXPECT_EQ(walk.triggeredObject, HeroId + 1);
    // The process data must carry the same three ids as the command.
    EXPECT_EQ(walk.processGraphEntity, containerId);
    EXPECT_EQ(walk.processGraphUser, heroId);
    EXPECT_EQ(walk.processTriggeredObject, HeroId + 1);
}

TEST_F(ScriptActionsTest, TwoAddsMakeTwoContainersAndOneRemoveTakesBothAtOnce)
{
    // The same script is added in two separate frames; the second add neither replaces the first
    // container nor is refused.
    SubScriptCommand("Intro", false);
    world.Frame();
    SubScriptCommand("Intro", false);
    world.Frame();
    ASSERT_EQ(Containers().size(), 2u);

    // A remove of a script the hero never had leaves the others and adds nothing.
    SubScriptCommand("Other", true);
    world.Frame();
    EXPECT_EQ(Containers().size(), 2u);
    // Two walks from the two adds; the remove starts nothing.
    EXPECT_EQ(walks.size(), 2u);

    SubScriptCommand("Intro", true);
    world.Frame();
    // The remove matches by script id, so one command takes both containers. They are out of the
    // index when the frame ends, without a call to DestroyDestructed.
    EXPECT_TRUE(Containers().empty());
    EXPECT_EQ(walks.size(), 2u);
}

TEST_F(ScriptActionsTest, AnAddForAnUnknownScriptOrOneWithoutStartNodeMakesNothingAndNamesTheScript)
{
    // Maps each script id to the complete error text expected for it.
    const std::map<std::string, std::string> cases{
        {"Missing", "Cant add subScript, no script with id: Missing"},
        {"NoStart", "Cant add subScript, no start node in script: NoStart"},
    };
    for (const auto& [scriptId, error] : cases) {
        SCOPED_TRACE(scriptId);
        // Both cases share one world, so the log is emptied to keep the first error out of the
        // second comparison.
        world.log().Clear();
        // The number of entities before the command; an equal number afterwards shows that no
        // container was left behind.
        const std::size_t entities = world.contexts.game->GetEntities().size();
        SubScriptCommand(scriptId, false);
        world.Frame();
        EXPECT_EQ(world.Errors(), std::vector<std::string>{error});
        EXPECT_TRUE(Containers().empty());
        EXPECT_TRUE(walks.empty());
        EXPECT_EQ(world.contexts.game->GetEntities().size(), entities);
    }
}

TEST_F(ScriptActionsTest, AMissingTargetSkipsTheCommand)
{
    LogicConfigEntity& command = world.PushCommand(HeroId + 1, "sub", Lane);
    // No entity has the tag nobody, while the script is a good one, so the missing target is the
    // only thing that can stop this command.
    command.AddScriptSubLogicAction(ActionTargetInfo{ActionTargetType::TagId, "nobody", {}, {}}, "Intro", 0, false);
    world.Frame();
    EXPECT_FALSE(hero->hasUnsavableId());
    EXPECT_TRUE(walks.empty());
    // Looks at the whole group, because Containers would miss a container made for some other
    // entity.
    EXPECT_TRUE(world.contexts.game->GetGroup(GameMatcher::LogicSubScriptMode()).GetEntities().empty());
}

TEST_F(ScriptActionsTest, SimulatedEventsFireOnePassLaterForTheirOwnTaggedTriggersWhichThenGo)
{
    // Two callers with different tags and event types, so a mix-up between the two triggers would
    // show in the records.
    world.PushCommand(HeroId + 1, "simulate", Lane).AddSimulateGameEventLogicEvent("intro", GameLogicEvent::SimpleTap);
    world.PushCommand(HeroId + 2, "simulate-2", Lane)
        .AddSimulateGameEventLogicEvent("outro", GameLogicEvent::RoomTriggerEvent);
    world.Frame();
    // The records hold copies of the tags, so they can still be compared after the triggers are
    // destroyed.
    Vorek::Testing::DestroyDestructed(world);

    // Pass 2 runs the commands; pass 3 raises the two events; pass 4 destroys.
    std::vector<SeenEvent> expected{{1, 3, GameLogicEvent::SimpleTap, "intro", false},
                                    {1, 3, GameLogicEvent::RoomTriggerEvent, "outro", false}};
    auto seen = probe->seen;
    // The order of the two events within the pass is not part of what is tested, so a copy is
    // sorted by tag to make the comparison stable.
    std::sort(seen.begin(), seen.end(), [](const SeenEvent& a, const SeenEvent& b) { return a.tag < b.tag; });
    EXPECT_EQ(seen, expected);
    // The triggers existed only to carry their events, so both tags are free again.
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(*world.contexts.game, "intro"), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(*world.contexts.game, "outro"), nullptr);
}

TEST_F(ScriptActionsTest, ASimulatedEventOnTheTagOfALastingEntityIsHeardThereAndTheEntityKeepsItsTag)
{
    GameEntity& door = world.contexts.game->CreateEntity();
    door.AddTag("door");
    // The two holders differ in how long they last: door is savable and stays, gone is already
    // flagged Destructed when the command runs.
    door.isSavableEntity(true);
    GameEntity& gone = world.contexts.game->CreateEntity();
    gone.AddTag("gone");
    gone.isDestructed(true);
    world.PushCommand(HeroId + 1, "simulate", Lane).AddSimulateGameEventLogicEvent("door", GameLogicEvent::SimpleTap);
    world.PushCommand(HeroId + 2, "simulate-2", Lane).AddSimulateGameEventLogicEvent("gone", GameLogicEvent::SimpleTap);
    world.Frame();
    Vorek::Testing::DestroyDestructed(world);

    auto seen = probe->seen;
    std::sort(seen.begin(), seen.end(), [](const SeenEvent& a, const SeenEvent& b) { return a.tag < b.tag; });
    EXPECT_EQ(seen, (std::vector<SeenEvent>{{1, 3, GameLogicEvent::SimpleTap, "door", false},
                                            {1, 3, GameLogicEvent::SimpleTap, "gone", false}}));
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(*world.contexts.game, "door"), &door);
    // A holder that goes at the end of the frame lends its tag to a trigger, which goes too.
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(*world.contexts.game, "gone"), nullptr);
    std::vector<std::string> savedTags;
    // Collected after the destruction, so a trigger left over for gone would show up here. The
    // hero has a tag too but is not flagged savable, so door is the only tag expected.
    const auto state = Vorek::Services::SaveLoadService::SaveLoadService::CollectState(world.contexts);
    for (const Vorek::Platform::Ecs::IComponent* component : state.components)
        if (const auto* tag = dynamic_cast<const TagComponent*>(component)) savedTags.push_back(tag->Value);
    EXPECT_EQ(savedTags, std::vector<std::string>{"door"});
}

TEST_F(ScriptActionsTest, TimersTakeTheirTagsOverAndRaiseTheirEventWhenTheyRunOut)
{
    GameEntity& oldHolder = world.contexts.game->CreateEntity();
    oldHolder.AddTag("alarm");
    // The id is set by hand so that the log line about the tag's move can be recognised by its 77.
    oldHolder.AddUnsavableId(77);
    // A time of 0 lets this timer run out at the first timer step; the second one, with 5, must
    // still be waiting then.
    world.PushCommand(HeroId + 1, "timer", Lane)
        .AddSetGameLogicEventTimerAction(GameLogicEvent::TimerComplete, 0.0f, "alarm", "fresh");
    world.PushCommand(HeroId + 2, "bare-timer", Lane)
        .AddSetGameLogicEventTimerAction(GameLogicEvent::TimerComplete, 5.0f, "", "");
    world.Frame();

    GameEntity* timer = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "alarm");
    ASSERT_NE(timer, nullptr);
    EXPECT_NE(timer, &oldHolder);
    // The old holder loses the tag but lives on with its id.
    EXPECT_FALSE(oldHolder.hasTag());
    EXPECT_TRUE(oldHolder.hasUnsavableId());
    EXPECT_TRUE(timer->isSavableEntity());
    // The frame has not counted the time down: both timers still hold the values they were given,
    // and the step is made by hand further down.
    EXPECT_EQ(timer->gameEventTimer().CurrentTime, 0.0f);
    EXPECT_EQ(timer->actionProcessingTag().Value, "fresh");
    int takeOverLines = 0;
    // The id of the new entity is not known in advance, so only the start of the text is compared.
    // Counting shows that the move is logged once.
    for (const auto& record : world.log().records())
        if (record.text.starts_with("Tag \"alarm\" moves from entity 77 to entity ")) ++takeOverLines;
    EXPECT_EQ(takeOverLines, 1);

    int bare = 0;
    for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::GameEventTimer()).GetEntities())
        if (entity != timer) {
            ++bare;
            // Empty strings for the two tags mean that the components are left out, not added with
            // empty values.
            EXPECT_FALSE(entity->hasTag());
            EXPECT_FALSE(entity->hasActionProcessingTag());
            EXPECT_EQ(entity->gameEventTimer().CurrentTime, 5.0f);
        }
    EXPECT_EQ(bare, 1);

    // The frame's timer step raises the event; the next logic pass sees it.
    Vorek::Systems::GameLogicEventTimerSystem timers(world.contexts);
    // Only the alarm timer, with no time left, runs out here. An event from the bare timer would
    // add a second record and fail the size check below.
    timers.Execute();
    world.Frame();
    ASSERT_EQ(probe->seen.size(), 1u);
    // The event was raised between the frames, so the first pass of frame 2 already sees it,
    // unlike a simulated event, which is seen in pass 3 of its own frame.
    EXPECT_EQ(probe->seen[0], (SeenEvent{2, 1, GameLogicEvent::TimerComplete, "alarm", false}));
}

TEST_F(ScriptActionsTest, AVideoEntityCarriesItsTemplateAndTagAndAnActionWithoutOneMakesNothing)
{
    auto behaviour = std::make_shared<VideoBehaviour>();
    world.PushCommand(HeroId + 1, "video", Lane).AddPlayVideoBehaviourAction(behaviour, "clip");
    // Without a behaviour no entity is made, even though the action has a tag.
    world.PushCommand(HeroId + 2, "no-video", Lane).AddPlayVideoBehaviourAction(nullptr, "none");
    world.Frame();

    const auto videos = world.contexts.game->GetGroup(GameMatcher::Video()).GetEntities();
    ASSERT_EQ(videos.size(), 1u);
    GameEntity& video = *videos[0];
    // Compares pointers: the entity refers to the very template object named in the action, not to
    // a copy of it.
    EXPECT_EQ(video.poolObjectSample().Value, behaviour);
    EXPECT_EQ(video.poolObjectSample().ParentContainer, nullptr);
    EXPECT_EQ(video.tag().Value, "clip");
    EXPECT_FALSE(video.isSavableEntity());
}

// The assets a node may name in these tests.
class Assets final : public Vorek::Platform::Graph::GraphAssetTable {
public:
    // Gives null for an unknown name. The view is turned into a string because this map can only
    // be searched with its own key type.
    std::shared_ptr<const Vorek::Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override
    {
        const auto found = assets.find(std::string(name));
        return found == assets.end() ? nullptr : found->second;
    }
    // The keys are bare names; the JSON in the test below refers to them with a leading @.
    std::map<std::string, std::shared_ptr<const Vorek::Platform::Graph::GraphAsset>> assets;
};

TEST(ScriptActionNodesTest, NodesWriteTheirActionsFromTheirFields)
{
    using namespace Vorek::ReactionConditionsEditor;
    using Vorek::Logic::ReactionConditionsEditor::Nodes::Actions::Graffiti::ScriptSubLogicActionNode;
    Assets assets;
    auto script = std::make_shared<Vorek::Configs::ScriptLogicGraph>("Intro");
    assets.assets["Intro"] = script;
    assets.assets["Ten"] = std::make_shared<Vorek::Configs::EditorConstants::TimerValueConstant>(10.0f);
    auto config = std::make_shared<Vorek::Configs::Views::VideoBehaviourConfig>();
    config->Behaviour = std::make_shared<VideoBehaviour>();
    assets.assets["Clip"] = config;
    // A config that exists but whose behaviour is not set, for the case where the node has nothing
    // to play.
    assets.assets["EmptyClip"] = std::make_shared<Vorek::Configs::Views::VideoBehaviourConfig>();
    assets.assets["ClipTag"] = std::make_shared<Vorek::Configs::EditorConstants::TagConstant>("from-constant");
    TestWorld world;
    Contexts& contexts = world.contexts;

    // Takes a node the whole way from JSON to a command entity. ReadFields must come first, since
    // both the check for unread fields and InitializeAction depend on what it has read.
    auto read = [&](Vorek::Platform::Graph::Node& node, const nlohmann::json& json) {
        Vorek::Platform::Graph::NodeFields fields(json, "Story.json", "n1", &assets);
        node.ReadFields(fields);
        fields.RefuseUnread();
        LogicConfigEntity& entity = contexts.logicConfig->CreateEntity();
        // The cast to a reference throws std::bad_cast for a node that is no action node, so a
        // wrong type cannot go on unnoticed.
        dynamic_cast<IActionLogicNode&>(node).InitializeAction(entity);
        return &entity;
    };

    ScriptSubLogicActionNode sub;
    // Only the script and the priority are given, so the target and the remove flag checked below
    // are the node's defaults. The priority name turns into 10.
    LogicConfigEntity* e = read(sub, {{"Script", "@Intro"}, {"GraphPriority", "HightPriority"}});
    EXPECT_EQ(e->scriptSubLogicAction().Target.TargetType, ActionTargetType::GraphUserObject);
    EXPECT_EQ(e->scriptSubLogicAction().ScriptId, "Intro");
    EXPECT_EQ(e->scriptSubLogicAction().GraphPriority, 10);
    EXPECT_FALSE(e->scriptSubLogicAction().IsRemoveAction);
    EXPECT_EQ(sub.DisplayName(), "Add subScript: Intro");

    SetGameLogicEventTimerActionNode timer;
    e = read(timer, {{"GameEvent", "TimerComplete"}, {"Time", 3.5}, {"timerValue", "@Ten"}, {"Tag", "t"}});
    // Both a plain time and a constant are given, and the constant wins: 10 from the asset, not
    // 3.5.
    EXPECT_EQ(e->setGameLogicEventTimerAction().Timer, 10.0f);
    EXPECT_EQ(e->setGameLogicEventTimerAction().LogicEvent, GameLogicEvent::TimerComplete);
    EXPECT_EQ(e->setGameLogicEventTimerAction().TagId, "t");
    // No processing tag is in the JSON, so the node's default is written.
    EXPECT_EQ(e->setGameLogicEventTimerAction().ProcessingTag, "defaultProcessingTag");

    PlayVideoBehaviourActionNode video;
    e = read(video, {{"VideoBehaviourConfig", "@Clip"}, {"Tag", "plain"}, {"SOTag", "@ClipTag"}});
    EXPECT_EQ(e->playVideoBehaviourAction().VideoBehaviour, config->Behaviour);
    // As with the timer, the value from the constant goes before the plain Tag.
    EXPECT_EQ(e->playVideoBehaviourAction().Tag, "from-constant");
    PlayVideoBehaviourActionNode emptyVideo;
    // The node leaves the entity without the action when the config has no behaviour, so no null
    // behaviour is passed on.
    EXPECT_FALSE(read(emptyVideo, {{"VideoBehaviourConfig", "@EmptyClip"}})->hasPlayVideoBehaviourAction());

    Vorek::Logic::ReactionConditionsEditor::Nodes::Actions::Graffiti::SimulateGameEventLogicNode simulate;
    e = read(simulate, {{"Tag", "intro"}, {"GameLogicEvent", "SimpleTap"}});
    EXPECT_EQ(e->simulateGameEventLogicEvent().Tag, "intro");
    EXPECT_EQ(e->simulateGameEventLogicEvent().GameLogicEvent, GameLogicEvent::SimpleTap);

    // A bad value names the file, the node and the field.
    ScriptSubLogicActionNode bad;
    try {
        // The throw leaves the lambda before the caller gets an entity; FAIL is reached only if
        // the value was accepted.
        read(bad, {{"GraphPriority", "Urgent"}});
        FAIL() << "an unknown priority was taken";
    } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
        // File and node are the names that the lambda passed to NodeFields, while the field is the
        // JSON key with the bad value.
        EXPECT_EQ(error.file(), "Story.json");
        EXPECT_EQ(error.node(), "n1");
        EXPECT_EQ(error.field(), "GraphPriority");
    }
}

} // namespace
