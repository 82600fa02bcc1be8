/*
 * Pins the rooms feature down from outside, in two steps. The first test only constructs the
 * feature and compares the type names of its entries, in order, with a fixed list, so adding,
 * dropping or moving a member means changing that list too. The second builds a configuration with
 * one room and a camera entity, runs Initialize and then one Execute, and reads the outcome from
 * the game and rooms-config contexts.
 */
#include "Systems/RoomSystems/RoomsFeature.h"

#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Core/TypeNames.h"
#include "Systems/RoomSystems/RoomsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Vorek::Systems::RoomSystems::RoomsFeature;

std::vector<std::string> MemberNames(const RoomsFeature& feature)
{
    std::vector<std::string> names;
    for (const auto& entry : feature.entries()) {
        // Through the reference, typeid yields the type of the object behind the entry, not the
        // type the list stores.
        const auto& system = *entry;
        names.push_back(Vorek::Platform::Core::ShortTypeName(typeid(system)));
    }
    return names;
}

TEST(RoomsFeature, HoldsItsMembersInOrder)
{
    Vorek::Testing::FrameTestWorld world;
    const Vorek::Configs::Rooms::Graffiti::GraffitiImages images;
    // A null configuration is enough here: the feature is constructed, but neither initialized nor
    // executed.
    const RoomsFeature feature(world.contexts, nullptr, images);
    EXPECT_EQ(MemberNames(feature),
              (std::vector<std::string>{
                  "RoomsConfigInitializeSystem", "InitRooms", "SwitchRoomSystem",
                  "CalculateSwitchTransitionProgressSystem", "LoadTransitionRoomSystem", "CameraCloserSystem",
                  "CompleteCloserHandlerSystem", "LoadRoomSystem", "OutScreenGraffitiChangeSystem",
                  "GraffitiTextViewLoadSystem", "GraffitiImageViewLoadSystem", "PortalViewLoadSystem",
                  "CheckImageGraffitiPlaceProportionality", "SetGraffitiHiddenEffectSystem",
                  "PlayGraffitiHiddenEffectSystem", "PortalsFeature", "BlackholeThingsFeature",
                  "BlackoutControlSystem"}));
}

// The start of a game and its first frame through the feature: the configuration's
// entities, the fresh room state and the first room's load with the camera fit.
TEST(RoomsFeature, TheFirstFrameLoadsTheStartRoom)
{
    Vorek::Testing::Rooms::RoomsWorld world;
    Vorek::Configs::RoomConfig& room = world.config.RoomConfigs["Room1_3"];
    room = Vorek::Testing::Rooms::Room({0.0f, 0.0f, 10.0f, 20.0f});
    room.roomImageObjectSettingses = {Vorek::Testing::Rooms::Image(1.0f, 2, 0)};
    room.RoomPoints = {Vorek::Configs::RoomPoint{"sofa", "Room1_3", {}, {1.0f, 1.0f, 1.0f}, {}, 1}};
    GameEntity& camera = world.AddCamera();
    const Vorek::Configs::Rooms::Graffiti::GraffitiImages images;
    RoomsFeature feature(world.contexts, &world.config, images);
    feature.Initialize();
    feature.Execute();

    EXPECT_NE(ContextsExtensions::GetEntityWithRootPoint(*world.contexts.roomsConfig, "sofa"), nullptr);
    ASSERT_TRUE(world.contexts.game->hasRoomState());
    EXPECT_EQ(world.contexts.game->roomState().Value, "Room1_3");
    const auto images_ = world.RoomImages();
    ASSERT_EQ(images_.size(), 1u);
    EXPECT_EQ(images_[0]->poolObjectSample().Value, room.roomImageObjectSettingses[0].imageObjectViewPoolObj);
    EXPECT_EQ(camera.cameraMoveLimit().Limit, room.RoomLimit);
    // Half the room's width over the aspect ratio is 5 / 0.5 = 10, and half its height is 10 too;
    // the fitted size stays just below both. AddCamera set 5, so 9.9 shows that the fit ran.
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 9.9f);
}

} // namespace
