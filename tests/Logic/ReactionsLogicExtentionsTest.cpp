/*
 * Exercises the builders that turn a trigger entity into commands queued on the executor, and the
 * helpers that append vertical commands and read the current main script. Each test gets its own
 * FrameTestWorld, calls a builder, then reads the queue back by trigger id and system hash. Queue
 * checks compare entity addresses, so they prove which command was queued as well as its place in
 * the order. Nothing here runs the queued commands; the tests look only at the state the calls
 * leave behind.
 */
#include "Logic/ReactionsLogicExtentions.h"

#include "Logic/ILogicCommand.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Services::Idenifier::Identity;
using Vorek::Testing::FrameTestWorld;

namespace {

class ReactionsLogicExtentionsTest : public ::testing::Test {
protected:
    // The queue is looked up by the pair of trigger id and hash, so a command queued for the same
    // object under another hash does not show up here.
    std::vector<LogicConfigEntity*> Queued(std::uint64_t object, int hash) const
    {
        return world.executor->NewCommands(object, hash);
    }

    FrameTestWorld world;
    // A reference into world, so world has to be declared first: members are initialised in the
    // order they are declared.
    Contexts& contexts = world.contexts;
};

TEST_F(ReactionsLogicExtentionsTest, AHorizontalCommandIsRegisteredAndQueuedForItsTrigger)
{
    GameEntity& trigger = contexts.game->CreateEntity();

    LogicConfigEntity& command = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, trigger, 17);

    // First the trigger's id, then the command's own, both Unsavable.
    ASSERT_TRUE(trigger.hasUnsavableId());
    // The test world hands out ids from 101. The trigger starts without one and is served first,
    // which leaves 102 for the command.
    EXPECT_EQ(trigger.unsavableId().Value, 101u);
    EXPECT_EQ(command.unsavableId().Value, 102u);
    EXPECT_EQ(world.identifiers->kinds, (std::vector<Identity>{Identity::Unsavable, Identity::Unsavable}));
    EXPECT_TRUE(command.isLogicCommand());
    EXPECT_EQ(command.triggeredObjectId().Value, 101u);
    EXPECT_TRUE(world.executor->IsRegistered(101));
    EXPECT_EQ(Queued(101, 17), (std::vector<LogicConfigEntity*>{&command}));
}

TEST_F(ReactionsLogicExtentionsTest, ATriggerThatHasAnIdKeepsIt)
{
    GameEntity& trigger = contexts.game->CreateEntity();
    trigger.AddUnsavableId(5);

    LogicConfigEntity& command = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, trigger, 1);

    EXPECT_EQ(trigger.unsavableId().Value, 5u);
    EXPECT_EQ(command.triggeredObjectId().Value, 5u);
    // Only one id is drawn because the trigger already has 5, so the command gets 101 here and not
    // 102 as in the test above.
    EXPECT_EQ(command.unsavableId().Value, 101u);
}

TEST_F(ReactionsLogicExtentionsTest, ADestroyCommandCarriesEachIdOnce)
{
    GameEntity& trigger = contexts.game->CreateEntity();
    const std::array<std::uint64_t, 3> ids{7, 9, 7};

    LogicConfigEntity& command = ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, trigger, 3, ids);

    const auto& set = *command.destroyEntitiesWithIdAction().Ids;
    // The ids 7, 9, 7 collapse to 7 and 9. Copying the set into a vector lets the comparison cover
    // its order and size too.
    EXPECT_EQ(std::vector<std::uint64_t>(set.begin(), set.end()), (std::vector<std::uint64_t>{7, 9}));
    EXPECT_EQ(Queued(trigger.unsavableId().Value, 3), (std::vector<LogicConfigEntity*>{&command}));
}

TEST_F(ReactionsLogicExtentionsTest, AThrowAwayEventEntityQueuesTheEventBeforeItsDestruction)
{
    // No trigger is passed in: the call makes the entity, gives it an id and returns it.
    GameEntity& trigger = ReactionsLogicExtentions::FireDestructableEventEntity(
        contexts, GameLogicEvent::LogicScriptControledEvent, 40);

    const std::uint64_t id = trigger.unsavableId().Value;
    const auto commands = Queued(id, 40);
    ASSERT_EQ(commands.size(), 2u);
    // The order matters, since the event names this same entity by id: with the destruction first,
    // the id would refer to an entity already gone when the event is raised.
    EXPECT_EQ(commands[0]->triggerGameEventAction().GameEvent, GameLogicEvent::LogicScriptControledEvent);
    EXPECT_EQ(commands[0]->triggerGameEventAction().TriggeredEntityId, id);
    EXPECT_FALSE(commands[0]->hasDestroyEntitiesWithIdAction());
    EXPECT_FALSE(commands[1]->hasTriggerGameEventAction());
    EXPECT_TRUE(commands[1]->destroyEntitiesWithIdAction().Ids->contains(id));
    // The destruction is only queued, so the entity is still alive after the call.
    EXPECT_FALSE(trigger.isDestructed());
}

TEST_F(ReactionsLogicExtentionsTest, TheBuildersOfSeveralSystemsQueueInTheOrderTheyCame)
{
    GameEntity& a = contexts.game->CreateEntity();
    GameEntity& b = contexts.game->CreateEntity();
    // The calls interleave two triggers and two hashes: a under 1, b under 2, a under 1 again,
    // then a under 2.
    LogicConfigEntity& a1 = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, a, 1);
    LogicConfigEntity& b1 = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, b, 2);
    LogicConfigEntity& a2 = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, a, 1);
    LogicConfigEntity& a3 = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, a, 2);

    // Hashes come in as 1, 2, 1, 2 and are listed once each, in order of first use.
    EXPECT_EQ(world.executor->systemsOrder(), (std::vector<int>{1, 2}));
    const std::uint64_t idA = a.unsavableId().Value;
    const std::uint64_t idB = b.unsavableId().Value;
    EXPECT_EQ(Queued(idA, 1), (std::vector<LogicConfigEntity*>{&a1, &a2}));
    EXPECT_EQ(Queued(idA, 2), (std::vector<LogicConfigEntity*>{&a3}));
    EXPECT_EQ(Queued(idB, 2), (std::vector<LogicConfigEntity*>{&b1}));
    // Hash 1 is known to the executor through a, yet b has nothing under it: one trigger's
    // commands do not leak into another's queue.
    EXPECT_TRUE(Queued(idB, 1).empty());
}

TEST_F(ReactionsLogicExtentionsTest, AGameLogicEventNamesItsTargetAndQueuesNothing)
{
    GameEntity& target = contexts.game->CreateEntity();

    GameEntity& event = ReactionsLogicExtentions::TriggerGameLogicEvent(target, *contexts.game, *contexts.services,
                                                                       GameLogicEvent::UnpauseGame);

    EXPECT_NE(&event, &target);
    EXPECT_EQ(event.gameLogicEvent().EventType, GameLogicEvent::UnpauseGame);
    // The target was created without an id, so the id read here was given to it during the call.
    // The event entity itself stays without one.
    EXPECT_EQ(event.gameLogicEvent().TriggeredEntityId, target.unsavableId().Value);
    EXPECT_FALSE(event.hasUnsavableId());
    EXPECT_FALSE(world.executor->IsRegistered(target.unsavableId().Value));
    EXPECT_TRUE(world.executor->systemsOrder().empty());
}

TEST_F(ReactionsLogicExtentionsTest, WithoutAnExecutorTheBuildersFail)
{
    contexts.services->ReplaceGameLogicCommandsExecutor(nullptr);
    GameEntity& trigger = contexts.game->CreateEntity();

    // A missing executor must surface as a logic_error and not as a command that is silently lost.
    EXPECT_THROW(ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, trigger, 1), std::logic_error);
}

} // namespace

namespace {

// Counts what a collector on the ExecuteCommandsAction component has gathered since the last
// Clear, which makes an append visible as a component change.
class CountingReplaceListener {
public:
    explicit CountingReplaceListener(LogicConfigContext& context)
        : collector_(context.CreateCollector(LogicConfigMatcher::ExecuteCommandsAction()))
    {
    }
    int count() const { return collector_->count(); }
    void Clear() { collector_->ClearCollectedEntities(); }

private:
    std::unique_ptr<Vorek::Platform::Ecs::Collector<LogicConfigEntity>> collector_;
};

// Does nothing when executed; the test needs only two distinct objects whose pointers it can tell
// apart.
class NamedCommand final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts&, LogicConfigEntity&) override {}
};

TEST_F(ReactionsLogicExtentionsTest, VerticalCommandsAreAppendedInOrderAndEachAppendReplacesTheList)
{
    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    // Created before the first append, so that the initial add is counted as well.
    CountingReplaceListener listener(*contexts.logicConfig);
    auto first = std::make_shared<NamedCommand>();
    auto second = std::make_shared<NamedCommand>();

    ReactionsLogicExtentions::AddVerticalLogicCommand(command, first);
    EXPECT_EQ(listener.count(), 1);
    // Without this the count of 1 below could be left over from the first append and would prove
    // nothing about the second.
    listener.Clear();
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, second);
    EXPECT_EQ(listener.count(), 1) << "the second append replaces the component";

    using Commands = std::vector<std::shared_ptr<ILogicCommand>>;
    // Compares shared pointers, so the list must hold the very same two objects in the order they
    // were appended.
    EXPECT_EQ(*command.executeCommandsAction().Commands, (Commands{first, second}));
}

TEST_F(ReactionsLogicExtentionsTest, TheCurrentMainScriptIsTheMainContainersScriptOrEmpty)
{
    GameContext& game = *contexts.game;
    // Three states are tried in turn: no main container, a container without a script mode, and
    // one with it. The first two both give an empty string.
    EXPECT_EQ(ReactionsLogicExtentions::GetCurrentMainScriptId(game), "");
    game.isLogicMainScriptContainer(true);
    EXPECT_EQ(ReactionsLogicExtentions::GetCurrentMainScriptId(game), "");
    game.logicMainScriptContainerEntity()->AddLogicScriptMode("Chapter1", "node-3", 0);
    EXPECT_EQ(ReactionsLogicExtentions::GetCurrentMainScriptId(game), "Chapter1");
}

} // namespace
