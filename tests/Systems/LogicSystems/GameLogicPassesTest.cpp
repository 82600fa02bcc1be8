/*
 * Checks how queued logic commands are spread over the passes of a frame. Scripted systems push
 * labelled commands for triggered objects; at the end of a pass the executor merges them into each
 * object's queue, and the next pass takes one command per object. That is why the first pass in
 * each expected list is empty. Commands of one system form a lane, and fillers pad the shorter
 * queues so that objects go from lane to lane together. The remaining tests cover the pass limit,
 * dropped or destroyed commands, the order of the systems and the scripted random source.
 */
#include "support/TestWorld.h"

#include "Configs/Configs.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/LogicSystems/Actions/ActionsFeature.h"
#include "Systems/LogicSystems/MoodSystem/MoodsFeature.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Testing::ScriptedLogicSystem;
using Vorek::Testing::TestWorld;
using Passes = std::vector<std::vector<std::string>>;

namespace {

// The ids show up as numbers in the executor's messages: "1 (2), 2 (2)" means two commands waiting
// for A and two for B.
constexpr std::uint64_t A = 1;
constexpr std::uint64_t B = 2;

// Compares the whole text, so a changed word or count in a message counts as no match.
bool HasError(TestWorld& world, const std::string& text)
{
    for (const std::string& error : world.Errors())
        if (error == text) return true;
    return false;
}

// The errors about commands (a waiting one destroyed, one dropped).
int CommandErrors(TestWorld& world)
{
    int count = 0;
    for (const std::string& error : world.Errors())
        if (error.starts_with("Logic command")) ++count;
    return count;
}

// Walks all entities of the context instead of one component group, so a command that was dropped
// but not destroyed is still counted.
int LabelledCommandsLeft(TestWorld& world, const std::string& label)
{
    int count = 0;
    for (LogicConfigEntity* entity : world.contexts.logicConfig->GetEntities())
        if (world.LabelOf(*entity) == label) ++count;
    return count;
}

TEST(GameLogicPassesTest, ObjectsRunOneCommandPerPassLaneByLaneInLockStep)
{
    // Pass 1: X queues a1, a2 for A and b1 for B, then Y queues b2 for B.
    TestWorld world;
    world.Scripted("ReactionsPoolLogicFeature").Push(1, 1, A, "a1").Push(1, 1, B, "b1").Push(1, 1, A, "a2");
    world.Scripted("MoodsFeature").Push(1, 1, B, "b2");
    world.Start();
    world.Frame();
    // Lane X gives A a1, a2 and B b1, filler; lane Y then gives A a filler and B b2. Without
    // padding, b2 would run beside a2.
    EXPECT_EQ(world.passesOf(1), (Passes{{}, {"a1", "b1"}, {"a2", "filler"}, {"b2", "filler"}}));
}

TEST(GameLogicPassesTest, AFollowUpRunsBeforeTheOlderCommandsOfItsObjectOnly)
{
    // As above, and a1 queues c for A when it runs: c delays A's rest by one pass,
    // and B receives no filler for it.
    TestWorld world;
    world.Scripted("ReactionsPoolLogicFeature").Push(1, 1, A, "a1").Push(1, 1, B, "b1").Push(1, 1, A, "a2");
    world.Scripted("MoodsFeature").Push(1, 1, B, "b2");
    world.Scripted("VorekFeedbackFeature").FollowUp("a1", "c");
    world.Start();
    world.Frame();
    // After the first commands A holds a2, filler and B holds filler, b2. Putting c in front makes
    // A's queue c, a2, filler, so a2 now meets b2 and A's last filler runs alone.
    EXPECT_EQ(world.passesOf(1), (Passes{{}, {"a1", "b1"}, {"c", "filler"}, {"a2", "b2"}, {"filler"}}));
}

TEST(GameLogicPassesTest, TheLaneThatPushedFirstInThePassRunsFirstForEveryObject)
{
    // A receives a then b in lane X, B receives d in lane X and c in lane Y, whose
    // first push comes after X's.
    TestWorld world;
    world.Scripted("ScriptLogicFeature").Push(1, 1, B, "c");
    // This member runs before the script feature, so its lane is first although the test scripts
    // it second. B's d is therefore padded with a filler to match b, and c waits for the third
    // command pass.
    world.Scripted("ReactionsPoolLogicFeature").Push(1, 1, A, "a").Push(1, 1, A, "b").Push(1, 1, B, "d");
    world.Start();
    world.Frame();
    EXPECT_EQ(world.passesOf(1), (Passes{{}, {"a", "d"}, {"b", "filler"}, {"c", "filler"}}));
}

TEST(GameLogicPassesTest, ThePassesFillersAreOneEmptyCommandAndEveryObjectKeepsItsStep)
{
    // X queues a1 to a3 for A and one command each for B and C, then Y queues b2 for
    // B: B and C wait on fillers through A's X lane, then A and C through B's Y lane.
    constexpr std::uint64_t C = 3;
    TestWorld world;
    // The first number is the frame in which the push happens, so the commands marked 2 stay out
    // of the first chain.
    world.Scripted("ReactionsPoolLogicFeature")
        .Push(1, 1, A, "a1")
        .Push(1, 1, B, "b1")
        .Push(1, 1, C, "c1")
        .Push(1, 1, A, "a2")
        .Push(1, 1, A, "a3")
        .Push(2, 1, A, "a4")
        .Push(2, 1, A, "a5")
        .Push(2, 1, B, "b3");
    world.Scripted("MoodsFeature").Push(1, 1, B, "b2");
    world.Start();
    // Taken after Start and before any command exists; a command or filler left behind would raise
    // the later counts.
    const int entitiesAtRest = world.contexts.logicConfig->count();
    world.Frame();
    // Two objects wait in most of these passes, yet "filler" is listed once: they share one empty
    // command.
    EXPECT_EQ(world.passesOf(1), (Passes{{}, {"a1", "b1", "c1"}, {"a2", "filler"}, {"a3", "filler"}, {"b2", "filler"}}));
    EXPECT_EQ(world.contexts.logicConfig->count(), entitiesAtRest) << "no filler outlives the chain";
    EXPECT_EQ(CommandErrors(world), 0);

    // The next chain fills its passes the same way.
    world.Frame();
    EXPECT_EQ(world.passesOf(2), (Passes{{}, {"a4", "b3"}, {"a5", "filler"}}));
    EXPECT_EQ(world.contexts.logicConfig->count(), entitiesAtRest);
    EXPECT_EQ(CommandErrors(world), 0);
}

TEST(GameLogicPassesTest, OneSystemsCommandsForOneObjectRunInConsecutivePassesInQueueOrder)
{
    TestWorld world;
    world.Scripted("ActionsFeature").Push(1, 1, A, "first").Push(1, 1, A, "second").Push(1, 1, A, "third");
    world.Start();
    world.Frame();
    // A single object has nobody to keep in step with, so no fillers appear.
    EXPECT_EQ(world.passesOf(1), (Passes{{}, {"first"}, {"second"}, {"third"}}));
}

TEST(GameLogicPassesTest, AnIdleFrameAndARegisteredObjectWithoutCommandsRunOnePass)
{
    TestWorld world;
    world.Start();
    world.Frame();
    // Registering without pushing must not lengthen the chain, and the registration must be gone
    // once the frame is over.
    world.executor->RegisterTriggeredObject(A);
    world.Frame();
    EXPECT_EQ(world.passesOf(1), (Passes{{}}));
    EXPECT_EQ(world.passesOf(2), (Passes{{}}));
    EXPECT_EQ(world.executor->RegisteredObjects(), 0u);
    EXPECT_EQ(world.executor->StacksInUse(), 0);
}

TEST(GameLogicPassesTest, APushBetweenFramesIsMergedInTheFirstPassAndRunsInTheSecond)
{
    TestWorld world;
    world.Start();
    world.Frame();
    world.PushCommand(A, "outside", 42);
    world.Frame();
    // Even a command queued before the frame has to be merged first, so it cannot run in pass 1.
    EXPECT_EQ(world.passesOf(2), (Passes{{}, {"outside"}}));
    EXPECT_EQ(world.executor->StacksInUse(), 0);
}

TEST(GameLogicPassesTest, AChainEndedAtThePassLimitDestroysItsWaitingFillersToo)
{
    // A waits on a2 and a3, B on the two fillers that keep it in step with them.
    TestWorld world;
    world.Scripted("ReactionsPoolLogicFeature")
        .Push(1, 1, A, "a1")
        .Push(1, 1, B, "b1")
        .Push(1, 1, A, "a2")
        .Push(1, 1, A, "a3")
        .Push(2, 1, B, "b2");
    world.Start();
    // With two passes allowed, one merges and one runs commands; the other two steps of each
    // object are still waiting when the chain is cut.
    world.executor->SetPassLimit(2);
    const int entitiesAtRest = world.contexts.logicConfig->count();
    world.Frame();
    EXPECT_EQ(world.passesOf(1), (Passes{{}, {"a1", "b1"}}));
    // B's count of 2 consists of fillers alone, so the message counts them like commands.
    EXPECT_TRUE(HasError(world, "Logic commands chain ended at the pass limit of 2 passes; triggered objects still "
                                "holding commands: 1 (2), 2 (2)"));
    EXPECT_EQ(world.contexts.logicConfig->count(), entitiesAtRest);

    world.Frame();
    // This chain needs exactly the two passes allowed. Reaching the limit with nothing left
    // waiting is no error, so the count stays at the one from the first frame.
    EXPECT_EQ(world.passesOf(2), (Passes{{}, {"b2"}}));
    EXPECT_EQ(CommandErrors(world), 1) << "only the first chain's end";
}

TEST(GameLogicPassesTest, AChainPastThePassLimitIsLoggedAndEnded)
{
    TestWorld world;
    // The command queues itself again each time it runs, so only the limit can end the chain.
    world.Scripted("ReactionsPoolLogicFeature").Push(1, 1, 7, "loop").Repeat("loop");
    world.Start();
    world.executor->SetPassLimit(5);
    world.Frame();
    // One merging pass and four runs of the command; the one still waiting is the "7 (1)" in the
    // message.
    EXPECT_EQ(world.passesOf(1).size(), 5u);
    EXPECT_TRUE(HasError(world, "Logic commands chain ended at the pass limit of 5 passes; triggered objects still "
                                "holding commands: 7 (1)"));
    EXPECT_EQ(LabelledCommandsLeft(world, "loop"), 0);
    world.Frame();
    // Nothing is carried over: the waiting command was destroyed, so there is none left to queue
    // the next.
    EXPECT_EQ(world.passesOf(2), (Passes{{}}));
}

TEST(GameLogicPassesTest, CommandsForAnUnregisteredObjectAreLoggedAndDropped)
{
    TestWorld world;
    // The push for 9 skips registration. Its command must be destroyed as well as dropped, while
    // A's command from the same system still runs.
    world.Scripted("ReactionsPoolLogicFeature").PushUnregistered(1, 1, 9, "lost").Push(1, 1, A, "kept");
    world.Start();
    world.Frame();
    EXPECT_EQ(world.passesOf(1), (Passes{{}, {"kept"}}));
    EXPECT_TRUE(HasError(world, "Logic commands for an unregistered triggered object are dropped: 9 (1 commands)"));
    EXPECT_EQ(LabelledCommandsLeft(world, "lost"), 0);
}

TEST(GameLogicPassesTest, APushFromACleanupPhaseIsLoggedAndNeverRuns)
{
    TestWorld world;
    // Cleanup comes after the merge of the pass, so the command has missed its turn. It is not
    // kept for the next frame either, which is why both frames show one empty pass.
    world.Scripted("ActionsFeature").PushInCleanup(1, 1, A, "late");
    world.Start();
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.passesOf(1), (Passes{{}}));
    EXPECT_EQ(world.passesOf(2), (Passes{{}}));
    EXPECT_TRUE(HasError(world, "Logic command pushed after the pass's merge is dropped, for triggered object: 1"));
    EXPECT_EQ(LabelledCommandsLeft(world, "late"), 0);
}

TEST(GameLogicPassesTest, AReusedCommandEntityIsNotTakenForTheDestroyedOne)
{
    TestWorld world;
    world.Start();
    LogicConfigEntity& queued = world.PushCommand(A, "queued", 3);
    // The queue still refers to this entity. The next one created occupies the same address, so
    // comparing pointers cannot reveal that the queued command is gone.
    queued.Destroy();
    LogicConfigEntity& reused = world.contexts.logicConfig->CreateEntity();
    ASSERT_EQ(&reused, &queued) << "the layer reuses the last destroyed entity first";
    reused.AddHierarchyLevel(4);

    world.Frame();
    // Had the new entity been taken for the command, it would have been run and then destroyed
    // with the executed ones.
    EXPECT_TRUE(reused.isEnabled());
    EXPECT_FALSE(reused.ExecuteReactionActions());
    EXPECT_TRUE(reused.hasHierarchyLevel());
    EXPECT_TRUE(HasError(world,
                         "Logic command entity was destroyed while it waited and is skipped, for triggered object: 1"));
}

TEST(GameLogicPassesTest, ATriggerEventCommandRaisesItsEventForThatPassOnly)
{
    // The member after the event system sees the pass's events.
    class EventWatcher final : public Vorek::Platform::Ecs::IExecuteSystem {
    public:
        // The reference is kept, so the world must outlive the watcher.
        explicit EventWatcher(TestWorld& world) : world_(world) {}
        void Execute() override
        {
            // Opens one list per pass, even for a pass without events; the outer index is
            // therefore the pass.
            seen.emplace_back();
            for (GameEntity* event : world_.contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
                seen.back().push_back(event->gameLogicEvent().TriggeredEntityId);
        }
        std::vector<std::vector<std::uint64_t>> seen;

    private:
        TestWorld& world_;
    };

    TestWorld world;
    // This slot lies behind the system that raises events and ahead of the one that removes them,
    // so the watcher sees them while they exist.
    auto& watcher = world.ReplaceMember<EventWatcher>("ReactionsPoolLogicFeature", world);
    world.Start();
    GameEntity& target = world.contexts.game->CreateEntity();
    GameEntity& gone = world.contexts.game->CreateEntity();
    Vorek::Logic::ReactionsLogicExtentions::TriggerGameEventCommand(world.contexts, target, GameLogicEvent::VideoComplete, 3);
    Vorek::Logic::ReactionsLogicExtentions::TriggerGameEventCommand(world.contexts, gone, GameLogicEvent::VideoComplete, 3);
    // Destroyed with its command already queued: the command must raise no event for it.
    gone.Destroy();

    world.Frame();
    const std::uint64_t id = target.unsavableId().Value;
    // Pass 1 only merges; pass 2 has the event of the living target and none for the destroyed
    // one.
    EXPECT_EQ(watcher.seen, (std::vector<std::vector<std::uint64_t>>{{}, {id}}));
    EXPECT_TRUE(world.contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities().empty());
    EXPECT_TRUE(world.contexts.logicConfig->GetGroup(LogicConfigMatcher::LogicCommand()).GetEntities().empty());
}

TEST(GameLogicPassesTest, TheMainListEntryBuildsOnceAndRunsTheChainAndProcessDataLiveUntilAfterIt)
{
    TestWorld world;
    world.Start();
    Vorek::Systems::LogicSystems::GameLogicCommandExecutorSystem entry(*world.contexts.services);
    Vorek::Systems::LogicSystems::GameLogicCommandsChainCleanupSystems chainCleanup(*world.contexts.logicConfig);
    entry.Initialize(); // already initialized by Start: builds nothing again
    EXPECT_EQ(world.contexts.game->GetGroup(GameMatcher::LogicMainScriptContainer()).count(), 1);

    // Stands for data that the actions share during a chain: it must survive the whole Execute and
    // go only with the separate cleanup.
    LogicConfigEntity& processData = world.contexts.logicConfig->CreateEntity();
    processData.isActionsExecutionProcessData(true);
    world.Advance(0.016f);
    entry.Execute();
    EXPECT_TRUE(processData.isEnabled());
    chainCleanup.Execute();
    EXPECT_FALSE(processData.isEnabled());
}

TEST(GameLogicPassesTest, GameLogicSystemsHoldsItsTenMembersInOrder)
{
    TestWorld world;
    world.Start();
    namespace LS = Vorek::Systems::LogicSystems;
    LS::GameLogicSystems systems(world.contexts, world.configs);
    const auto& entries = systems.entries();
    // The order carries the timing. Commands are taken and events raised before the features run;
    // the merge follows the features, so what they push waits for the next pass; the cleanups come
    // last, so events and executed commands live for one pass.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_NE(dynamic_cast<LS::ExecuteCommandsFromExecutorStackSystem*>(entries[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::TriggerGameEventActionSystem*>(entries[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::ReactionsPoolLogicFeature*>(entries[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::MoodSystem::MoodsFeature*>(entries[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::VorekFeedbackFeature*>(entries[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::ScriptLogicFeature*>(entries[5].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::ActionsFeature*>(entries[6].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::GameLogicIterationSystem*>(entries[7].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::CleanupGameLogicEvents*>(entries[8].get()), nullptr);
    EXPECT_NE(dynamic_cast<LS::CleanupExecutedCommandsSystem*>(entries[9].get()), nullptr);
}

} // namespace

namespace {

TEST(GameLogicPassesTest, ThePassSystemsReachTheExecutorRegisteredAtTheCallAndFailLoudlyWithoutOne)
{
    // Built before any executor is registered, as the executor builds its own list.
    Contexts contexts;
    Vorek::Configs::Configs configs;
    // Both are built while the contexts hold no executor, so they have to look it up when they
    // run, not when they are constructed.
    Vorek::Systems::LogicSystems::ExecuteCommandsFromExecutorStackSystem take(contexts);
    Vorek::Systems::LogicSystems::GameLogicIterationSystem merge(contexts);
    EXPECT_THROW(take.Execute(), std::logic_error) << "no executor registered";
    contexts.services->ReplaceGameLogicCommandsExecutor(nullptr);
    EXPECT_THROW(merge.Execute(), std::logic_error) << "a holder without an executor";

    using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
    // Supplies an empty system list, so the executors here have no passes of their own and the two
    // systems are driven by hand.
    const auto empty = [](Contexts&, const Vorek::Configs::Configs&) -> std::unique_ptr<Vorek::Platform::Ecs::ISystem> {
        return std::make_unique<Vorek::Platform::Ecs::Systems>();
    };
    auto first = std::make_shared<GameLogicCommandsExecutor>(contexts, configs, empty);
    auto second = std::make_shared<GameLogicCommandsExecutor>(contexts, configs, empty);
    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    second->RegisterTriggeredObject(A);
    second->PushCommand(command, A, 1);
    // The second registration replaces the first. The command was pushed to the second executor,
    // so a system that kept hold of the first would find nothing to merge.
    contexts.services->ReplaceGameLogicCommandsExecutor(first);
    contexts.services->ReplaceGameLogicCommandsExecutor(second);
    merge.Execute();
    EXPECT_EQ(second->WaitingCommands(A)->size(), 1u) << "the merge went to the executor registered last";
    take.Execute();
    // Taking the command only moves it out of the queue and marks it for execution.
    EXPECT_TRUE(command.ExecuteReactionActions());
    EXPECT_TRUE(second->WaitingCommands(A)->empty());
    EXPECT_EQ(first->RegisteredObjects(), 0u);
    merge.Cleanup();
}

TEST(GameLogicPassesTest, TheWorldsChanceIsScriptedAndAWrongScriptFailsLoudly)
{
    TestWorld world;
    // Integers and floats are scripted in separate queues: the float drawn in between does not
    // disturb the order 2, 0.
    world.random.Ints({2, 0});
    world.random.Floats({0.25f});
    auto& random = world.engine().random();
    EXPECT_EQ(random.Range(0, 3), 2);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(random.Range(0, 1), 0);
    EXPECT_TRUE(world.random.exhausted());
    // Drawing past the script throws instead of inventing a value, so a test notices an unplanned
    // draw.
    EXPECT_THROW(random.Range(0, 3), std::logic_error);
    world.random.Ints({3});
    EXPECT_THROW(random.Range(0, 3), std::logic_error) << "an integer draw never returns its upper bound";
}

} // namespace
