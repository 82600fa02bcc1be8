#include "Systems/PostInitializeSystems/PostInitializeSystems.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

using Vorek::Systems::PostInitializeSystems::PostInitializeSystems;
using Vorek::Testing::FrameTestWorld;

namespace {

TEST(PostInitializeSystemsTest, TheStartOfTheGameIsQueuedAsAnEventAndTheDestructionOfItsTrigger)
{
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    GameEntity& loaded = contexts.game->CreateEntity();
    loaded.isLoadedEntity(true);
    PostInitializeSystems systems(contexts);

    systems.Initialize();

    // The trigger: the one game entity with an UnsavableId.
    GameEntity* trigger = contexts.game->GetGroup(GameMatcher::UnsavableId()).GetSingleEntity();
    ASSERT_NE(trigger, nullptr);
    const std::uint64_t id = trigger->unsavableId().Value;
    EXPECT_TRUE(world.executor->IsRegistered(id));
    ASSERT_EQ(world.executor->systemsOrder().size(), 1u);
    const auto commands = world.executor->NewCommands(id, world.executor->systemsOrder().front());
    ASSERT_EQ(commands.size(), 2u);

    const LogicConfigEntity& raise = *commands[0];
    ASSERT_TRUE(raise.hasTriggerGameEventAction());
    EXPECT_EQ(raise.triggerGameEventAction().GameEvent, GameLogicEvent::InitializeGameEvent);
    EXPECT_EQ(raise.triggerGameEventAction().TriggeredEntityId, id);
    const LogicConfigEntity& destroy = *commands[1];
    ASSERT_TRUE(destroy.hasDestroyEntitiesWithIdAction());
    EXPECT_TRUE(destroy.destroyEntitiesWithIdAction().Ids->contains(id));
    for (const LogicConfigEntity* command : commands) {
        EXPECT_TRUE(command->isLogicCommand());
        EXPECT_EQ(command->triggeredObjectId().Value, id);
    }

    // Nothing has run yet: the trigger waits for the first frame's passes.
    EXPECT_FALSE(trigger->isDestructed());
    EXPECT_TRUE(contexts.game->GetGroup(GameMatcher::GameLogicEvent()).count() == 0);
    // The load marks are cleared after the event was queued.
    EXPECT_FALSE(loaded.isLoadedEntity());
}

} // namespace
