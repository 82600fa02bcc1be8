#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"

#include "Configs/Configs.h"
#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Logic::LogicCommandIterator::CommandStack;
using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Logic::LogicCommandIterator::IdentityHashCode;

namespace {

class GameLogicCommandsExecutorTest : public ::testing::Test {
protected:
    LogicConfigEntity& Command() { return contexts.logicConfig->CreateEntity(); }

    Contexts contexts;
    Vorek::Configs::Configs configs;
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

    executor.RegisterTriggeredObject(4);
    EXPECT_EQ(executor.WaitingCommands(4), stack);
    EXPECT_FALSE(executor.IsRegistered(5));
}

TEST_F(GameLogicCommandsExecutorTest, APassKeepsEachSystemsCommandsPerObjectInQueueOrder)
{
    // System X queues a1 and a2 for object A and b1 for B, then system Y queues b2 for B.
    constexpr int X = 11;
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

TEST_F(GameLogicCommandsExecutorTest, TheSystemHashIsTheSameForOneObjectAndTellsObjectsApart)
{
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
    ASSERT_EQ(&successor, &dropped); // the destroyed command's object, reused

    using Commands = std::vector<LogicConfigEntity*>;
    EXPECT_EQ(executor.NewCommands(1, X), (Commands{&kept}));
}

} // namespace
