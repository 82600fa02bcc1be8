/*
 * Tests how the rooms configuration is turned into entities of the roomsConfig context. TwoRooms()
 * builds a configuration whose records partly contradict the keys they are stored under, the
 * system runs once over it, and the tests look the results up by place id, room id, graffiti group
 * or root point name. Besides places and root points, a run makes a default root point and one
 * entity holding the map of group intersections. Names that must be unique are unique across all
 * rooms, and a repeat makes Initialize() throw.
 */
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Ecs/EcsException.h"
#include "RoomsConfig/RoomsConfigEntity.h"
#include "support/FrameTestWorld.h"
#include "Systems/RoomSystems/RoomsWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vorek::Configs::RoomConfig;
using Vorek::Configs::RoomPoint;
using Vorek::Configs::RoomsConfig;
using Vorek::Configs::Rooms::Graffiti::GraffitiImagePlace;
using Vorek::Configs::Rooms::Graffiti::GraffitiTextPlace;
using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::RoomSystems::RoomsConfigInitializeSystem;
using Vorek::Testing::Rooms::Template;

// x is used twice, as the position's x and the rotation's z, so a single argument makes both
// recognisable: "window" with x = 2 gives position (2, 1, 0) and rotation (0, 0, 2).
RoomPoint Point(std::string name, std::string roomId, float x, int group)
{
    return RoomPoint{std::move(name), std::move(roomId), {x, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, x}, group};
}

// The record's own id, room and group are deliberately wrong: only the keys count.
GraffitiTextPlace TextPlace(float x, int words, bool bindToMesh, bool banner)
{
    GraffitiTextPlace place;
    place.PlaceId = "stale-id";
    place.RoomId = "stale-room";
    place.PlaceGroup = "walls";
    // In order: words, longest word, line breaks, characters. The numbers all differ for "t1" (3,
    // 7, 2, 30), so two swapped fields would show up in the value checks.
    place.Info = {words, 7, 2, 30};
    place.LocalPosition = {x, 2.0f, 0.0f};
    place.LocalScale = {0.5f, 0.5f, 1.0f};
    place.LocalRotation = {0.0f, 0.0f, 15.0f};
    place.BindToMesh = bindToMesh;
    place.View = Template();
    place.DefaultSortingOrder = 4;
    place.SortingLayerGroup = 3;
    place.IsBannerCollision = banner;
    return place;
}

GraffitiImagePlace ImagePlace(float x, std::string group, bool bindToMesh)
{
    GraffitiImagePlace place;
    place.PlaceId = "stale-id";
    place.RoomId = "stale-room";
    place.PlaceGroup = std::move(group);
    // Width first, then height; unequal on purpose of the checks, which expect 1.5 and 2.5 on the
    // entity.
    place.Info = {1.5f, 2.5f};
    place.LocalPosition = {x, -1.0f, 0.0f};
    place.LocalScale = {2.0f, 2.0f, 1.0f};
    place.LocalRotation = {0.0f, 0.0f, -5.0f};
    place.BindToMesh = bindToMesh;
    return place;
}

// Two rooms: A with two root points (one naming another room), two text places and
// an image place; B with an image place. Both name group collisions; "floor" is
// only ever a value.
RoomsConfig TwoRooms()
{
    RoomsConfig config;
    RoomConfig& a = config.RoomConfigs["A"];
    // "window" is listed under A but names another room. A root point's own room id counts, unlike
    // that of a place, so it must not turn up among A's entities.
    a.RoomPoints = {Point("door", "A", 1.0f, 2), Point("window", "Elsewhere", 2.0f, 5)};
    a.GraffitiTextPlaces.insert_or_assign("t1", TextPlace(1.0f, 3, false, true));
    a.GraffitiTextPlaces.insert_or_assign("t2", TextPlace(2.0f, 4, true, false));
    a.GraffitiImagePlaces.insert_or_assign("i1", ImagePlace(3.0f, "walls", true));
    a.PlaceGroupCollisitions.insert_or_assign("walls", std::vector<std::string>{"ceiling", "floor"});
    RoomConfig& b = config.RoomConfigs["B"];
    b.GraffitiImagePlaces.insert_or_assign("i2", ImagePlace(4.0f, "ceiling", false));
    b.PlaceGroupCollisitions.insert_or_assign("ceiling", std::vector<std::string>{"walls"});
    return config;
}

class RoomsConfigInitializeSystemTest : public ::testing::Test {
protected:
    // The system receives a pointer to the caller's configuration, so tests keep it in a local
    // variable that outlives the call. Run this at most once per world: a second run would add the
    // default root point's name again, and repeated names are refused.
    void Initialize(const RoomsConfig* config)
    {
        RoomsConfigInitializeSystem(*world.contexts.roomsConfig, *world.contexts.services, config).Initialize();
    }
    RoomsConfigContext& rooms() { return *world.contexts.roomsConfig; }

    Vorek::Testing::FrameTestWorld world;
};

TEST_F(RoomsConfigInitializeSystemTest, NoRoomsGiveTheDefaultRootPointAndNoIntersections)
{
    const RoomsConfig empty;
    // The cast gives both list elements the same type; with a bare nullptr the range of this loop
    // could not be deduced. An absent and an empty configuration must lead to the same result.
    for (const RoomsConfig* config : {static_cast<const RoomsConfig*>(nullptr), &empty}) {
        Vorek::Testing::FrameTestWorld fresh;
        RoomsConfigInitializeSystem(*fresh.contexts.roomsConfig, *fresh.contexts.services, config).Initialize();
        RoomsConfigContext& context = *fresh.contexts.roomsConfig;
        // The default root point and the GroupIntersections entity.
        EXPECT_EQ(context.count(), 2) << (config == nullptr ? "absent" : "empty");
        RoomsConfigEntity* point = ContextsExtensions::GetEntityWithRootPoint(context, "DefaultRoomPoint");
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->roomId().Value, "DefaultRoom");
        EXPECT_EQ(point->position().Value, (Vector3{0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(point->rotation().Value, (Vector3{0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(point->scale().Value, (Vector3{0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(point->rootPointSortingGroup().Value, 0);
        ASSERT_TRUE(context.hasGroupIntersections());
        // With no collisions the component still holds a map, an empty one, so code reading it
        // after initialization need not handle a null pointer.
        ASSERT_NE(context.groupIntersections().Value, nullptr);
        EXPECT_TRUE(context.groupIntersections().Value->empty());
    }
}

TEST_F(RoomsConfigInitializeSystemTest, PlacesTakeTheirIdAndRoomFromTheKeys)
{
    const RoomsConfig config = TwoRooms();
    Initialize(&config);

    // The text flag picks the expected set of components: a text place has a template, an order
    // and word limits, while an image place has a width and a graffiti group instead.
    struct Case {
        const char* place;
        const char* room;
        bool text;
    };
    for (const Case& c : {Case{"t1", "A", true}, Case{"t2", "A", true}, Case{"i1", "A", false},
                          Case{"i2", "B", false}}) {
        SCOPED_TRACE(c.place);
        RoomsConfigEntity* entity = ContextsExtensions::GetEntityWithPlaceId(rooms(), c.place);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->roomId().Value, c.room);
        EXPECT_EQ(entity->hasPoolObjectSample(), c.text);
        EXPECT_EQ(entity->hasPlaceOrderInLayer(), c.text);
        EXPECT_EQ(entity->hasWords(), c.text);
        EXPECT_EQ(entity->hasWidth(), !c.text);
        // Text places carry no group, whatever their record says.
        EXPECT_EQ(entity->hasGraffitiGroup(), !c.text);
    }
    EXPECT_EQ(ContextsExtensions::GetEntityWithPlaceId(rooms(), "stale-id"), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntitiesWithRoomId(rooms(), "A").size(), 4u); // 3 places + "door"
    EXPECT_EQ(ContextsExtensions::GetEntitiesWithRoomId(rooms(), "stale-room").size(), 0u);
    // Three records in A say "walls", namely "t1", "t2" and "i1", yet only the image place is
    // found, because text places are left out of the group index.
    ASSERT_EQ(ContextsExtensions::GetEntitiesWithGraffitiGroup(rooms(), "walls").size(), 1u);
    EXPECT_EQ(ContextsExtensions::GetEntitiesWithGraffitiGroup(rooms(), "walls").ToVector().front(),
              ContextsExtensions::GetEntityWithPlaceId(rooms(), "i1"));
}

TEST_F(RoomsConfigInitializeSystemTest, EntitiesCarryTheRecordsValues)
{
    const RoomsConfig config = TwoRooms();
    Initialize(&config);
    const RoomConfig& a = config.RoomConfigs.find("A")->second;

    const GraffitiTextPlace& t1 = a.GraffitiTextPlaces.find("t1")->second;
    RoomsConfigEntity& text = *ContextsExtensions::GetEntityWithPlaceId(rooms(), "t1");
    EXPECT_EQ(text.position().Value, t1.LocalPosition);
    EXPECT_EQ(text.rotation().Value, t1.LocalRotation);
    EXPECT_EQ(text.scale().Value, t1.LocalScale);
    EXPECT_EQ(text.poolObjectSample().Value, t1.View);
    EXPECT_EQ(text.poolObjectSample().ParentContainer, nullptr);
    EXPECT_EQ(text.characters().Value, 30);
    EXPECT_EQ(text.maxCharactersInWord().Value, 7);
    EXPECT_EQ(text.words().Value, 3);
    EXPECT_EQ(text.lineBreaks().Value, 2);
    // Group 3 and order 4 are different numbers, so exchanging the two arguments when the
    // component is added would fail here.
    EXPECT_EQ(text.placeOrderInLayer().SortingLayerGroup, 3);
    EXPECT_EQ(text.placeOrderInLayer().DefaultSortingOrder, 4);
    EXPECT_TRUE(text.isBannerCollisionPlace());
    EXPECT_FALSE(text.isPointBindToMesh());
    RoomsConfigEntity& meshText = *ContextsExtensions::GetEntityWithPlaceId(rooms(), "t2");
    EXPECT_TRUE(meshText.isPointBindToMesh());
    EXPECT_FALSE(meshText.isBannerCollisionPlace());

    const GraffitiImagePlace& i1 = a.GraffitiImagePlaces.find("i1")->second;
    RoomsConfigEntity& image = *ContextsExtensions::GetEntityWithPlaceId(rooms(), "i1");
    EXPECT_EQ(image.width().Value, 1.5f);
    EXPECT_EQ(image.height().Value, 2.5f);
    EXPECT_EQ(image.position().Value, i1.LocalPosition);
    EXPECT_EQ(image.rotation().Value, i1.LocalRotation);
    EXPECT_EQ(image.scale().Value, i1.LocalScale);
    EXPECT_TRUE(image.isPointBindToMesh());
    EXPECT_FALSE(ContextsExtensions::GetEntityWithPlaceId(rooms(), "i2")->isPointBindToMesh());
}

TEST_F(RoomsConfigInitializeSystemTest, RootPointsKeepTheirOwnRoom)
{
    const RoomsConfig config = TwoRooms();
    Initialize(&config);
    RoomsConfigEntity* window = ContextsExtensions::GetEntityWithRootPoint(rooms(), "window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->roomId().Value, "Elsewhere");
    EXPECT_EQ(window->position().Value, (Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(window->rotation().Value, (Vector3{0.0f, 0.0f, 2.0f}));
    EXPECT_EQ(window->rootPointSortingGroup().Value, 5);
    // Without a place id, root points cannot be returned by a place lookup, even though both kinds
    // of entity share the context and its room index.
    EXPECT_FALSE(window->hasPlaceId());
    EXPECT_EQ(ContextsExtensions::GetEntityWithRootPoint(rooms(), "door")->roomId().Value, "A");
    EXPECT_NE(ContextsExtensions::GetEntityWithRootPoint(rooms(), "DefaultRoomPoint"), nullptr);
    // Nothing of it is saved: every start builds it from the configuration.
    for (RoomsConfigEntity* entity : rooms().GetEntities()) EXPECT_FALSE(entity->isSavableEntity());
}

TEST_F(RoomsConfigInitializeSystemTest, GroupIntersectionsAreTheUnionOfTheRoomsCollisions)
{
    const RoomsConfig config = TwoRooms();
    Initialize(&config);
    const auto& map = *rooms().groupIntersections().Value;
    std::vector<std::string> keys;
    for (const auto& [key, groups] : map) keys.push_back(key);
    // The keys follow the order of the rooms, "walls" from A and then "ceiling" from B. Sorting
    // would reverse them, so the map has to preserve insertion order.
    EXPECT_EQ(keys, (std::vector<std::string>{"walls", "ceiling"}));
    EXPECT_EQ(*map.find("walls")->second, (std::vector<std::string>{"ceiling", "floor"}));
    EXPECT_EQ(*map.find("ceiling")->second, (std::vector<std::string>{"walls"}));
    // A group that appears only as a value gets no entry of its own. Readers must therefore expect
    // find() to fail for such a group.
    EXPECT_EQ(map.find("floor"), map.end());
}

TEST_F(RoomsConfigInitializeSystemTest, RepeatedKeysAreRefused)
{
    // spoil is a plain function pointer, so the lambdas below cannot capture anything.
    // primaryIndex selects the expected exception: EcsException for a repeated place id or root
    // point name, std::invalid_argument for a repeated group key.
    struct Case {
        const char* name;
        void (*spoil)(RoomsConfig&);
        bool primaryIndex;
    };
    // In the first case "i1" is an image place in A and a text place in B, which shows that both
    // kinds of place share one set of ids. The third case needs only one configured point, since
    // the system itself adds "DefaultRoomPoint".
    const Case cases[] = {
        {"place id in two rooms",
         [](RoomsConfig& c) { c.RoomConfigs["B"].GraffitiTextPlaces.insert_or_assign("i1", TextPlace(0, 1, false, false)); },
         true},
        {"root point name in two rooms",
         [](RoomsConfig& c) { c.RoomConfigs["B"].RoomPoints.push_back(Point("door", "B", 0.0f, 0)); }, true},
        {"the default root point's name",
         [](RoomsConfig& c) { c.RoomConfigs["B"].RoomPoints.push_back(Point("DefaultRoomPoint", "B", 0.0f, 0)); },
         true},
        {"group key in two rooms",
         [](RoomsConfig& c) {
             // The list is empty, yet the key is still refused: what counts is that A already has
             // "walls", not whether the groups conflict. Lists from two rooms are not merged under
             // one key.
             c.RoomConfigs["B"].PlaceGroupCollisitions.insert_or_assign("walls", std::vector<std::string>{});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new context and a new configuration for each case, so that the collision can come only
        // from the one entry that spoil adds.
        Vorek::Testing::FrameTestWorld fresh;
        RoomsConfig config = TwoRooms();
        c.spoil(config);
        RoomsConfigInitializeSystem system(*fresh.contexts.roomsConfig, *fresh.contexts.services, &config);
        if (c.primaryIndex)
            EXPECT_THROW(system.Initialize(), Vorek::Platform::Ecs::EcsException);
        else
            EXPECT_THROW(system.Initialize(), std::invalid_argument);
    }
}

} // namespace
