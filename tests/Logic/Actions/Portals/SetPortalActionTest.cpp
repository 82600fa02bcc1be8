/*
 * Runs SetPortalAction on a small two-room world and checks the portal entity that comes out of
 * it. The fixture puts one door per room into a portals config, hands the configs to the contexts
 * and makes Room1 current. Run then executes one action and looks the entity up by portal id.
 * gtest builds a new fixture for each test, so no portal carries over.
 */
#include "Logic/Actions/Portals/SetPortalAction.h"

#include "Configs/Configs.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Constants.h"
#include "Contexts/ContextsExtensions.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vorek::Logic::Actions::Portals {
namespace {

class SetPortal : public ::testing::Test {
protected:
    SetPortal()
    {
        auto config = std::make_shared<Configs::PortalsConfig>();
        for (const char* room : {"Room1", "Room2"}) {
            Configs::PortalConfig portal(std::string(room) + "/Door");
            portal.TransformData = Configs::PortalTransformData{{1.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 15.0f}, {2.0f, 2.0f, 1.0f}};
            portal.ZoomRect = {-0.5f, -1.0f, 1.0f, 2.0f};
            portal.BindToRoom = std::make_shared<const Configs::EditorConstants::TagConstant>(std::string(room));
            config->SetConfig(portal);
        }
        world.configs.PortalsConfig = config;
        // The shared_ptr aliases world.configs over an empty owner, so it frees nothing: world
        // keeps owning the configs and must outlive their use.
        world.contexts.services->ReplaceConfigsService(
            std::shared_ptr<Configs::Configs>(std::shared_ptr<void>(), &world.configs));
        world.contexts.game->ReplaceRoomState("Room1", ::RoomsType::Black);
    }

    GameEntity* Run(bool remove, const std::string& id)
    {
        SetPortalAction(remove, id, "Room9").ExecuteCommand(world.contexts, command);
        return ::ContextsExtensions::GetEntityWithPortalPortalId(*world.contexts.game, id);
    }

    Testing::FrameTestWorld world;
    // Initialised from world, so it has to stay declared after it.
    LogicConfigEntity& command = world.contexts.logicConfig->CreateEntity();
};

TEST_F(SetPortal, AddsTheConfiguredPortalOnceAskingForAViewOnlyInTheCurrentRoom)
{
    GameEntity* here = Run(false, "Room1/Door");
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->position().Value, (Platform::Engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(here->rotation().Value.z, 15.0f);
    EXPECT_EQ(here->scale().Value.x, 2.0f);
    EXPECT_EQ(here->portal().ZoomRect.height, 2.0f);
    EXPECT_EQ(here->portal().NextRoom, "Room9");
    EXPECT_EQ(here->portal().CurrentRoom, "Room1");
    EXPECT_EQ(here->bindToRoomState().Value, "Room1");
    EXPECT_EQ(here->somethingHereEvent().EventRoom, "Room1");
    EXPECT_TRUE(here->isStorageData());
    EXPECT_TRUE(here->isSavableEntity());
    EXPECT_TRUE(here->isInNeedView());
    EXPECT_FALSE(here->isRemovedView());
    EXPECT_EQ(here->sortingGroupMember().Order, Constants::SortingOrder::Portals);

    GameEntity* there = Run(false, "Room2/Door");
    ASSERT_NE(there, nullptr);
    // Room1 is current, so the Room2 portal starts with its view marked removed instead of asked
    // for.
    EXPECT_FALSE(there->isInNeedView());
    EXPECT_TRUE(there->isRemovedView());

    const std::size_t entities = world.contexts.game->GetEntities().size();
    EXPECT_EQ(Run(false, "Room1/Door"), here);
    EXPECT_EQ(world.contexts.game->GetEntities().size(), entities) << "an id already present adds nothing";
}

TEST_F(SetPortal, TheRemoveFormFlagsThePortalAndIgnoresAnAbsentOne)
{
    GameEntity* portal = Run(false, "Room1/Door");
    ASSERT_NE(portal, nullptr);
    // Room2/Door is configured but was not added in this test, so the remove finds no portal and
    // must leave Room1/Door alone.
    Run(true, "Room2/Door");
    EXPECT_FALSE(portal->isDestructed());
    Run(true, "Room1/Door");
    // The remove only flags the entity, which can still be read because no cleanup runs here.
    EXPECT_TRUE(portal->isDestructed());
}

} // namespace
} // namespace Vorek::Logic::Actions::Portals
