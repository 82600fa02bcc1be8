/*
 * Runs the command that a story node builds for the blackhole spawner and checks what it leaves in
 * the calculations context. The node puts its command on a fresh command entity; the test takes it
 * from there and executes it, twice for the "on" node and once for the "off" node. Random floats
 * are queued before each filling run, so the timers are exact, and the order of queueing and
 * running matters.
 */
#include "Logic/Actions/Rooms/SetBlackholeThingsAction.h"

#include "Calculations/CalculationsEntity.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/RoomActionNodes.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

using Vorek::Testing::TestWorld;

// Three levels up from tests/Logic/Actions/Rooms is tests, so this resolves to
// tests/support/stories.
const std::filesystem::path Stories = std::filesystem::path(__FILE__).parent_path() / "../../../support/stories";

// The command the node puts on a command entity.
SetBlackholeThingsAction& Built(TestWorld& world, const SetBlackholeThingsNode& node)
{
    LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
    node.InitializeAction(entity);
    auto* logic = dynamic_cast<SetBlackholeThingsAction*>(entity.executeCommandsAction().Commands->back().get());
    // Throws because ASSERT macros need a void function and this one returns a reference.
    if (logic == nullptr) throw std::logic_error("another command");
    return *logic;
}

TEST(SetBlackholeThingsActionTest, TheStoryNodeFillsASavedSpawnerFromItsSettingsOrSwitchesItOff)
{
    TestWorld world(Stories / "actions-blackhole-nodes");
    auto* on = world.configs.ReactionsLogicConfig->GetNode<SetBlackholeThingsNode>("holes-on");
    auto* off = world.configs.ReactionsLogicConfig->GetNode<SetBlackholeThingsNode>("holes-off");
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(on->DisplayName(), "Set blackhole things spawner: HoleEyes");

    // The first queued float ends up as the Eye1 timer, the second as the Splinter timer.
    world.random.Floats({6.0f, 1.0f});
    Built(world, *on).ExecuteCommand(world.contexts, world.contexts.logicConfig->CreateEntity());
    CalculationsEntity* spawner = world.contexts.calculations->blackholeThingsSpawnerEntity();
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(spawner->isSavableEntity());
    // Read again after the second run, so it relies on the command refilling this map instead of
    // replacing it.
    const auto& spawners = *spawner->blackholeThingsSpawner().Spawners;
    ASSERT_EQ(spawners.size(), 2u);
    EXPECT_FLOAT_EQ(spawners.find(BlackholeThingType::Eye1)->second.NextSpawnTimer, 6.0f);
    EXPECT_FLOAT_EQ(spawners.find(BlackholeThingType::Splinter)->second.NextSpawnTimer, 1.0f);

    // Filled again in place: the same entity and map, fresh timers.
    world.random.Floats({4.0f, 1.0f});
    const auto* map = spawner->blackholeThingsSpawner().Spawners.get();
    Built(world, *on).ExecuteCommand(world.contexts, world.contexts.logicConfig->CreateEntity());
    EXPECT_EQ(world.contexts.calculations->blackholeThingsSpawnerEntity(), spawner);
    EXPECT_EQ(spawner->blackholeThingsSpawner().Spawners.get(), map);
    EXPECT_FLOAT_EQ(spawners.find(BlackholeThingType::Eye1)->second.NextSpawnTimer, 4.0f);

    Built(world, *off).ExecuteCommand(world.contexts, world.contexts.logicConfig->CreateEntity());
    EXPECT_FALSE(world.contexts.calculations->hasBlackholeThingsSpawner());
    // Two fills used two floats each, and switching off drew none.
    EXPECT_TRUE(world.random.exhausted());
}

} // namespace
