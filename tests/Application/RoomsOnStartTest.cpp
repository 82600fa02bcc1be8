// The game run frame by frame on the sample content: the room it starts in, what the
// first frames make of the rooms file, a second start on the same data folder, and a
// sample folder broken in one field that the game refuses to start on.

#include "EcsController.h"
#include "support/SourcePaths.h"
#include "GameApplication.h"

#include "ComponentListeners/IViewController.h"
#include "Configs/Configs.h"
#include "Configs/ContentError.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Core/Json.h"
#include "Services/Camera/IEngineCamera.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/SceneObject.h"
#include "RoomsConfig/RoomsConfigEntity.h"
#include "RoomsConfig/RoomsConfigMatcher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::Color;
using Platform::Engine::Rect;

constexpr float kFrame = 1.0f / 60.0f;
const fs::path sampleFolder = VorekTest::SampleContentDir();

GameOptions OptionsFor(const fs::path& data, const fs::path& content = sampleFolder)
{
    GameOptions options;
    options.dataFolder = data;
    options.contentFolder = content;
    options.seed = 7;
    options.clock = std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
    options.logToTerminal = false;
    return options;
}

// Frames until the game scene's controller has started.
void RunUntilGameStarted(GameApplication& app)
{
    for (int frame = 0; frame < 200 && (app.controller() == nullptr || app.controller()->systems() == nullptr); ++frame)
        app.Frame(kFrame);
    ASSERT_NE(app.controller(), nullptr);
    ASSERT_NE(app.controller()->systems(), nullptr);
}

void RunFrames(GameApplication& app, int frames)
{
    for (int frame = 0; frame < frames; ++frame) app.Frame(kFrame);
}

Json ReadJson(const fs::path& file)
{
    std::ifstream in(file);
    return Json::parse(in);
}

void WriteJson(const fs::path& file, const Json& json)
{
    std::ofstream out(file, std::ios::trunc);
    out << json.dump(1);
}

// The sample's rooms file as written: the expectations come from it, not from the
// game's reading of it.
const Json& SampleRooms()
{
    static const Json rooms = ReadJson(sampleFolder / "RoomsConfig.json");
    return rooms;
}

const Json& SampleRoom(const std::string& room) { return SampleRooms().at("RoomConfigs").at(room); }

// The template names of a room's images, untagged or tagged.
std::multiset<std::string> SampleImages(const std::string& room, bool tagged)
{
    std::multiset<std::string> names;
    for (const Json& image : SampleRoom(room).at("roomImageObjectSettingses"))
        if (image.at("UniqGameTag").get<std::string>().empty() != tagged)
            names.insert(image.at("imageObjectViewPoolObj").get<std::string>());
    return names;
}

std::string ViewName(GameEntity& entity)
{
    return entity.hasView() ? entity.view().Value->Transform().sceneObject().name() : std::string("<no view>");
}

// The view names of the images made for `room` at its load (not the tagged ones).
std::multiset<std::string> ShownImages(GameContext& game, const std::string& room)
{
    std::multiset<std::string> names;
    for (GameEntity* entity : game.GetGroup(GameMatcher::RoomLayer()).GetEntities())
        if (!entity->isStorageData() && entity->hasBindToRoomState() && entity->bindToRoomState().Value == room)
            names.insert(ViewName(*entity));
    return names;
}

// The error lines of the run, so that a failing check shows them; the remote
// configuration's fetch, which fails in a run without a network, aside.
std::vector<std::string> LoggedErrors(GameApplication& app)
{
    std::vector<std::string> errors;
    for (const auto& record : app.engine().log().records())
        if (record.level == Platform::Engine::LogLevel::Error && !record.text.starts_with("FetchComplete"))
            errors.push_back(record.text);
    return errors;
}

class RoomsOnStartTest : public ::testing::Test {
protected:
    ~RoomsOnStartTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-rooms-start");
};

TEST_F(RoomsOnStartTest, AFreshGameLoadsRoom1_3AndFitsTheCameraToIt)
{
    GameApplication app(OptionsFor(folder));
    RunUntilGameStarted(app);
    RunFrames(app, 3);
    Contexts& contexts = app.contexts();
    GameContext& game = *contexts.game;

    ASSERT_TRUE(game.hasRoomState());
    EXPECT_EQ(game.roomState().Value, "Room1_3");
    EXPECT_EQ(game.roomState().RoomsType, ::RoomsType::Black);
    EXPECT_EQ(LoggedErrors(app), std::vector<std::string>{});

    // Every untagged image of the room is made with a view of its template; no other
    // room's images are there.
    EXPECT_EQ(ShownImages(game, "Room1_3"), SampleImages("Room1_3", false));
    EXPECT_TRUE(ShownImages(game, "Room1_1").empty());
    EXPECT_TRUE(ShownImages(game, "Room1_2").empty());

    // The tagged window is the one stored entity of its tag, shown with its template.
    const std::multiset<std::string> tagged = SampleImages("Room1_3", true);
    ASSERT_EQ(tagged.size(), 1u);
    GameEntity* window = ContextsExtensions::GetEntityWithTag(game, "Room1_3_Window");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isStorageData());
    EXPECT_TRUE(window->isSavableEntity());
    EXPECT_EQ(window->bindToRoomState().Value, "Room1_3");
    EXPECT_EQ(ViewName(*window), *tagged.begin());

    // The scene camera is fitted to the room: on the centre of its limit, as large as
    // its soft limit allows, zoomable up to that size, blocked within the view grown
    // by the block area.
    GameEntity* camera = game.mainCameraEntity();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->hasCameraAspectRatio());
    const float aspect = camera->cameraAspectRatio().Value;
    const Json& limit = SampleRoom("Room1_3").at("RoomLimit");
    const Rect roomLimit{limit.at("x").get<float>(), limit.at("y").get<float>(), limit.at("width").get<float>(),
                         limit.at("height").get<float>()};
    const float centreX = roomLimit.x + roomLimit.width / 2.0f;
    const float centreY = roomLimit.y + roomLimit.height / 2.0f;
    const Configs::RoomConfig* config =
        contexts.services->configsService().Value->RoomsConfig->GetRoomConfig("Room1_3");
    ASSERT_NE(config, nullptr);
    const Rect soft = config->CalculateRoomSoftLimit(aspect);

    EXPECT_EQ(camera->cameraMoveLimit().Limit, roomLimit);
    EXPECT_EQ(camera->cameraStartSwitchLimit().Limit, soft);
    EXPECT_NEAR(camera->position().Value.x, centreX, 1e-5f);
    EXPECT_NEAR(camera->position().Value.y, centreY, 1e-5f);
    const float size = soft.width / (aspect * 2.0f);
    EXPECT_FLOAT_EQ(camera->cameraOrthographicSize().Value, size);
    ASSERT_TRUE(contexts.services->hasEngineMainCamera());
    EXPECT_FLOAT_EQ(contexts.services->engineMainCamera().Value->GetCameraViewportRect().height, 2.0f * size)
        << "the scene camera shows the fitted size";
    // The start room's window portal is active: the zoom stops where its zoom area,
    // 2 high, fills the view.
    EXPECT_FLOAT_EQ(camera->cameraZoomLimit().Minimum, 1.0f);
    EXPECT_FLOAT_EQ(camera->cameraZoomLimit().Maximum, size);
    constexpr float halfBlock = 0.125f;
    EXPECT_NEAR(camera->cameraBlockLimit().Minimum.x, centreX - halfBlock, 1e-4f);
    EXPECT_NEAR(camera->cameraBlockLimit().Minimum.y, centreY - halfBlock, 1e-4f);
    EXPECT_NEAR(camera->cameraBlockLimit().Maximum.x, centreX + halfBlock, 1e-4f);
    EXPECT_NEAR(camera->cameraBlockLimit().Maximum.y, centreY + halfBlock, 1e-4f);
}

// The places, root points and group rules the rooms-configuration context holds after
// a start: each as the sample file lists it, once, on the first and on a later start.
void ExpectRoomEntitiesOfTheSample(Contexts& contexts)
{
    std::map<std::string, std::string> expectedPlaces; // place id -> room
    std::map<std::string, std::string> expectedPoints{{"DefaultRoomPoint", "DefaultRoom"}};
    std::vector<std::pair<std::string, std::vector<std::string>>> expectedGroups;
    for (const auto& [roomId, room] : SampleRooms().at("RoomConfigs").items()) {
        for (const char* kind : {"GraffitiTextPlaces", "GraffitiImagePlaces"})
            for (const auto& [placeId, place] : room.at(kind).items()) expectedPlaces.emplace(placeId, roomId);
        for (const Json& point : room.at("RoomPoints"))
            expectedPoints.emplace(point.at("Name").get<std::string>(), point.at("RoomId").get<std::string>());
        for (const auto& [group, blocked] : room.at("PlaceGroupCollisitions").items())
            expectedGroups.emplace_back(group, blocked.get<std::vector<std::string>>());
    }
    ASSERT_FALSE(expectedPlaces.empty());
    ASSERT_FALSE(expectedGroups.empty());

    RoomsConfigContext& rooms = *contexts.roomsConfig;
    std::map<std::string, std::string> places;
    int placeEntities = 0;
    for (RoomsConfigEntity* entity : rooms.GetGroup(RoomsConfigMatcher::PlaceId()).GetEntities()) {
        ++placeEntities;
        places.emplace(entity->placeId().Value, entity->roomId().Value);
        // Text places have no group; image places keep theirs.
        EXPECT_EQ(entity->hasWords(), !entity->hasGraffitiGroup()) << entity->placeId().Value;
    }
    EXPECT_EQ(places, expectedPlaces);
    EXPECT_EQ(placeEntities, static_cast<int>(expectedPlaces.size()));

    std::map<std::string, std::string> points;
    int pointEntities = 0;
    for (RoomsConfigEntity* entity : rooms.GetGroup(RoomsConfigMatcher::RootPoint()).GetEntities()) {
        ++pointEntities;
        points.emplace(entity->rootPoint().Value, entity->roomId().Value);
    }
    EXPECT_EQ(points, expectedPoints);
    EXPECT_EQ(pointEntities, static_cast<int>(expectedPoints.size()));

    ASSERT_TRUE(rooms.hasGroupIntersections());
    ASSERT_NE(rooms.groupIntersections().Value, nullptr);
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const auto& [group, blocked] : *rooms.groupIntersections().Value) groups.emplace_back(group, *blocked);
    EXPECT_EQ(groups, expectedGroups);
}

TEST_F(RoomsOnStartTest, TheRoomsConfigurationEntitiesAreMadeOnEveryStart)
{
    {
        GameApplication first(OptionsFor(folder));
        RunUntilGameStarted(first);
        RunFrames(first, 2);
        {
            SCOPED_TRACE("first start");
            ExpectRoomEntitiesOfTheSample(first.contexts());
        }
        first.Quit();
    }
    GameApplication second(OptionsFor(folder));
    RunUntilGameStarted(second);
    RunFrames(second, 2);
    SCOPED_TRACE("second start");
    ExpectRoomEntitiesOfTheSample(second.contexts());
}

TEST_F(RoomsOnStartTest, ASecondStartRestoresTheRoomOfTheFirst)
{
    {
        GameApplication first(OptionsFor(folder));
        RunUntilGameStarted(first);
        RunFrames(first, 2);
        // As a finished room switch leaves it.
        first.contexts().game->ReplaceRoomState("Room1_1", ::RoomsType::Black);
        RunFrames(first, 2);
        EXPECT_EQ(ShownImages(*first.contexts().game, "Room1_1"), SampleImages("Room1_1", false));
        EXPECT_TRUE(ShownImages(*first.contexts().game, "Room1_3").empty());
        first.Quit();
    }

    GameApplication second(OptionsFor(folder));
    RunUntilGameStarted(second);
    RunFrames(second, 3);
    GameContext& game = *second.contexts().game;
    EXPECT_EQ(LoggedErrors(second), std::vector<std::string>{});
    ASSERT_TRUE(game.hasRoomState());
    EXPECT_EQ(game.roomState().Value, "Room1_1");
    EXPECT_EQ(game.roomState().RoomsType, ::RoomsType::Black);
    EXPECT_EQ(game.GetGroup(GameMatcher::RoomState()).count(), 1);
    EXPECT_EQ(ShownImages(game, "Room1_1"), SampleImages("Room1_1", false));
    EXPECT_TRUE(ShownImages(game, "Room1_3").empty());

    // The window of Room1_3 came back from the save, once, and stays hidden here.
    int windows = 0;
    for (GameEntity* entity : game.GetGroup(GameMatcher::Tag()).GetEntities())
        if (entity->tag().Value == "Room1_3_Window") ++windows;
    EXPECT_EQ(windows, 1);
    GameEntity* window = ContextsExtensions::GetEntityWithTag(game, "Room1_3_Window");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isStorageData());
    EXPECT_EQ(window->bindToRoomState().Value, "Room1_3");
    EXPECT_FALSE(window->hasView());
    EXPECT_FALSE(window->isInNeedView());

    // The camera is on Room1_1.
    const Json& limit = SampleRoom("Room1_1").at("RoomLimit");
    GameEntity* camera = game.mainCameraEntity();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->position().Value.x, limit.at("x").get<float>() + limit.at("width").get<float>() / 2.0f, 1e-5f);
    EXPECT_NEAR(camera->position().Value.y, limit.at("y").get<float>() + limit.at("height").get<float>() / 2.0f,
                1e-5f);
}

TEST_F(RoomsOnStartTest, TheSampleColourMapPaintsTextInRoom1_3)
{
    GameApplication app(OptionsFor(folder));
    RunUntilGameStarted(app);
    GameContext& game = *app.contexts().game;
    ASSERT_EQ(game.roomState().Value, "Room1_3");

    const Json map = ReadJson(sampleFolder / "ColorMapsConfig.json").at("roomColorMaps").at("Black").at("Text");
    const Color text{map[0].get<float>(), map[1].get<float>(), map[2].get<float>(), map[3].get<float>()};
    const Color own{0.1f, 0.2f, 0.3f, 0.4f};
    ASSERT_NE(own.a, text.a);

    GameEntity& keepsAlpha = game.CreateEntity();
    keepsAlpha.AddColor(own);
    keepsAlpha.AddColorMapUnit(::ColorUnit::Text, false);
    GameEntity& takesAlpha = game.CreateEntity();
    takesAlpha.AddColor(own);
    takesAlpha.AddColorMapUnit(::ColorUnit::Text, true);

    for (int frame = 0; frame < 2; ++frame) {
        app.Frame(kFrame);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(keepsAlpha.color().Value, (Color{text.r, text.g, text.b, own.a}));
        EXPECT_EQ(takesAlpha.color().Value, text);
    }
}

// A copy of the sample with one file changed, that the game must refuse to start on.
struct BrokenContentCase {
    const char* name;
    const char* changedFile;
    std::function<void(Json&)> breakIt;
    const char* faultyFile;
    const char* field;
};

TEST_F(RoomsOnStartTest, BrokenRoomContentStopsTheStartNamingFileAndField)
{
    const std::vector<BrokenContentCase> cases{
        {"the start room is missing", "RoomsConfig.json",
         [](Json& rooms) { rooms["RoomConfigs"].erase("Room1_3"); }, "RoomsConfig.json", "RoomConfigs.Room1_3"},
        {"a view kind is unknown", "RoomViews.json",
         [](Json& views) { views["Templates"]["Room1_2/Lamp"]["View"] = "RoomPicture"; }, "RoomViews.json",
         "Templates.Room1_2/Lamp.View"},
        {"an image names a template the views lack", "RoomViews.json",
         [](Json& views) { views["Templates"].erase("Room1_3/Window"); }, "RoomsConfig.json",
         "RoomConfigs.Room1_3.roomImageObjectSettingses[3].imageObjectViewPoolObj"},
    };
    for (const BrokenContentCase& broken : cases) {
        SCOPED_TRACE(broken.name);
        const fs::path content = folder / "content";
        fs::remove_all(content);
        fs::copy(sampleFolder, content, fs::copy_options::recursive);
        Json json = ReadJson(content / broken.changedFile);
        broken.breakIt(json);
        WriteJson(content / broken.changedFile, json);

        const fs::path data = folder / "data";
        fs::create_directories(data);
        try {
            GameApplication app(OptionsFor(data, content));
            ADD_FAILURE() << "the game started";
        } catch (const Configs::ContentError& error) {
            EXPECT_EQ(error.field(), broken.field) << error.what();
            EXPECT_EQ(error.file(), content / broken.faultyFile) << error.what();
            EXPECT_NE(std::string(error.what()).find(broken.faultyFile), std::string::npos) << error.what();
        }
        // Nothing was written for a game that did not start.
        EXPECT_FALSE(fs::exists(data / "saves" / "MainState.dat"));
    }
}

} // namespace
} // namespace Vorek::Testing
