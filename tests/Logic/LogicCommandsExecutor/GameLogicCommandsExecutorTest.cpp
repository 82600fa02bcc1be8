/*
 * Checks how commands raised for triggered objects are queued, ordered and run. In one turn
 * PushCommand puts commands in tables by object and system, FillMultieventSpaces pads the groups,
 * AddNewCommandsToAllCommandsStack moves them onto the stacks of registered objects,
 * ClearIteration empties the tables, and ExecuteCommands takes the top command of each stack that
 * has one. Stacks last from turn to turn until EndCommandsChain, while the tables live for one
 * turn. The tests use real command entities, since the executor follows their lifetimes.
 */
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"

#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "Platform/Engine/Engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using Vorek::Logic::LogicCommandIterator::CommandStack;
using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Logic::LogicCommandIterator::IdentityHashCode;

namespace {

class GameLogicCommandsExecutorTest : public ::testing::Test {
protected:
    // The entity carries no components, just like the fillers the executor adds, so tests that
    // tell them apart must remember the entity's address.
    LogicConfigEntity& Command() { return contexts.logicConfig->CreateEntity(); }

    Contexts contexts;
    Vorek::Configs::Configs configs;
    // The executor is built from the contexts and configs, so it is declared after them: members
    // are constructed in order of declaration and destroyed in reverse.
    GameLogicCommandsExecutor executor{contexts, configs};
};

TEST_F(GameLogicCommandsExecutorTest, RegisteringGivesAnEmptyStackOnceAndKeepsIt)
{
    EXPECT_FALSE(executor.IsRegistered(4));
    EXPECT_EQ(executor.WaitingCommands(4), nullptr);

    executor.RegisterTriggeredObject(4);
    const CommandStack* stack = executor.WaitingCommands(4);
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->empty());

    // A repeated registration must leave the stack where it is; a new stack would lose the
    // commands already waiting.
    executor.RegisterTriggeredObject(4);
    EXPECT_EQ(executor.WaitingCommands(4), stack);
    EXPECT_FALSE(executor.IsRegistered(5));
}

TEST_F(GameLogicCommandsExecutorTest, APassKeepsEachSystemsCommandsPerObjectInQueueOrder)
{
    // System X queues a1 and a2 for object A and b1 for B, then system Y queues b2 for B.
    constexpr int X = 11;
    // Y is numerically smaller but queues later, so an order of {X, Y} can only come from the
    // first push of each system, not from sorting.
    constexpr int Y = -3;
    LogicConfigEntity& a1 = Command();
    LogicConfigEntity& a2 = Command();
    LogicConfigEntity& b1 = Command();
    LogicConfigEntity& b2 = Command();
    executor.RegisterTriggeredObject(1);
    executor.RegisterTriggeredObject(2);
    executor.PushCommand(a1, 1, X);
    executor.PushCommand(b1, 2, X);
    executor.PushCommand(a2, 1, X);
    executor.PushCommand(b2, 2, Y);

    EXPECT_EQ(executor.systemsOrder(), (std::vector<int>{X, Y}));
    // Under X object 1 has two commands and object 2 has one. The maximum over the objects is 2,
    // not the sum 3.
    EXPECT_EQ(executor.MaximumNewCommands(X), 2);
    EXPECT_EQ(executor.MaximumNewCommands(Y), 1);
    EXPECT_EQ(executor.MaximumNewCommands(99), 0);
    using Commands = std::vector<LogicConfigEntity*>;
    EXPECT_EQ(executor.NewCommands(1, X), (Commands{&a1, &a2}));
    EXPECT_TRUE(executor.NewCommands(1, Y).empty());
    EXPECT_EQ(executor.NewCommands(2, X), (Commands{&b1}));
    EXPECT_EQ(executor.NewCommands(2, Y), (Commands{&b2}));
    EXPECT_TRUE(executor.NewCommands(3, X).empty());
    // Queued commands wait in the pass's tables, not on the objects' stacks yet.
    EXPECT_TRUE(executor.WaitingCommands(1)->empty());
    EXPECT_TRUE(executor.WaitingCommands(2)->empty());
}

TEST_F(GameLogicCommandsExecutorTest, RunsOfPushesForOneObjectAndSystemKeepOrderAndCounts)
{
    // Runs for one object and system, broken by another system, another object, and
    // by new systems arriving one after another (each adds a lane to the pass).
    constexpr int X = 5;
    constexpr int Y = 6;
    using Commands = std::vector<LogicConfigEntity*>;
    std::map<std::pair<std::uint64_t, int>, Commands> expected;
    executor.RegisterTriggeredObject(1);
    executor.RegisterTriggeredObject(2);
    const auto push = [&](std::uint64_t object, int system) {
        LogicConfigEntity& command = Command();
        executor.PushCommand(command, object, system);
        expected[{object, system}].push_back(&command);
    };
    push(1, X);
    push(1, X);
    push(1, Y);
    push(1, Y);
    push(1, X);
    push(2, X);
    push(2, X);
    push(2, X);
    push(1, X);
    // Twenty new systems with three commands each arrive between two pushes for object 2 under X,
    // so the earlier lanes must survive the growth.
    for (int system = 100; system < 120; ++system) {
        push(2, system);
        push(2, system);
        push(2, system);
    }
    push(2, X);

    // Object 1 has 2 + 1 + 1 commands under X and object 2 has 3 + 1, so both reach 4 although
    // their pushes were interrupted.
    EXPECT_EQ(executor.MaximumNewCommands(X), 4);
    EXPECT_EQ(executor.MaximumNewCommands(Y), 2);
    for (int system = 100; system < 120; ++system) EXPECT_EQ(executor.MaximumNewCommands(system), 3) << system;
    for (const auto& [key, commands] : expected)
        EXPECT_EQ(executor.NewCommands(key.first, key.second), commands) << key.first << " " << key.second;
    ASSERT_GE(executor.systemsOrder().size(), 2u);
    EXPECT_EQ(executor.systemsOrder()[0], X);
    EXPECT_EQ(executor.systemsOrder()[1], Y);

    // The next pass starts from empty tables, also for the object and system pushed last.
    executor.ClearIteration();
    LogicConfigEntity& next = Command();
    executor.PushCommand(next, 2, X);
    EXPECT_EQ(executor.NewCommands(2, X), (Commands{&next}));
    // Counting starts again at 1; a count kept over the clear would give 5.
    EXPECT_EQ(executor.MaximumNewCommands(X), 1);
    EXPECT_EQ(executor.systemsOrder(), (std::vector<int>{X}));
}

TEST_F(GameLogicCommandsExecutorTest, TheSystemHashIsTheSameForOneObjectAndTellsObjectsApart)
{
    // Both ints hold 0, so a hash of the contents would make them equal; a difference has to come
    // from the object's identity.
    const int first = 0;
    const int second = 0;
    EXPECT_EQ(IdentityHashCode(&first), IdentityHashCode(&first));
    EXPECT_NE(IdentityHashCode(&first), IdentityHashCode(&second));
}


TEST_F(GameLogicCommandsExecutorTest, ACommandDestroyedWhileQueuedIsNotTakenForItsSuccessor)
{
    constexpr int X = 5;
    LogicConfigEntity& kept = Command();
    LogicConfigEntity& dropped = Command();
    executor.RegisterTriggeredObject(1);
    executor.PushCommand(kept, 1, X);
    executor.PushCommand(dropped, 1, X);

    dropped.Destroy();
    LogicConfigEntity& successor = Command();
    // Without this reuse the test would prove nothing: a queue holding plain addresses would now
    // report the successor as a command of object 1.
    ASSERT_EQ(&successor, &dropped); // the destroyed command's object, reused

    using Commands = std::vector<LogicConfigEntity*>;
    EXPECT_EQ(executor.NewCommands(1, X), (Commands{&kept}));
}

} // namespace

namespace {

// Top first, with an empty command read as "filler".
std::vector<std::string> TopFirst(const CommandStack& stack, const std::map<const LogicConfigEntity*, std::string>& names)
{
    std::vector<std::string> order;
    for (auto entry = stack.entries().rbegin(); entry != stack.entries().rend(); ++entry) {
        const LogicConfigEntity* command = entry->Get();
        const auto found = names.find(command);
        // Names are looked up first because the named test commands have no components either and
        // would otherwise read as fillers. A null reference or an unnamed command with components
        // gives a question mark.
        order.push_back(found != names.end()                             ? found->second
                        : command != nullptr && command->componentCount() == 0 ? "filler"
                                                                             : "?");
    }
    return order;
}

TEST_F(GameLogicCommandsExecutorTest, TheMergeFillsEveryGroupAndPutsTheFirstSystemsGroupOnTop)
{
    // X queues a1, a2 for A and b1 for B, then Y queues b2 for B; A already waits on w.
    constexpr int X = 5;
    constexpr int Y = 6;
    LogicConfigEntity& w = Command();
    LogicConfigEntity& a1 = Command();
    LogicConfigEntity& a2 = Command();
    LogicConfigEntity& b1 = Command();
    LogicConfigEntity& b2 = Command();
    const std::map<const LogicConfigEntity*, std::string> names{{&w, "w"}, {&a1, "a1"}, {&a2, "a2"}, {&b1, "b1"}, {&b2, "b2"}};
    executor.RegisterTriggeredObject(1);
    executor.RegisterTriggeredObject(2);
    executor.PushCommand(w, 1, Y);
    executor.FillMultieventSpaces();
    executor.AddNewCommandsToAllCommandsStack();
    // w now lies on object 1's stack. Object 2 queued nothing in this turn and gets no filler,
    // which is why nothing lies below b2 later.
    executor.ClearIteration();

    executor.PushCommand(a1, 1, X);
    executor.PushCommand(b1, 2, X);
    executor.PushCommand(a2, 1, X);
    executor.PushCommand(b2, 2, Y);
    executor.FillMultieventSpaces();
    executor.AddNewCommandsToAllCommandsStack();

    using Order = std::vector<std::string>;
    // X's group is 2 high and Y's is 1 high. Object 1 gets a1 and a2 for X and a filler for Y
    // above the older w; object 2 gets b1 and a filler for X, then b2 for Y. Equal heights keep
    // Y's commands from running before X's are through.
    EXPECT_EQ(TopFirst(*executor.WaitingCommands(1), names), (Order{"a1", "a2", "filler", "w"}));
    EXPECT_EQ(TopFirst(*executor.WaitingCommands(2), names), (Order{"b1", "filler", "b2"}));

    // Each pass takes one from the top of every stack.
    executor.ClearIteration();
    // ExecuteCommands sets the ExecuteReactionActions flag on the commands it takes, so the flag
    // tells which ones left their stacks in this turn.
    executor.ExecuteCommands();
    EXPECT_TRUE(a1.ExecuteReactionActions());
    EXPECT_TRUE(b1.ExecuteReactionActions());
    EXPECT_FALSE(a2.ExecuteReactionActions());
    EXPECT_FALSE(b2.ExecuteReactionActions());
}

TEST_F(GameLogicCommandsExecutorTest, CommandsForUnregisteredObjectsAreDroppedAtTheFillAndAtTheMerge)
{
    // Object 1 is registered, 9 never is: its command queued before the fill goes at
    // the fill, the one queued between the fill and the merge at the merge.
    const Vorek::Platform::Engine::Engine engine{
        Vorek::Platform::Engine::EngineSettings{.persistentDataPath = "/nonexistent/vorek-executor-tests"}};
    constexpr int X = 7;
    LogicConfigEntity& kept = Command();
    LogicConfigEntity& early = Command();
    executor.RegisterTriggeredObject(1);
    executor.PushCommand(kept, 1, X);
    executor.PushCommand(early, 9, X);
    // The reference yields null once the entity is destroyed. A plain address would not show it,
    // since destroyed entity objects are reused.
    const Vorek::Platform::Ecs::EntityRef<LogicConfigEntity> earlyRef(early);
    executor.FillMultieventSpaces();
    EXPECT_EQ(earlyRef.Get(), nullptr);

    LogicConfigEntity& late = Command();
    const Vorek::Platform::Ecs::EntityRef<LogicConfigEntity> lateRef(late);
    // Queued after the fill, so only the merge can still notice that object 9 has no stack.
    executor.PushCommand(late, 9, X);
    executor.AddNewCommandsToAllCommandsStack();
    EXPECT_EQ(lateRef.Get(), nullptr);
    const std::map<const LogicConfigEntity*, std::string> names{{&kept, "kept"}};
    EXPECT_EQ(TopFirst(*executor.WaitingCommands(1), names), (std::vector<std::string>{"kept"}));
    EXPECT_FALSE(executor.IsRegistered(9));
    executor.ClearIteration();
}

TEST_F(GameLogicCommandsExecutorTest, ObjectsThatRanDryAndGetWorkAgainAreTakenInRegistrationOrder)
{
    // Objects 1 to 4 are registered in that order; 4 works through a stack of four
    // while 1 and 3 run dry and get work again, and 2 gets its first late.
    auto& taken = contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions());
    std::map<const LogicConfigEntity*, std::string> names;
    const auto named = [&](const std::string& name) -> LogicConfigEntity& {
        LogicConfigEntity& command = Command();
        names[&command] = name;
        return command;
    };
    const auto pass = [&] {
        executor.FillMultieventSpaces();
        executor.AddNewCommandsToAllCommandsStack();
        executor.ClearIteration();
        // Destroying a command takes it out of the group, so the loop runs over a copy. The
        // commands of the previous turn must go before ExecuteCommands, or they would be listed
        // again.
        for (LogicConfigEntity* command : std::vector<LogicConfigEntity*>(taken.GetEntities().begin(),
                                                                         taken.GetEntities().end()))
            command->Destroy();
        executor.ExecuteCommands();
        std::vector<std::string> order;
        for (LogicConfigEntity* command : taken.GetEntities()) order.push_back(names.count(command) ? names[command] : "filler");
        return order;
    };
    using Order = std::vector<std::string>;
    for (std::uint64_t id = 1; id <= 4; ++id) executor.RegisterTriggeredObject(id);
    for (const char* name : {"d1", "d2", "d3", "d4"}) executor.PushCommand(named(name), 4, 8);
    EXPECT_EQ(pass(), (Order{"d1"}));
    executor.PushCommand(named("a1"), 1, 7);
    executor.PushCommand(named("c1"), 3, 7);
    // Object 4 had work throughout, yet the newly filled objects 1 and 3 come before it, as they
    // were registered earlier.
    EXPECT_EQ(pass(), (Order{"a1", "c1", "d2"}));
    executor.PushCommand(named("c2"), 3, 7);
    EXPECT_EQ(pass(), (Order{"c2", "d3"}));
    executor.PushCommand(named("b1"), 2, 7);
    executor.PushCommand(named("a2"), 1, 7);
    EXPECT_EQ(pass(), (Order{"a2", "b1", "d4"}));
    EXPECT_EQ(pass(), Order{});
    for (std::uint64_t id = 1; id <= 4; ++id) EXPECT_TRUE(executor.WaitingCommands(id)->empty()) << id;
}

TEST_F(GameLogicCommandsExecutorTest, TheChainsEndReturnsEveryStackAndForgetsTheObjects)
{
    executor.RegisterTriggeredObject(1);
    executor.RegisterTriggeredObject(2);
    executor.PushCommand(Command(), 1, 3);
    executor.PushCommand(Command(), 2, 4);
    executor.FillMultieventSpaces();
    executor.AddNewCommandsToAllCommandsStack();
    // Two stacks belong to the objects; those beyond them serve the turn's tables and go back at
    // ClearIteration.
    EXPECT_GT(executor.StacksInUse(), 2);
    executor.ClearIteration();
    EXPECT_EQ(executor.StacksInUse(), 2);
    EXPECT_TRUE(executor.systemsOrder().empty());

    executor.EndCommandsChain();
    EXPECT_EQ(executor.StacksInUse(), 0);
    EXPECT_EQ(executor.RegisteredObjects(), 0u);
    EXPECT_FALSE(executor.IsRegistered(1));
}

TEST_F(GameLogicCommandsExecutorTest, AChainAfterALargerOneKnowsOnlyItsOwnObjects)
{
    for (std::uint64_t id = 1; id <= 300; ++id) executor.RegisterTriggeredObject(id);
    executor.EndCommandsChain();

    // 7 and 300 are ids from the larger chain and 1000 lies beyond it, so leftovers and growth are
    // both covered.
    for (const std::uint64_t id : {7u, 300u, 1000u}) executor.RegisterTriggeredObject(id);
    EXPECT_EQ(executor.RegisteredObjects(), 3u);
    for (std::uint64_t id = 1; id <= 300; ++id)
        EXPECT_EQ(executor.IsRegistered(id), id == 7 || id == 300) << id;
    EXPECT_TRUE(executor.IsRegistered(1000));
    executor.EndCommandsChain();
    EXPECT_FALSE(executor.IsRegistered(7));
    EXPECT_FALSE(executor.IsRegistered(1000));
}

TEST_F(GameLogicCommandsExecutorTest, APassUsesUpTheGesturesOfObjectsThatReceivedCommandsOnly)
{
    GameEntity& served = contexts.game->CreateEntity();
    served.AddUnsavableId(1);
    served.AddTapped(0.1f);
    served.isShakedEvent(true);
    GameEntity& idle = contexts.game->CreateEntity();
    idle.AddUnsavableId(2);
    idle.AddTapped(0.1f);
    executor.RegisterTriggeredObject(1);
    executor.RegisterTriggeredObject(2);
    executor.PushCommand(Command(), 1, 3);

    // Neither the fill nor the merge has run: having a command queued is enough for object 1's tap
    // and shake to be used up, while object 2 keeps its tap.
    executor.ClearIteration();
    EXPECT_FALSE(served.hasTapped());
    EXPECT_FALSE(served.isShakedEvent());
    EXPECT_TRUE(idle.hasTapped());
}

} // namespace
