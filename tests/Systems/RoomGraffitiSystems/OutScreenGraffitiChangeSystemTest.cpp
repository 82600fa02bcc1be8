/*
 * Checks that setting the room state replaces the inscriptions placed outside the screen. The
 * fixture configures one room with two batches of places, and the system draws a batch, then a
 * name for each value in it, and creates an inscription at each place it finds. Scripted integers
 * decide the draws in exactly that order. Inscriptions from the earlier setting are marked as
 * destructed, also when the new room has no such places.
 */
#include "Systems/RoomGraffitiSystems/OutScreenGraffitiChangeSystem.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "RoomsConfig/RoomsConfigEntity.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::RoomGraffitiSystems::OutScreenGraffitiChangeSystem;

struct OutscreenWorld : Vorek::Testing::TestWorld {
    Vorek::Configs::RoomsConfig rooms;
    // Takes a pointer to the configuration declared above it, so the constructor body can still
    // fill the rooms afterwards.
    OutScreenGraffitiChangeSystem system{contexts, &rooms};

    OutscreenWorld()
    {
        Vorek::Configs::RoomConfig room;
        Vorek::Platform::Core::OrderedMap<OutscreenGraffitiValueType, std::string> top, side;
        top.insert_or_assign(OutscreenGraffitiValueType::Love, "top_love");
        top.insert_or_assign(OutscreenGraffitiValueType::Shark, "mesh_shark");
        side.insert_or_assign(OutscreenGraffitiValueType::Trust, "side_trust");
        // No place has this id. It gives the side batch an entry that has to be skipped.
        side.insert_or_assign(OutscreenGraffitiValueType::Shark, "nowhere");
        // The order of insertion matters: a draw of 0 picks the top batch and 1 the side batch.
        room.OutscreenPlaces.insert_or_assign("top", std::move(top));
        room.OutscreenPlaces.insert_or_assign("side", std::move(side));
        rooms.RoomConfigs.insert_or_assign("Room1_3", std::move(room));
        Place("top_love", {1.0f, 9.0f, 0.0f}, false);
        // The one place bound to the mesh. Its position is relative to the graffiti camera, and
        // its group has to reach the inscription.
        Place("mesh_shark", {2.0f, 0.0f, 0.0f}, true).AddGraffitiGroup("ceiling");
        Place("side_trust", {0.0f, 0.0f, 0.0f}, false);
        GameEntity& camera = contexts.game->CreateEntity();
        camera.isGraffitiCamera(true);
        // Far from the origin, so a position that includes the camera's cannot be confused with a
        // plain one.
        camera.AddPosition({100.0f, 0.0f, 0.0f});
    }
    RoomsConfigEntity& Place(const std::string& id, Vector3 position, bool onMesh)
    {
        RoomsConfigEntity& place = contexts.roomsConfig->CreateEntity();
        place.AddPlaceId(id);
        place.AddRoomId("Room1_3");
        place.AddPosition(position);
        place.AddRotation({0.0f, 0.0f, 5.0f});
        place.AddScale({2.0f, 2.0f, 1.0f});
        // Two different numbers, because they end up in different components: 7 as the order in
        // the sorting group and 12 as the order in the layer.
        place.AddPlaceOrderInLayer(7, 12);
        place.isPointBindToMesh(onMesh);
        return place;
    }
    // The live out-of-screen inscriptions by place id.
    std::map<std::string, GameEntity*> Live()
    {
        std::map<std::string, GameEntity*> live;
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::OutscreenGraffiti()).GetEntities())
            if (!entity->isDestructed()) live[entity->graffitiPlaceId().Value] = entity;
        return live;
    }
};

TEST(OutScreenGraffitiChangeSystemTest, EachSettingOfTheRoomRerollsTheBatchAndTheNames)
{
    OutscreenWorld world;
    world.random.Ints({0, 1, 0});  // the top batch; Love's second name, Shark's first
    world.contexts.game->SetRoomState("Room1_3", RoomsType::Black);
    world.system.Execute();
    auto live = world.Live();
    ASSERT_EQ(live.size(), 2u);
    // The reference is used again after the second draw, when the inscription is marked but still
    // there to be read.
    GameEntity& love = *live.at("top_love");
    EXPECT_EQ(love.outscreenGraffiti().ValueType, OutscreenGraffitiValueType::Love);
    EXPECT_EQ(love.outscreenGraffiti().NameIndex, 1);
    EXPECT_EQ(love.bindToRoomState().Value, "Room1_3");
    EXPECT_TRUE(love.isGraffiti() && love.isGraffitiText() && love.isStorageData() && love.isSavableEntity() &&
                love.isInNeedView());
    EXPECT_FALSE(love.hasUnsavableId());
    // A place that is not bound to the mesh keeps its configured position, although the camera
    // stands at x = 100.
    EXPECT_EQ(love.position().Value, (Vector3{1.0f, 9.0f, 0.0f}));
    EXPECT_EQ(love.orderInLayer().Value, 12);
    EXPECT_EQ(love.orderInLayer().DefaultValue, 12);
    EXPECT_EQ(love.sortingGroupMember().Order, 7);
    EXPECT_EQ(love.text().Value, "");
    EXPECT_EQ(love.colorMapUnit().UnitId, ColorUnit::Text);
    GameEntity& shark = *live.at("mesh_shark");
    EXPECT_EQ(shark.outscreenGraffiti().NameIndex, 0);
    EXPECT_TRUE(shark.isPointBindToMesh());
    // The camera's 100 plus the place's 2 gives 102.
    EXPECT_EQ(shark.position().Value, (Vector3{102.0f, 0.0f, 0.0f}));
    EXPECT_EQ(shark.graffitiGroup().Value, "ceiling");

    // The same room again: the old ones go, a new draw is made.
    world.random.Ints({0, 0, 1});
    world.contexts.game->ReplaceRoomState("Room1_3", RoomsType::Black);
    world.system.Execute();
    EXPECT_TRUE(love.isDestructed());
    EXPECT_TRUE(shark.isDestructed());
    live = world.Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live.at("top_love")->outscreenGraffiti().NameIndex, 0);
    EXPECT_EQ(live.at("mesh_shark")->outscreenGraffiti().NameIndex, 1);
    // Each setting costs three draws: one for the batch and one for each of its two names.
    EXPECT_TRUE(world.random.exhausted());
}

TEST(OutScreenGraffitiChangeSystemTest, TrustHasNoNamesToDrawAndAMissingPlaceIsSkipped)
{
    OutscreenWorld world;
    world.random.Ints({1});  // the side batch: Trust, then a place id no place has
    world.contexts.game->SetRoomState("Room1_3", RoomsType::Black);
    world.system.Execute();
    EXPECT_TRUE(world.Live().empty());
    // Only the value without names is reported; the place id that is not found is passed over
    // without a record.
    ASSERT_EQ(world.log().records().size(), 1u);
    EXPECT_EQ(world.log().records()[0].text, "No names for out-of-screen Trust values: the place side_trust stays empty");
    EXPECT_TRUE(world.random.exhausted());
}

TEST(OutScreenGraffitiChangeSystemTest, ARoomWithoutOutOfScreenPlacesOnlyLosesTheOldOnes)
{
    OutscreenWorld world;
    // Fills the top batch first, so that there are inscriptions to lose.
    world.random.Ints({0, 0, 0});
    world.contexts.game->SetRoomState("Room1_3", RoomsType::Black);
    world.system.Execute();
    // This room has no entry in the configuration at all. Nothing is scripted for it either, as
    // there is no batch to draw from.
    world.contexts.game->ReplaceRoomState("Room2", RoomsType::Black);
    world.system.Execute();
    EXPECT_TRUE(world.Live().empty());
}

} // namespace
