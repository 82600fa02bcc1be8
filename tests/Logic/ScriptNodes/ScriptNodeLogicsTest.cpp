/*
 * Checks what the node logics of script walks do to a container entity, to the command queue and
 * to the error log. One test looks at the bare registry; the others use the ScriptWalkTest
 * fixture, which loads a small story and drives the logics through Walk or calls Execute directly.
 * A step records the node in the container's script mode, then does the work of its kind: queue
 * commands, run a config's step or end the script. The end-of-script tests follow the trigger
 * entity that announces the end, and check which containers survive.
 */
#include "Logic/ScriptNodes/ScriptWalkWorld.h"

#include "Logic/ScriptNodes/ScriptFlowNodeLogics.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace {

using Vorek::Testing::ScriptNodes::recorded;
using Vorek::Testing::ScriptNodes::ScriptWalkTest;
using Names = std::vector<std::string>;

TEST(ScriptLogicNodesContainerTest, EveryKindWithALogicGetsItsOwnAndOnlyTheWaitingKindsStopTheWalk)
{
    Vorek::Testing::TestWorld world;
    // Neither a story nor a started world is needed to look up the logics; 77 is an arbitrary hash
    // that is checked again at the end.
    Vorek::Logic::ScriptLogicNodesContainer logics(77, nullptr);
    logics.Initialize();
    struct Case {
        ScriptLogicNodeType type;
        // The answer expected from MoveToNextNodeAfterExecute: false means a walk stops at this
        // kind even if the node has a next link.
        bool goesOn;
    };
    const Case cases[] = {
        {ScriptLogicNodeType::ActionsGroup, true},
        {ScriptLogicNodeType::TriggersGroup, false},
        {ScriptLogicNodeType::StartScript, true},
        {ScriptLogicNodeType::EndScript, false},
        {ScriptLogicNodeType::ScriptableObjectLogicNode, false},
        {ScriptLogicNodeType::QuestionBranchSelector, true},
        {ScriptLogicNodeType::VorekMoodBranchSelector, true},
        {ScriptLogicNodeType::CounterDataBranchSelector, true},
        {ScriptLogicNodeType::HasHudTextOnScreenBranchSelector, true},
        {ScriptLogicNodeType::LoopSelector, true},
        {ScriptLogicNodeType::PlotLogicConditionSelectorBranch, true},
        {ScriptLogicNodeType::GenderBranchSelector, true},
        {ScriptLogicNodeType::PlotBranchSelector, true},
        {ScriptLogicNodeType::CompleteGameCountSelector, true},
        {ScriptLogicNodeType::IsRestartAvailable, true},
    };
    // Gathers the addresses of the logics, so two kinds sharing one object would leave the set
    // smaller than the table.
    std::set<const Vorek::Logic::ScriptLogicNode*> distinct;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Vorek::Logic::ScriptLogicNode* logic = logics.GetNodeLogic(c.type);
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->NodeType(), c.type);
        EXPECT_EQ(logic->MoveToNextNodeAfterExecute(world.contexts), c.goesOn);
        distinct.insert(logic);
    }
    EXPECT_EQ(distinct.size(), std::size(cases));
    // Kinds without a logic give null, so a caller has to check before it executes.
    EXPECT_EQ(logics.GetNodeLogic(ScriptLogicNodeType::None), nullptr);
    EXPECT_EQ(logics.GetNodeLogic(ScriptLogicNodeType::RandomActionGroup), nullptr);
    // The kinds that push commands do so under the registry's hash.
    EXPECT_EQ(dynamic_cast<Vorek::Logic::ActionsGroupNode&>(*logics.GetNodeLogic(ScriptLogicNodeType::ActionsGroup)).systemHash, 77);
    // A cast to a reference throws std::bad_cast if the registry holds another class for this
    // kind, so the test fails rather than reading a wrong object.
    EXPECT_EQ(dynamic_cast<Vorek::Logic::EndScriptNode&>(*logics.GetNodeLogic(ScriptLogicNodeType::EndScript)).systemHash, 77);
}

using ScriptFlowTest = ScriptWalkTest;

TEST_F(ScriptFlowTest, AWalkThroughTwoActionsGroupsQueuesTheirCommandsInWalkOrderAndWaitsAtTheTriggerGroup)
{
    GameEntity& container = Container("Walk", "walk-start", 7);
    // The waiting node is part of the result: its logic runs and the container moves onto it
    // before the walk stops.
    EXPECT_EQ(Walk(container, "walk-start"), (Names{"walk-start", "walk-act1", "walk-act2", "walk-wait"}));

    ASSERT_TRUE(container.hasLogicScriptMode());
    EXPECT_EQ(container.logicScriptMode().ScriptId, "Walk");
    EXPECT_EQ(container.logicScriptMode().ScriptNodeId, "walk-wait");
    EXPECT_EQ(container.logicScriptMode().Prioriy, 7);

    const std::vector<LogicConfigEntity*> commands = world.executor->NewCommands(TriggeredObjectId, Hash);
    // Each actions group makes one command, however many actions it holds: the first group stamps
    // one action on its command, the second stamps two on the same one.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(recorded().StampsOn(*commands[0]), (Names{"first"}));
    EXPECT_EQ(recorded().StampsOn(*commands[1]), (Names{"second", "third"}));
    for (LogicConfigEntity* command : commands) {
        EXPECT_TRUE(command->isLogicCommand());
        EXPECT_EQ(command->triggeredObjectId().Value, TriggeredObjectId);
        // The command carries the process data's id along with the trigger's, which ties it to the
        // entity the fixture made for this walk.
        EXPECT_EQ(command->actionsExecutionProcessDataId().Value, ProcessDataId);
    }
    // Both commands were pushed under the same hash, so it is listed once.
    EXPECT_EQ(world.executor->systemsOrder(), (std::vector<int>{Hash}));
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(ScriptFlowTest, EveryStepIsHeardAsAReplaceAndOnlyTheStepOntoTheStandingNodeComparesUnchanged)
{
    // What a listener that compares the replaced mode with the new one sees (the
    // story transcript leaves out a replace that changes nothing): the walk's first
    // step records the node the container already stands on, every later step moves.
    GameEntity& container = Container("Walk", "walk-start", 7);
    struct Heard {
        std::string node;
        bool moved;
    };
    std::vector<Heard> heard;
    auto& modes = game().GetGroup(GameMatcher::LogicScriptMode());
    // The handler holds a reference to the local list, so it must be removed before that list goes
    // out of scope. The container already has its mode by now, and therefore its creation is not
    // heard.
    const int token = modes.OnEntityUpdated.Add(
        [&heard](Vorek::Platform::Ecs::GroupBase&, Vorek::Platform::Ecs::Entity&, int, Vorek::Platform::Ecs::IComponent* previous,
                 Vorek::Platform::Ecs::IComponent* replacement) {
            // The casts hold because this group matches the LogicScriptMode component alone.
            const auto& now = *static_cast<LogicScriptMode*>(replacement);
            const auto& before = *static_cast<LogicScriptMode*>(previous);
            // If both pointers are the same object, the old values are gone and a comparison would
            // find no difference, so that case is counted as a move.
            const bool moved =
                previous == replacement || before.ScriptId != now.ScriptId || before.ScriptNodeId != now.ScriptNodeId;
            // The node name is copied into the list, so later steps cannot alter what was heard.
            heard.push_back({now.ScriptNodeId, moved});
        });
    EXPECT_EQ(Walk(container, "walk-start"), (Names{"walk-start", "walk-act1", "walk-act2", "walk-wait"}));
    modes.OnEntityUpdated.Remove(token);

    ASSERT_EQ(heard.size(), 4u);
    // For example, the first replace goes from walk-start to walk-start and compares equal; the
    // second goes from walk-start to walk-act1 and does not.
    const Heard expected[] = {{"walk-start", false}, {"walk-act1", true}, {"walk-act2", true}, {"walk-wait", true}};
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].node, expected[i].node);
        EXPECT_EQ(heard[i].moved, expected[i].moved);
    }
    // Walking on from where it stands keeps the script and the priority set at its start.
    EXPECT_EQ(container.logicScriptMode().ScriptId, "Walk");
    EXPECT_EQ(container.logicScriptMode().Prioriy, 7);
}

TEST_F(ScriptFlowTest, ANodeOfAnotherScriptMovesTheContainerIntoThatScript)
{
    GameEntity& container = Container("Walk", "walk-wait", 3);
    // Execute is called directly, without Walk, so that exactly one step is taken and the script
    // id can only have come from the node. The priority of 3 is kept from the old mode.
    logics->GetNodeLogic(ScriptLogicNodeType::StartScript)
        ->Execute(container, world.contexts, Node("other-start"), TriggeredObjectId, ProcessDataId);
    EXPECT_EQ(container.logicScriptMode().ScriptId, "Other");
    EXPECT_EQ(container.logicScriptMode().ScriptNodeId, "other-start");
    EXPECT_EQ(container.logicScriptMode().Prioriy, 3);
}

TEST_F(ScriptFlowTest, AContainerWithoutScriptModeIsLoggedAtEveryStepAndActionsGroupsStillQueueTheirCommands)
{
    // Built by hand because Container() always adds a script mode.
    GameEntity& container = game().CreateEntity();
    container.AddUnsavableId(55);
    EXPECT_EQ(Walk(container, "walk-act1"), (Names{"walk-act1", "walk-act2", "walk-wait"}));
    EXPECT_FALSE(container.hasLogicScriptMode());
    const std::string error = "Can't find script mode component at: " + container.ToString();
    // One error for each of the three nodes visited. The missing mode neither ends the walk nor
    // gets added along the way.
    EXPECT_EQ(world.Errors(), (Names{error, error, error}));
    EXPECT_EQ(world.executor->NewCommands(TriggeredObjectId, Hash).size(), 2u);
}

TEST_F(ScriptFlowTest, AnActionsGroupWithoutProcessDataQueuesNothing)
{
    GameEntity& container = Container("Walk", "walk-start");
    // The fixture makes process data only under ProcessDataId, so 12345 finds none.
    logics->GetNodeLogic(ScriptLogicNodeType::ActionsGroup)
        ->Execute(container, world.contexts, Node("walk-act1"), TriggeredObjectId, 12345);
    // The step onto the node is still recorded, although no command comes of it.
    EXPECT_EQ(container.logicScriptMode().ScriptNodeId, "walk-act1");
    EXPECT_TRUE(world.executor->NewCommands(TriggeredObjectId, Hash).empty());
    EXPECT_EQ(world.Errors(), (Names{"Can't find actionsExecutionProcessData"}));
}

// ---- EndScript --------------------------------------------------------------------

class EndScriptTest : public ScriptWalkTest {
protected:
    // Returns the one entity tagged as a script end, or null if there is none. A second one is
    // reported as a failure but does not stop the search, so the last one found is returned.
    GameEntity* Trigger()
    {
        GameEntity* found = nullptr;
        for (GameEntity* entity : game().GetGroup(GameMatcher::ScriptEndTag()).GetEntities()) {
            EXPECT_EQ(found, nullptr) << "more than one script-end trigger";
            found = entity;
        }
        return found;
    }
    // A container in the Other script that is tied to a main container by id only; the id need not
    // belong to a living entity.
    GameEntity& SubScript(std::uint64_t mainId)
    {
        GameEntity& sub = Container("Other", "other-start");
        sub.AddLogicSubScriptMode(mainId);
        return sub;
    }
    // The trigger's two commands: the one that raises ScriptEnd, then the one that
    // destroys it.
    void ExpectRaisedAndDestroyed(const GameEntity& trigger)
    {
        const std::uint64_t id = trigger.unsavableId().Value;
        EXPECT_TRUE(world.executor->IsRegistered(id));
        const std::vector<LogicConfigEntity*> commands = world.executor->NewCommands(id, Hash);
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on with
        // its own checks afterwards.
        ASSERT_EQ(commands.size(), 2u);
        ASSERT_TRUE(commands[0]->hasTriggerGameEventAction());
        EXPECT_EQ(commands[0]->triggerGameEventAction().GameEvent, GameLogicEvent::ScriptEnd);
        // The trigger is its own subject: the event names the same entity that the second command
        // destroys.
        EXPECT_EQ(commands[0]->triggerGameEventAction().TriggeredEntityId, id);
        EXPECT_EQ(commands[0]->triggeredObjectId().Value, id);
        ASSERT_TRUE(commands[1]->hasDestroyEntitiesWithIdAction());
        EXPECT_EQ(std::vector<std::uint64_t>(commands[1]->destroyEntitiesWithIdAction().Ids->begin(),
                                             commands[1]->destroyEntitiesWithIdAction().Ids->end()),
                  (std::vector<std::uint64_t>{id}));
    }
};

TEST_F(EndScriptTest, TheMainScriptEndsItsSubScriptsAndRaisesScriptEndOnANewMainTrigger)
{
    GameEntity& main = *game().logicMainScriptContainerEntity();
    main.ReplaceLogicScriptMode("Walk", "walk-wait", 5);
    main.ReplaceGraphUserPriority(1);
    const std::uint64_t mainId = main.unsavableId().Value;
    SubScript(mainId);
    SubScript(mainId);
    // Tied to an id other than the main container's, to show that only the sub-scripts of the
    // ending script are ended.
    GameEntity& unrelated = SubScript(mainId + 1000);

    EXPECT_EQ(Walk(main, "walk-end"), (Names{"walk-end"}));

    EXPECT_FALSE(main.hasLogicScriptMode());
    EXPECT_FALSE(main.hasGraphUserPriority());
    // The main container itself outlives its script; it loses just the script mode and the user
    // priority.
    EXPECT_EQ(game().logicMainScriptContainerEntity(), &main);
    EXPECT_TRUE(ContextsExtensions::GetEntitiesWithLogicSubScriptMode(game(), mainId).ToVector().empty());
    EXPECT_TRUE(unrelated.hasLogicSubScriptMode());

    GameEntity* trigger = Trigger();
    ASSERT_NE(trigger, nullptr);
    // The tag carries the id of the script that ended, although the container no longer has a mode
    // to read it from.
    EXPECT_EQ(trigger->scriptEndTag().Tag, "Walk");
    EXPECT_EQ(trigger->scriptGraphUserType().GraphUserType, ScriptGraphUserType::Main);
    ASSERT_TRUE(trigger->hasEndMessageData());
    EXPECT_EQ(trigger->endMessageData().Message, "bye");
    ExpectRaisedAndDestroyed(*trigger);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(EndScriptTest, TheTriggerNamesTheKindOfGraphUserThatEnded)
{
    struct Case {
        const char* name;
        // A function and not a reference, so that the object container is created only when its
        // case runs.
        std::function<GameEntity&()> container;
        ScriptGraphUserType expected;
    };
    const Case cases[] = {
        {"root", [&]() -> GameEntity& { return *game().logicRootGraphContainerEntity(); }, ScriptGraphUserType::Root},
        {"main", [&]() -> GameEntity& { return *game().logicMainScriptContainerEntity(); }, ScriptGraphUserType::Main},
        {"object", [&]() -> GameEntity& { return Container("Other", "other-start"); }, ScriptGraphUserType::Object},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& container = c.container();
        // Puts all three containers in the same script, so the kind of container is the only thing
        // that differs between the cases.
        container.ReplaceLogicScriptMode("Other", "other-start", 0);
        Walk(container, "other-end");
        GameEntity* trigger = Trigger();
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->scriptGraphUserType().GraphUserType, c.expected);
        EXPECT_EQ(trigger->scriptEndTag().Tag, "Other");
        // "other-end" has no message.
        EXPECT_FALSE(trigger->hasEndMessageData());
        // The queued destruction is never executed here, so the trigger must be removed by hand,
        // or the next round would find two.
        trigger->Destroy();
    }
}

TEST_F(EndScriptTest, ASubScriptContainerIsDestroyedAtOnceAndEndsAsAnObject)
{
    GameEntity& main = *game().logicMainScriptContainerEntity();
    GameEntity& sub = SubScript(main.unsavableId().Value);
    // The id is read before the walk because the entity is destroyed during it.
    const std::uint64_t subId = sub.unsavableId().Value;
    Walk(sub, "other-end");

    // Gone without the executor having run, unlike the trigger, whose destruction waits in the
    // queue.
    EXPECT_EQ(ContextsExtensions::GetEntityWithUnsavableId(game(), subId), nullptr);
    GameEntity* trigger = Trigger();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->scriptGraphUserType().GraphUserType, ScriptGraphUserType::Object);
    EXPECT_EQ(trigger->scriptEndTag().Tag, "Other");
    ExpectRaisedAndDestroyed(*trigger);
}

TEST_F(EndScriptTest, WithoutScriptModeNothingEndsButASubScriptContainerStillGoes)
{
    GameEntity& container = game().CreateEntity();
    container.AddUnsavableId(56);
    container.AddLogicSubScriptMode(game().logicMainScriptContainerEntity()->unsavableId().Value);
    // Taken before the walk, since the container no longer exists when the error text is compared.
    const std::string text = container.ToString();
    Walk(container, "other-end");

    EXPECT_EQ(ContextsExtensions::GetEntityWithUnsavableId(game(), 56), nullptr);
    // With no script mode there is no script to announce, so no trigger is made, while the
    // container's destruction does not depend on the mode.
    EXPECT_EQ(Trigger(), nullptr);
    EXPECT_EQ(world.Errors(), (Names{"Can't find script mode component at: " + text}));
}

// ---- Self-controlled node ---------------------------------------------------------

TEST_F(ScriptFlowTest, ASelfControlledNodeRunsItsConfigsStepWithTheWalksIdsAndStops)
{
    GameEntity& container = Container("SelfControlled", "self-start");
    EXPECT_EQ(Walk(container, "self-start"), (Names{"self-start", "self-pause"}));
    EXPECT_EQ(StandsAt(container), "self-pause");
    // Only self-pause is self-controlled, so the two visited nodes give one recorded step.
    ASSERT_EQ(recorded().selfControlledSteps.size(), 1u);
    const auto& step = recorded().selfControlledSteps.front();
    EXPECT_EQ(step.container, &container);
    EXPECT_EQ(step.nodeId, "self-pause");
    EXPECT_EQ(step.triggeredObjectId, TriggeredObjectId);
    EXPECT_EQ(step.processDataId, ProcessDataId);
    EXPECT_EQ(step.hash, Hash);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(ScriptFlowTest, ASelfControlledNodeWithoutAConfigIsLoggedAndStops)
{
    // A second registry without a story, while the node still comes from the fixture's story: the
    // node exists but its config cannot be found.
    Vorek::Logic::ScriptLogicNodesContainer withoutStory(Hash, nullptr);
    withoutStory.Initialize();
    GameEntity& container = Container("SelfControlled", "self-start");
    Vorek::Logic::ScriptLogicNode& logic = *withoutStory.GetNodeLogic(ScriptLogicNodeType::ScriptableObjectLogicNode);
    logic.Execute(container, world.contexts, Node("self-pause"), TriggeredObjectId, ProcessDataId);
    EXPECT_FALSE(logic.MoveToNextNodeAfterExecute(world.contexts));
    // The container has moved onto the node even though there was nothing to run there.
    EXPECT_EQ(StandsAt(container), "self-pause");
    EXPECT_TRUE(recorded().selfControlledSteps.empty());
    EXPECT_EQ(world.Errors(), (Names{"Null scriptable object logic: SelfControlled; self-pause"}));
}

} // namespace
