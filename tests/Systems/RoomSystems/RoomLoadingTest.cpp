/*
 * Tests how a room is set up, loaded, replaced and emptied when the room state changes. The
 * fixture holds a three-room configuration; a typical test adds a camera, calls Start() to make
 * the room state and the tagged images, then Frame() to run the pending load. After that, changing
 * the room state asks for another load, which waits for the next Frame(). Plain images and meshes
 * belong to one load and are destroyed by the next, while tagged images and other StorageData
 * entities survive and only have their views requested or removed. Cameras are refitted to the
 * limits of the room that was loaded.
 */
#include "Systems/RoomSystems/RoomsWorld.h"

#include "Contexts/ContextsExtensions.h"
#include "Systems/RoomSystems/RoomImageViewFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using Vorek::Configs::RoomConfig;
using Vorek::Configs::RoomImageObjectSettings;
using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Services::Idenifier::Identity;
using Vorek::Systems::RoomSystems::InitRooms;
using Vorek::Systems::RoomSystems::LoadRoomSystem;
using Vorek::Systems::RoomSystems::RoomImageViewFactory;
using Vorek::Testing::Rooms::Image;
using Vorek::Testing::Rooms::Mesh;
using Vorek::Testing::Rooms::Room;

// "Room1_3" (two plain images, the tagged "Lamp", two meshes), "A" (a plain image,
// the tagged "Poster" and "Lamp" again) and "B" (one plain image), in that order.
void FillRooms(Vorek::Configs::RoomsConfig& config)
{
    // RoomConfigs has to keep insertion order: a fresh game starts in "Room1_3", although "A"
    // would come first in a container sorted by key. Moving these blocks would change the starting
    // room and the room that "Lamp" is bound to.
    RoomConfig& start = config.RoomConfigs["Room1_3"];
    start = Room({0.0f, 0.0f, 10.0f, 20.0f});
    start.roomImageObjectSettingses = {Image(1.0f, 3, 2, true), Image(2.0f, 5, 1), Image(3.0f, 7, 2, false, "Lamp")};
    start.GraffitiMeshes = {Mesh(1.0f, 4, 3), Mesh(2.0f, 6, 3)};
    RoomConfig& a = config.RoomConfigs["A"];
    a = Room({20.0f, 0.0f, 16.0f, 8.0f});
    a.roomImageObjectSettingses = {Image(4.0f, 1, 1), Image(5.0f, 2, 1, false, "Poster"),
                                   Image(6.0f, 3, 1, false, "Lamp")};
    RoomConfig& b = config.RoomConfigs["B"];
    b = Room({40.0f, 0.0f, 12.0f, 12.0f});
    b.roomImageObjectSettingses = {Image(7.0f, 1, 1)};
}

// Being both the gtest fixture and the rooms world, it lets test bodies use contexts, config and
// identifiers directly. gtest constructs a new fixture for every TEST_F, so entities and id
// counters do not carry over between tests.
class RoomLoadingTest : public ::testing::Test, public Vorek::Testing::Rooms::RoomsWorld {
protected:
    RoomLoadingTest() { FillRooms(config); }

    // The room must be in the configuration, because the result of find() is dereferenced
    // unchecked. Tagged() has the same precondition for its tag; a test that expects a tag to be
    // absent calls GetEntityWithTag itself and compares the pointer with nullptr.
    const RoomConfig& Config(const std::string& room) const { return config.RoomConfigs.find(room)->second; }
    GameEntity& Tagged(const std::string& tag) { return *ContextsExtensions::GetEntityWithTag(*contexts.game, tag); }
    std::vector<GameEntity*> PlainImages()
    {
        // Tagged images have RoomLayer too, but they also carry StorageData, so excluding that
        // flag leaves just the images that belong to the current load.
        return With(GameMatcher::AllOf({GameComponentsLookup::RoomLayer}).NoneOf({GameComponentsLookup::StorageData}));
    }
    // Replacing the state counts as a change even if the room is the one already loaded, which is
    // how a test requests a reload.
    void SetRoom(const std::string& room) { contexts.game->ReplaceRoomState(room, ::RoomsType::Black); }
    static std::set<std::uint64_t> Ids(const std::vector<GameEntity*>& entities)
    {
        // Ids tell two generations of entities apart where pointers could not, since the address
        // of a destroyed entity may be used again. Each entity passed in must already have an
        // unsavableId.
        std::set<std::uint64_t> ids;
        for (const GameEntity* entity : entities) ids.insert(entity->unsavableId().Value);
        return ids;
    }
    // The plain image made from `settings`, found by its position.
    GameEntity* PlainImageOf(const RoomImageObjectSettings& settings)
    {
        // The first match wins, so plain images that exist together need different positions. No
        // match gives nullptr, which callers check before using the result.
        for (GameEntity* image : PlainImages())
            if (image->position().Value == settings.layerLocalPosition) return image;
        return nullptr;
    }
    // A stored entity as an inscription is: bound to a room, flagged StorageData.
    GameEntity& Stored(const std::string& room, float x)
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddBindToRoomState(room);
        entity.isStorageData(true);
        entity.AddPosition({x, x, 0.0f});
        return entity;
    }
};

// A copy of what the fit writes to a camera, taken so that later changes to the entity can be
// compared with it. Move limit, position, size and zoom limit must be present on the camera. A
// missing switch limit is read as an empty Rect, and of the block limit only its presence is
// recorded, not its corners.
struct CameraValues {
    Rect moveLimit;
    Rect switchLimit;
    Vector3 position;
    float size;
    float zoomMinimum;
    float zoomMaximum;
    bool hasBlockLimit;

    explicit CameraValues(const GameEntity& camera)
        : moveLimit(camera.cameraMoveLimit().Limit),
          switchLimit(camera.hasCameraStartSwitchLimit() ? camera.cameraStartSwitchLimit().Limit : Rect{}),
          position(camera.position().Value),
          size(camera.cameraOrthographicSize().Value),
          zoomMinimum(camera.cameraZoomLimit().Minimum),
          zoomMaximum(camera.cameraZoomLimit().Maximum),
          hasBlockLimit(camera.hasCameraBlockLimit())
    {
    }
    // Compares member by member with exact float equality, so a refit has to reproduce the earlier
    // numbers, not merely come close to them.
    bool operator==(const CameraValues&) const = default;
};

TEST_F(RoomLoadingTest, AFreshGameStartsInTheFirstBlackRoom)
{
    Start();
    GameEntity* state = contexts.game->roomStateEntity();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->roomState().Value, "Room1_3");
    EXPECT_EQ(state->roomState().RoomsType, ::RoomsType::Black);
    ASSERT_TRUE(state->hasTag());
    EXPECT_EQ(state->tag().Value, "RoomStateEntity");
    ASSERT_TRUE(state->hasUnsavableId());
    EXPECT_EQ(state->unsavableId().Value, identifiers->Last(Identity::Unsavable) - 2); // before the two tagged images
    EXPECT_TRUE(state->isSavableEntity());
    EXPECT_TRUE(std::all_of(identifiers->kinds.begin(), identifiers->kinds.end(),
                            [](Identity kind) { return kind == Identity::Unsavable; }));
}

TEST_F(RoomLoadingTest, ARestoredRoomStateIsKeptAndLoadedInTheFirstFrame)
{
    AddCamera();
    // The steps are written out instead of calling Start(), so that the restored entity can be
    // placed between building the load system and running InitRooms. InitRooms must then find a
    // room state and leave its room, type and id alone.
    load = std::make_unique<LoadRoomSystem>(contexts, &config);
    // What the saved state brings back, after the rooms feature was built.
    GameEntity& restored = contexts.game->CreateEntity();
    restored.AddRoomState("A", ::RoomsType::White);
    restored.AddTag("RoomStateEntity");
    restored.AddUnsavableId(7);
    restored.isSavableEntity(true);
    InitRooms(*contexts.game, *contexts.services, *contexts.calculations, &config).Initialize();

    EXPECT_EQ(contexts.game->roomStateEntity(), &restored);
    EXPECT_EQ(restored.roomState().Value, "A");
    EXPECT_EQ(restored.roomState().RoomsType, ::RoomsType::White);
    EXPECT_EQ(restored.unsavableId().Value, 7u);
    Frame();
    ASSERT_EQ(PlainImages().size(), 1u);
    EXPECT_NE(PlainImageOf(Config("A").roomImageObjectSettingses[0]), nullptr);
    EXPECT_EQ(contexts.game->mainCameraEntity()->cameraMoveLimit().Limit, Config("A").RoomLimit);
}

TEST_F(RoomLoadingTest, TaggedImagesAreMadeOnceBoundToTheFirstRoomListingThem)
{
    Start();
    // A second start over the restored state finds them.
    InitRooms(*contexts.game, *contexts.services, *contexts.calculations, &config).Initialize();

    // The last field is the index into the room's image list. "Lamp" stands at index 2 in both
    // "Room1_3" and "A", so the position check tells which room's settings were used: those of
    // "Room1_3", the first to list it.
    struct Case {
        const char* tag;
        const char* room;
        std::size_t settings;
    };
    for (const Case& c : {Case{"Lamp", "Room1_3", 2}, Case{"Poster", "A", 1}}) {
        SCOPED_TRACE(c.tag);
        const auto tagged = With(GameMatcher::Tag());
        EXPECT_EQ(std::count_if(tagged.begin(), tagged.end(), [&](GameEntity* e) { return e->tag().Value == c.tag; }), 1);
        GameEntity& image = Tagged(c.tag);
        const RoomImageObjectSettings& settings = Config(c.room).roomImageObjectSettingses[c.settings];
        EXPECT_EQ(image.bindToRoomState().Value, c.room);
        EXPECT_EQ(image.position().Value, settings.layerLocalPosition);
        EXPECT_TRUE(image.isStorageData());
        EXPECT_TRUE(image.isSavableEntity());
        EXPECT_TRUE(image.isRoomLayer());
        EXPECT_FALSE(image.hasPoolObjectSample());
    }
    // The room state, "Lamp" and "Poster": nothing else before the first load.
    EXPECT_EQ(contexts.game->count(), 3);
}

TEST_F(RoomLoadingTest, TheFactoryMakesAnImageFromItsSettings)
{
    const RoomImageObjectSettings settings = Image(3.0f, 9, 4, true);
    const std::uint64_t before = identifiers->Last(Identity::Unsavable);
    GameEntity& image = RoomImageViewFactory::CreateRoomImageView(*contexts.game, *contexts.services, settings, "A");
    EXPECT_EQ(image.position().Value, settings.layerLocalPosition);
    EXPECT_EQ(image.unsavableId().Value, before + 1);
    // The list records the kind of each identifier handed out, so this proves that one image costs
    // exactly one id, besides showing its kind.
    EXPECT_EQ(identifiers->kinds, std::vector<Identity>{Identity::Unsavable});
    EXPECT_EQ(image.scale().Value, settings.LayerScale);
    EXPECT_EQ(image.rotation().Value, settings.LayerRotation);
    EXPECT_EQ(image.color().Value, settings.Color);
    EXPECT_EQ(image.bindToRoomState().Value, "A");
    EXPECT_EQ(image.orderInLayer().Value, 9);
    EXPECT_EQ(image.orderInLayer().DefaultValue, 9);
    EXPECT_EQ(image.sortingGroupMember().Order, 4);
    EXPECT_TRUE(image.isRoomLayer());
    EXPECT_TRUE(image.isInteractable());
    // The factory leaves out the view template, the tag and the storage flag. An image gets those
    // outside it, which is why tagged and plain images can share the same construction.
    EXPECT_FALSE(image.hasPoolObjectSample());
    EXPECT_FALSE(image.hasTag());
    EXPECT_FALSE(image.isStorageData());
    EXPECT_FALSE(RoomImageViewFactory::CreateRoomImageView(*contexts.game, *contexts.services, Image(1.0f, 0, 0), "A")
                     .isInteractable());
}

TEST_F(RoomLoadingTest, TheFirstFrameMakesTheRoomAndFitsTheCamera)
{
    GameEntity& camera = AddCamera();
    Start();
    Frame();

    const RoomConfig& room = Config("Room1_3");
    ASSERT_EQ(PlainImages().size(), 2u);
    // Stops at index 2 because the third entry is the tagged "Lamp", which PlainImages() leaves
    // out and which is checked separately below.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const RoomImageObjectSettings& settings = room.roomImageObjectSettingses[i];
        GameEntity* image = PlainImageOf(settings);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->bindToRoomState().Value, "Room1_3");
        EXPECT_EQ(image->orderInLayer().Value, settings.DefaultLayer);
        EXPECT_EQ(image->isInteractable(), settings.IsInteractable);
        ASSERT_TRUE(image->hasPoolObjectSample());
        EXPECT_EQ(image->poolObjectSample().Value, settings.imageObjectViewPoolObj);
        EXPECT_EQ(image->poolObjectSample().ParentContainer, nullptr);
    }
    // The load did not create this entity; it only gave the existing one its template and asked
    // for its view. Before the first frame the lamp has no PoolObjectSample at all.
    EXPECT_EQ(Tagged("Lamp").poolObjectSample().Value, room.roomImageObjectSettingses[2].imageObjectViewPoolObj);
    EXPECT_TRUE(Tagged("Lamp").isInNeedView());

    const auto meshes = Meshes();
    ASSERT_EQ(meshes.size(), 2u);
    for (const auto& mesh : room.GraffitiMeshes) {
        // Looks each mesh up by its view template, so the test does not depend on the order in
        // which Meshes() returns entities. It does need the configured meshes to have different
        // templates.
        const auto found = std::find_if(meshes.begin(), meshes.end(),
                                        [&](GameEntity* e) { return e->poolObjectSample().Value == mesh.View; });
        ASSERT_NE(found, meshes.end());
        GameEntity& entity = **found;
        EXPECT_EQ(entity.orderInLayer().Value, mesh.LayerOrder);
        EXPECT_EQ(entity.orderInLayer().DefaultValue, mesh.LayerOrder);
        EXPECT_EQ(entity.sortingGroupMember().Order, mesh.GroupOrder);
        EXPECT_EQ(entity.bindToRoomState().Value, "Room1_3");
        EXPECT_EQ(entity.position().Value, mesh.Position);
        EXPECT_EQ(entity.rotation().Value, mesh.Rotation);
        EXPECT_EQ(entity.scale().Value, mesh.Scale);
        EXPECT_TRUE(entity.hasUnsavableId());
    }

    // Width 10 at aspect 0.5: a soft limit 9.9 wide, a view exactly that wide.
    EXPECT_EQ(camera.cameraMoveLimit().Limit, room.RoomLimit);
    // The height is the width times the aspect: 9.9 * 0.5 = 4.95. Centred on the room's middle (5,
    // 10), the corner lies at 5 - 4.95 = 0.05 and 10 - 2.475 = 7.525.
    const Rect soft = camera.cameraStartSwitchLimit().Limit;
    EXPECT_FLOAT_EQ(soft.width, 9.9f);
    EXPECT_FLOAT_EQ(soft.height, 4.95f);
    // Centre minus half the width, in single precision.
    EXPECT_NEAR(soft.x, 0.05f, 1e-5f);
    EXPECT_NEAR(soft.y, 7.525f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.position().Value.x, 5.0f);
    EXPECT_FLOAT_EQ(camera.position().Value.y, 10.0f);
    EXPECT_EQ(camera.position().Value.z, -10.0f);
    // Orthographic size is half the view's height, so 9.9 means 19.8 high and, at aspect 0.5, 9.9
    // wide. The zoom maximum is the same number, so the fitted view is also the widest one
    // allowed.
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 9.9f);
    EXPECT_EQ(camera.cameraZoomLimit().Minimum, 0.0f);
    EXPECT_FLOAT_EQ(camera.cameraZoomLimit().Maximum, 9.9f);
    ASSERT_TRUE(camera.hasCameraBlockLimit());
    // The block limit is a small square around the room's centre, 0.125 to each side: x runs from
    // 4.875 to 5.125 and y from 9.875 to 10.125.
    EXPECT_NEAR(camera.cameraBlockLimit().Minimum.x, 5.0f - 0.125f, 1e-5f);
    EXPECT_NEAR(camera.cameraBlockLimit().Minimum.y, 10.0f - 0.125f, 1e-5f);
    EXPECT_NEAR(camera.cameraBlockLimit().Maximum.x, 5.0f + 0.125f, 1e-5f);
    EXPECT_NEAR(camera.cameraBlockLimit().Maximum.y, 10.0f + 0.125f, 1e-5f);
}

TEST_F(RoomLoadingTest, TransitionCamerasAreFittedToo)
{
    // Made by hand with just a position and an aspect ratio, and with no main camera in the world.
    // The limits and the size read below must therefore come from the load.
    GameEntity& camera = contexts.game->CreateEntity();
    camera.AddPosition({0.0f, 0.0f, -10.0f});
    camera.AddCameraAspectRatio(0.5f);
    camera.isTransitionProcessCamera(true);
    Start();
    Frame();
    EXPECT_EQ(camera.cameraMoveLimit().Limit, Config("Room1_3").RoomLimit);
    EXPECT_FLOAT_EQ(camera.cameraOrthographicSize().Value, 9.9f);
}

TEST_F(RoomLoadingTest, ReloadingTheRoomRemakesItAndRefitsTheCamera)
{
    GameEntity& camera = AddCamera();
    Start();
    Frame();
    const std::set<std::uint64_t> images = Ids(PlainImages());
    const std::set<std::uint64_t> meshes = Ids(Meshes());
    const std::uint64_t lamp = Tagged("Lamp").unsavableId().Value;
    const CameraValues fitted(camera);
    // Moves and zooms the camera away from the fit first; otherwise the final comparison would
    // pass even if the reload never touched the camera.
    camera.ReplacePosition({7.0f, 11.0f, -10.0f});
    camera.ReplaceCameraOrthographicSize(3.0f);

    SetRoom("Room1_3");
    Frame();

    const std::set<std::uint64_t> newImages = Ids(PlainImages());
    const std::set<std::uint64_t> newMeshes = Ids(Meshes());
    EXPECT_EQ(newImages.size(), 2u);
    EXPECT_EQ(newMeshes.size(), 2u);
    // No old id may reappear, which shows that images and meshes were destroyed and made anew. The
    // lamp, being stored, must keep its id instead.
    for (const std::uint64_t id : images) EXPECT_EQ(newImages.count(id), 0u) << id;
    for (const std::uint64_t id : meshes) EXPECT_EQ(newMeshes.count(id), 0u) << id;
    EXPECT_EQ(Tagged("Lamp").unsavableId().Value, lamp);
    EXPECT_EQ(CameraValues(camera), fitted);
}

TEST_F(RoomLoadingTest, StoredEntitiesAreShownInTheirRoomAndHiddenElsewhere)
{
    AddCamera();
    Start();
    GameEntity& inscription = Stored("A", 3.0f);
    GameEntity& unbound = contexts.game->CreateEntity();
    unbound.AddPosition({1.0f, 1.0f, 1.0f});
    // Bound to a room but not stored, so the first load destroys it. The reference must not be
    // used after Frame(); the queries below check the entity's absence instead.
    GameEntity& transient = contexts.game->CreateEntity();
    transient.AddBindToRoomState("A");
    transient.AddPosition({2.0f, 2.0f, 2.0f});
    Frame();

    EXPECT_FALSE(inscription.isInNeedView());
    EXPECT_TRUE(inscription.isRemovedView());
    // A room-bound entity without StorageData lives until the next load.
    for (GameEntity* bound : With(GameMatcher::AllOf({GameComponentsLookup::BindToRoomState})
                                      .NoneOf({GameComponentsLookup::StorageData})))
        EXPECT_EQ(bound->bindToRoomState().Value, "Room1_3");
    // Two plain images and two meshes of "Room1_3". A surviving transient entity would make it
    // five.
    EXPECT_EQ(With(GameMatcher::AllOf({GameComponentsLookup::BindToRoomState})
                       .NoneOf({GameComponentsLookup::StorageData}))
                  .size(),
              4u);
    EXPECT_TRUE(unbound.hasPosition());

    struct Step {
        const char* room;
        bool inscriptionShown;
        bool posterShown;
        bool lampShown;
    };
    // The poster and the inscription are bound to "A", the lamp to "Room1_3", and nothing stored
    // to "B". Coming back to "A" at the end checks that a view once removed can be requested
    // again, with the two flags remaining opposites throughout.
    for (const Step& step : {Step{"A", true, true, false}, Step{"B", false, false, false},
                             Step{"Room1_3", false, false, true}, Step{"A", true, true, false}}) {
        SCOPED_TRACE(step.room);
        SetRoom(step.room);
        Frame();
        EXPECT_EQ(inscription.isInNeedView(), step.inscriptionShown);
        EXPECT_EQ(inscription.isRemovedView(), !step.inscriptionShown);
        EXPECT_EQ(inscription.position().Value, (Vector3{3.0f, 3.0f, 0.0f}));
        EXPECT_EQ(inscription.bindToRoomState().Value, "A");
        EXPECT_EQ(Tagged("Poster").isInNeedView(), step.posterShown);
        EXPECT_EQ(Tagged("Poster").isRemovedView(), !step.posterShown);
        EXPECT_EQ(Tagged("Lamp").isInNeedView(), step.lampShown);
        EXPECT_EQ(Tagged("Lamp").isRemovedView(), !step.lampShown);
        EXPECT_TRUE(unbound.hasPosition());
    }
    // In A the lamp, bound to "Room1_3", is given its template but also loses its view.
    EXPECT_EQ(Tagged("Lamp").poolObjectSample().Value, Config("A").roomImageObjectSettingses[2].imageObjectViewPoolObj);
}

TEST_F(RoomLoadingTest, ARemovedTaggedImageIsSkipped)
{
    AddCamera();
    Start();
    Tagged("Poster").Destroy();
    SetRoom("A");
    Frame();
    EXPECT_EQ(ContextsExtensions::GetEntityWithTag(*contexts.game, "Poster"), nullptr);
    EXPECT_EQ(PlainImages().size(), 1u);
    // "Lamp" comes after "Poster" in A's list, and no room was loaded before, so its template
    // proves that the load went on past the missing image instead of stopping there.
    EXPECT_TRUE(Tagged("Lamp").hasPoolObjectSample());
}

TEST_F(RoomLoadingTest, WithoutARoomToLoadTheRoomIsOnlyEmptied)
{
    struct Case {
        const char* name;
        bool configPresent;
        const char* room;
        const char* error;
    };
    for (const Case& c : {Case{"unknown room", true, "Nowhere", "Cant find room config: Nowhere"},
                          Case{"absent configuration", false, "A", nullptr}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, because the first frame has to load a real room with a
        // valid configuration before the failing load can be seen to empty it.
        Vorek::Testing::Rooms::RoomsWorld world;
        FillRooms(world.config);
        GameEntity& camera = world.AddCamera();
        world.Start();
        world.Frame();
        if (!c.configPresent) world.load = std::make_unique<LoadRoomSystem>(world.contexts, nullptr);
        GameEntity& inscription = world.contexts.game->CreateEntity();
        inscription.AddBindToRoomState(c.room);
        inscription.isStorageData(true);
        const CameraValues before(camera);
        // Counted after the inscription is created, so the difference of 4 checked below covers
        // only what the load destroys.
        const int entitiesBefore = world.contexts.game->count();
        world.log().Clear();

        world.contexts.game->ReplaceRoomState(c.room, ::RoomsType::Black);
        world.Frame();

        const auto& records = world.log().records();
        if (c.error != nullptr) {
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].text, c.error);
            EXPECT_EQ(records[0].level, Vorek::Platform::Engine::LogLevel::Error);
        } else {
            EXPECT_TRUE(records.empty());
        }
        EXPECT_TRUE(world.With(GameMatcher::AllOf({GameComponentsLookup::RoomLayer})
                                   .NoneOf({GameComponentsLookup::StorageData}))
                        .empty());
        EXPECT_TRUE(world.Meshes().empty());
        EXPECT_EQ(world.contexts.game->count(), entitiesBefore - 4) << "two images and two meshes destroyed";
        // Showing and hiding stored entities depends on the room name alone: the inscription is
        // bound to the requested room and is shown, although no configuration was found for it.
        // The camera keeps its previous fit.
        EXPECT_TRUE(inscription.isInNeedView());
        EXPECT_TRUE(ContextsExtensions::GetEntityWithTag(*world.contexts.game, "Lamp")->isRemovedView());
        EXPECT_EQ(CameraValues(camera), before);
    }
}

TEST_F(RoomLoadingTest, SeveralSettingsBeforeOneRunLoadOnceWithTheLast)
{
    GameEntity& camera = AddCamera();
    Start();
    SetRoom("B");
    SetRoom("A");
    SetRoom("B");
    // Read after the three changes and before the run, so it counts only ids used by the load. "B"
    // has one plain image and no meshes, hence before + 1.
    const std::uint64_t before = identifiers->Last(Identity::Unsavable);
    Frame();
    ASSERT_EQ(PlainImages().size(), 1u);
    EXPECT_NE(PlainImageOf(Config("B").roomImageObjectSettingses[0]), nullptr);
    EXPECT_EQ(identifiers->Last(Identity::Unsavable), before + 1);
    // Loading "A" on the way would have given the poster its template, so its absence shows that
    // the intermediate room was skipped.
    EXPECT_FALSE(Tagged("Poster").hasPoolObjectSample());
    EXPECT_EQ(camera.cameraMoveLimit().Limit, Config("B").RoomLimit);
    Frame();
    EXPECT_EQ(identifiers->Last(Identity::Unsavable), before + 1) << "nothing left to load";
}

} // namespace
