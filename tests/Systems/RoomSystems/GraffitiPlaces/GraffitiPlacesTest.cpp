// Inscription requests placed on the rooms' places, the availability of the places
// while inscriptions come and go (also across a save and load), the inscription's
// views and the fit of images.

#include "Systems/RoomSystems/GraffitiPlaces/GraffitiViewLoadSystems.h"
#include "Systems/RoomSystems/GraffitiPlaces/InitializeRoomFeatureGroupEvents.h"
#include "Systems/RoomSystems/GraffitiPlaces/SetPlaceSystemBase.h"

#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Contexts/ContextsExtensions.h"
#include "RoomsConfig/RoomsConfigEntity.h"
#include "Services/SaveLoadService/SaveTestSupport.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"
#include "Systems/RoomSystems/RoomsWorld.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vorek::Systems::RoomSystems;
using Vorek::Configs::RoomConfig;
using Vorek::Configs::RoomsConfig;
using Vorek::Configs::Rooms::Graffiti::GraffitiImage;
using Vorek::Configs::Rooms::Graffiti::GraffitiImagePlace;
using Vorek::Configs::Rooms::Graffiti::GraffitiImages;
using Vorek::Configs::Rooms::Graffiti::GraffitiTextPlace;
using Vorek::Configs::Rooms::Graffiti::GraffitiTextPlaceInfo;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::Vector3;
using Vorek::Testing::Rooms::Template;

// The y position, the scale and the rotation of 10 around z are fixed, and the inscription test
// compares against them; x and the order tell places apart.
GraffitiTextPlace Text(GraffitiTextPlaceInfo info, float x = 0.0f, int order = 0)
{
    GraffitiTextPlace place;
    place.Info = info;
    place.LocalPosition = {x, 1.0f, 0.0f};
    place.LocalScale = {0.5f, 0.5f, 1.0f};
    place.LocalRotation = {0.0f, 0.0f, 10.0f};
    place.View = Template();
    place.DefaultSortingOrder = order;
    return place;
}

GraffitiImagePlace Image(float width, float height, std::string group = {})
{
    GraffitiImagePlace place;
    place.PlaceGroup = std::move(group);
    place.Info = {width, height};
    return place;
}

void Step(Vorek::Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

// Builds the places of a rooms configuration and runs the request systems of the
// story actions by hand, as one story pass does.
class PlacesWorld : public Vorek::Testing::FrameTestWorld {
public:
    // Creates the room on first use. Rooms have to be filled before Start, which turns the
    // configuration into place entities.
    RoomConfig& Room(const std::string& id) { return config.RoomConfigs[id]; }

    // Call it once, after the rooms are filled and before the first Pass, since the three request
    // systems do not exist earlier.
    void Start()
    {
        events = std::make_unique<InitializeRoomFeatureGroupEvents>(contexts);
        RoomsConfigInitializeSystem(*contexts.roomsConfig, *contexts.services, &config).Initialize();
        // Here the places already exist when the group events are initialized; the save test uses
        // the opposite order, and the flags have to come out right in both.
        events->Initialize();
        text = std::make_unique<SetTextGraffitiPlaceSystem>(contexts);
        image = std::make_unique<SetImageGraffitiPlaceSystem>(contexts);
        unplaced = std::make_unique<RemoveUnplacedGraffitiRequestSystem>(contexts);
    }
    // The remover has to come last: it drops whatever request the two placing systems left over.
    // Run earlier, it would drop requests that were never tried.
    void Pass()
    {
        Step(*text);
        Step(*image);
        Step(*unplaced);
    }

    // An empty room or place leaves that component off, which means any room or a free choice of
    // place. The returned reference lets a test add further components before Pass; after Pass the
    // request is gone, placed or not.
    GameEntity& TextRequest(GraffitiTextPlaceInfo shape, const std::string& room = {}, const std::string& place = {})
    {
        GameEntity& request = contexts.game->CreateEntity();
        request.AddWords(shape.Words);
        request.AddMaxCharactersInWord(shape.MaxCharactersInWord);
        request.AddLineBreaks(shape.LineBreaks);
        request.AddCharacters(shape.Characters);
        request.AddText("text");
        request.AddLocalizationKey("key");
        if (!room.empty()) request.AddRoomId(room);
        if (!place.empty()) request.AddGraffitiPlaceId(place);
        // Raised last, so the request is complete when it enters the group of open requests.
        request.GetGraffitiPlace(true);
        return request;
    }
    // Carries no localization key, which is why a refused image request is logged as an
    // inscription without a key. The graffiti id has to match an entry of GraffitiImages where a
    // view is loaded.
    GameEntity& ImageRequest(float width, float height, const std::string& place = {})
    {
        GameEntity& request = contexts.game->CreateEntity();
        request.AddWidth(width);
        request.AddHeight(height);
        request.AddGraffitiId("picture");
        if (!place.empty()) request.AddGraffitiPlaceId(place);
        request.GetGraffitiPlace(true);
        return request;
    }

    std::vector<GameEntity*> Inscriptions()
    {
        std::vector<GameEntity*> found;
        return contexts.game->GetGroup(GameMatcher::Graffiti()).GetEntities(found);
    }
    // The place ids of the inscriptions, in the order they were made.
    std::vector<std::string> PlacesTaken()
    {
        // The group gives no order to rely on, so the inscriptions are sorted by unsavableId; this
        // rests on ids that grow with each creation.
        std::vector<GameEntity*> all = Inscriptions();
        std::sort(all.begin(), all.end(),
                  [](GameEntity* a, GameEntity* b) { return a->unsavableId().Value < b->unsavableId().Value; });
        std::vector<std::string> ids;
        for (GameEntity* inscription : all) ids.push_back(inscription->graffitiPlaceId().Value);
        return ids;
    }
    int Requests() { return contexts.game->GetGroup(GameMatcher::GetGraffitiPlace()).count(); }
    // The id must name a configured place, because the result of the lookup is dereferenced at
    // once.
    bool Unavailable(const std::string& placeId)
    {
        return ::ContextsExtensions::GetEntityWithPlaceId(*contexts.roomsConfig, placeId)
            ->isUnavailableGraffitiPlace();
    }
    // Returns every error since the world was made, not just those of the last pass.
    std::vector<std::string> Errors()
    {
        std::vector<std::string> lines;
        for (const auto& record : log().records())
            if (record.level == LogLevel::Error) lines.push_back(record.text);
        return lines;
    }

    RoomsConfig config;
    // These stay null until Start, so Pass needs Start to have run.
    std::unique_ptr<InitializeRoomFeatureGroupEvents> events;
    std::unique_ptr<SetTextGraffitiPlaceSystem> text;
    std::unique_ptr<SetImageGraffitiPlaceSystem> image;
    std::unique_ptr<RemoveUnplacedGraffitiRequestSystem> unplaced;
};

TEST(GraffitiPlaces, TheLowestScoreWinsAndOfEqualScoresTheFirstPlace)
{
    PlacesWorld world;
    // Scores against the request {3, 5, 1, 20}: 4, 1, 1, 0 in the second room.
    world.Room("A").GraffitiTextPlaces["far"] = Text({3, 5, 1, 24});
    world.Room("A").GraffitiTextPlaces["first-near"] = Text({3, 5, 2, 20});
    // Both near places are off by one in a single number, 2 against 1 and 4 against 5, so the tie
    // is decided by their order alone.
    world.Room("A").GraffitiTextPlaces["second-near"] = Text({3, 4, 1, 20});
    world.Room("B").GraffitiTextPlaces["exact"] = Text({3, 5, 1, 20});
    world.Room("A").GraffitiImagePlaces["square"] = Image(1.0f, 1.0f);
    world.Room("A").GraffitiImagePlaces["wide"] = Image(2.0f, 1.0f);
    // The request of 3.0 by 1.5 has the ratio 2, as do 2 by 1 and 4 by 2, so the first wins the
    // tie and the second follows once that is taken. The square is off by 1.
    world.Room("A").GraffitiImagePlaces["wide-too"] = Image(4.0f, 2.0f);
    world.Room("A").GraffitiImagePlaces["flat"] = Image(1.0f, 0.0f); // an infinite ratio never wins
    world.Start();

    world.TextRequest({3, 5, 1, 20}, "A");
    world.Pass();
    world.TextRequest({3, 5, 1, 20}, "A");
    world.Pass();
    world.TextRequest({3, 5, 1, 20});
    world.Pass();
    world.ImageRequest(3.0f, 1.5f);
    world.Pass();
    world.ImageRequest(3.0f, 1.5f);
    world.Pass();
    EXPECT_EQ(world.PlacesTaken(),
              (std::vector<std::string>{"first-near", "second-near", "exact", "wide", "wide-too"}))
        << "each request takes the best free place; a request without a room looks in every room";
    EXPECT_EQ(world.Requests(), 0) << "placed requests are destroyed";

    GameEntity& last = world.ImageRequest(3.0f, 1.5f);
    world.Pass();
    EXPECT_EQ(world.PlacesTaken().back(), "square") << "the infinite ratio of the flat place never wins";
    // The reference outlives the request: a destroyed entity reports itself as not enabled.
    EXPECT_FALSE(last.isEnabled());
}

TEST(GraffitiPlaces, AFixedPlaceIsHonouredWhenOccupiedAndRefusedForTheOtherKind)
{
    PlacesWorld world;
    world.Room("A").GraffitiTextPlaces["wall"] = Text({1, 1, 0, 1});
    world.Room("A").GraffitiImagePlaces["frame"] = Image(1.0f, 1.0f);
    world.Start();

    // The numbers fit the wall badly on purpose: a fixed place skips the scoring. Both requests go
    // through one pass, so the second meets a place the first has just taken.
    world.TextRequest({9, 9, 9, 90}, {}, "wall");
    world.TextRequest({9, 9, 9, 90}, {}, "wall");
    world.Pass();
    EXPECT_EQ(world.PlacesTaken(), (std::vector<std::string>{"wall", "wall"})) << "two may share a fixed place";
    EXPECT_TRUE(world.Errors().empty());

    world.TextRequest({1, 1, 0, 1}, {}, "frame");
    world.ImageRequest(1.0f, 1.0f, "wall");
    world.TextRequest({1, 1, 0, 1}, {}, "nowhere");
    world.Pass();
    EXPECT_EQ(world.Inscriptions().size(), 2u) << "nothing placed on a place of the other kind";
    EXPECT_EQ(world.Requests(), 0) << "the refused requests are dropped in the same pass";
    // The text line comes first because Pass runs the text system before the image system.
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{
                                  "The place frame is no text place: the inscription key is not placed",
                                  "The place wall is no image place: the inscription without a key is not placed"}))
        << "a missing place is dropped silently";
    EXPECT_FALSE(world.Unavailable("frame"));
}

TEST(GraffitiPlaces, ARequestForAFullRoomIsDroppedWhileOtherRoomsAreFree)
{
    PlacesWorld world;
    world.Room("A").GraffitiTextPlaces["a1"] = Text({1, 1, 0, 1});
    world.Room("B").GraffitiTextPlaces["b1"] = Text({1, 1, 0, 1});
    world.Start();
    world.TextRequest({1, 1, 0, 1}, "A");
    world.Pass();
    // Without this the second request could find the place free, and the test would show nothing
    // about a full room.
    ASSERT_TRUE(world.Unavailable("a1"));

    world.TextRequest({1, 1, 0, 1}, "A");
    world.Pass();
    EXPECT_EQ(world.PlacesTaken(), std::vector<std::string>{"a1"});
    EXPECT_EQ(world.Requests(), 0);
    EXPECT_FALSE(world.Unavailable("b1"));
    EXPECT_TRUE(world.Errors().empty()) << "no place is no fault";
}

TEST(GraffitiPlaces, TheInscriptionIsBuiltFromItsPlaceAndAsksForItsViewOnlyInTheCurrentRoom)
{
    PlacesWorld world;
    GraffitiTextPlace banner = Text({1, 1, 0, 1}, 2.0f, 6);
    banner.IsBannerCollision = true;
    world.Room("Here").GraffitiTextPlaces["here"] = banner;
    GraffitiTextPlace mesh = Text({1, 1, 0, 1}, 3.0f, 2);
    mesh.BindToMesh = true;
    world.Room("There").GraffitiTextPlaces["there"] = mesh;
    world.Start();
    // The current room has to be known before Pass, because placing decides whether the
    // inscription asks for its view.
    world.contexts.game->SetRoomState("Here", ::RoomsType{});
    GameEntity& camera = world.contexts.game->CreateEntity();
    camera.isGraffitiCamera(true);
    camera.AddPosition({100.0f, 200.0f, -5.0f});

    // Optional components added to the request before Pass are carried over to the inscription.
    world.TextRequest({1, 1, 0, 1}, "Here").AddGraffitiBatchInfo("batch");
    world.TextRequest({1, 1, 0, 1}, "There").AddMarkAsActionProcessingTag("processing");
    world.Pass();
    // Found by place id, since the position in the group's list does not tell which inscription is
    // which.
    auto* here = world.Inscriptions()[0]->graffitiPlaceId().Value == "here" ? world.Inscriptions()[0]
                                                                            : world.Inscriptions()[1];
    auto* there = here == world.Inscriptions()[0] ? world.Inscriptions()[1] : world.Inscriptions()[0];

    EXPECT_TRUE(here->isInNeedView());
    EXPECT_FALSE(there->isInNeedView()) << "its view loads when its room becomes current";
    EXPECT_EQ(here->bindToRoomState().Value, "Here");
    EXPECT_EQ(here->somethingHereEvent().EventRoom, "Here");
    EXPECT_TRUE(here->isGraffiti() && here->isGraffitiText() && here->isInteractable() && here->isStorageData() &&
                here->isSavableEntity());
    EXPECT_TRUE(here->isDisableBannerGraffiti());
    EXPECT_FALSE(there->isDisableBannerGraffiti());
    EXPECT_EQ(here->text().Value, "text");
    EXPECT_EQ(here->localizationKey().Key, "key");
    EXPECT_EQ(here->colorMapUnit().UnitId, ::ColorUnit::Text);
    EXPECT_EQ(here->graffitiBatchInfo().GraffitiBatchId, "batch");
    EXPECT_EQ(there->actionProcessingTag().Value, "processing");
    EXPECT_EQ(here->orderInLayer().Value, 6);
    EXPECT_EQ(here->orderInLayer().DefaultValue, 6);
    // The sorting group gets the place's order plus one: 6 becomes 7.
    EXPECT_EQ(here->sortingGroupMember().Order, 7);
    EXPECT_EQ(here->position().Value, (Vector3{2.0f, 1.0f, 0.0f}));
    // The camera at (100, 200, -5) plus the place at (3, 1, 0) gives (103, 201, -5); the other
    // place is not bound to a mesh and keeps its own position.
    EXPECT_EQ(there->position().Value, (Vector3{103.0f, 201.0f, -5.0f}))
        << "a mesh-bound place lies in the frame of the inscription camera";
    EXPECT_TRUE(there->isPointBindToMesh());
    EXPECT_EQ(there->rotation().Value, (Vector3{0.0f, 0.0f, 10.0f}));
    EXPECT_EQ(there->scale().Value, (Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_NE(here->unsavableId().Value, there->unsavableId().Value);

    // The text view loader gives the place's view to the one that asks.
    GraffitiTextViewLoadSystem views(world.contexts);
    // The loader was built after Pass had raised this flag, so lowering and raising it gives the
    // loader a change it can see.
    here->isInNeedView(false);
    here->isInNeedView(true);
    there->isInNeedView(true);
    Step(views);
    for (GameEntity* inscription : {here, there}) {
        RoomsConfigEntity* place = ::ContextsExtensions::GetEntityWithPlaceId(
            *world.contexts.roomsConfig, inscription->graffitiPlaceId().Value);
        ASSERT_TRUE(inscription->hasPoolObjectSample());
        EXPECT_EQ(inscription->poolObjectSample().Value, place->poolObjectSample().Value);
        EXPECT_FALSE(inscription->isInNeedView());
    }
}

TEST(GraffitiPlaces, ANewInscriptionPassesThroughNoGroupItLeavesAgainBeforeItIsMade)
{
    // The room loader's room-bound entities without StorageData and the sorting
    // system's ordered entities without a group would only take the inscription in
    // to let it go at its next add; the groups of both pairs take it in once.
    PlacesWorld world;
    world.Room("Here").GraffitiTextPlaces["here"] = Text({1, 1, 0, 1}, 2.0f, 6);
    world.Start();
    auto& game = *world.contexts.game;
    // Counts how often an entity enters a group. The handlers keep references to these elements,
    // so the vector must not grow after they are added.
    struct Watched {
        const char* name;
        Vorek::Platform::Ecs::GroupBase& group;
        int expected;
        int added = 0;
    };
    // A count of 0 in the first two groups pins the order of building: were BindToRoomState added
    // before StorageData, or OrderInLayer before SortingGroupMember, the entity would enter that
    // group for a moment and be counted once. The last two show that it does end up in the
    // counterpart groups.
    std::vector<Watched> watched{
        {"room-bound without StorageData",
         game.GetGroup(GameMatcher::AllOf({GameComponentsLookup::BindToRoomState}).NoneOf({GameComponentsLookup::StorageData})),
         0},
        {"ordered without a sorting group", game.GetGroup(GameMatcher::OrderInLayer().NoneOf({&GameMatcher::SortingGroupMember()})),
         0},
        {"room-bound with StorageData",
         game.GetGroup(GameMatcher::AllOf({GameComponentsLookup::BindToRoomState, GameComponentsLookup::StorageData})),
         1},
        {"ordered sorting-group members",
         game.GetGroup(GameMatcher::AllOf({&GameMatcher::OrderInLayer(), &GameMatcher::SortingGroupMember()})), 1},
    };
    std::vector<std::pair<Vorek::Platform::Ecs::GroupBase*, int>> tokens;
    for (Watched& each : watched)
        tokens.emplace_back(&each.group, each.group.OnEntityAdded.Add(
                                             [&each](auto&, auto&, int, auto*) { ++each.added; }));

    world.TextRequest({1, 1, 0, 1}, "Here");
    world.Pass();
    ASSERT_EQ(world.Inscriptions().size(), 1u);
    for (const Watched& each : watched) EXPECT_EQ(each.added, each.expected) << each.name;
    // The handlers refer to counters that go out of scope before the world does, so they are taken
    // off first.
    for (auto& [group, token] : tokens) group->OnEntityAdded.Remove(token);
}

// The holder has the tag when Pass starts. Afterwards the lookup by tag must find the inscription,
// and the old holder must have lost the tag but still live.
TEST(GraffitiPlaces, TheTagOfARequestMovesToItsInscriptionFromAnyHolder)
{
    PlacesWorld world;
    world.Room("A").GraffitiTextPlaces["a1"] = Text({1, 1, 0, 1});
    world.Start();
    GameEntity& holder = world.contexts.game->CreateEntity();
    holder.AddTag("story-tag");
    world.TextRequest({1, 1, 0, 1}).AddMarkAsTag("story-tag");
    ASSERT_NO_THROW(world.Pass());
    GameEntity* tagged = ::ContextsExtensions::GetEntityWithTag(*world.contexts.game, "story-tag");
    ASSERT_NE(tagged, nullptr);
    EXPECT_TRUE(tagged->isGraffiti());
    EXPECT_FALSE(holder.hasTag()) << "the old holder keeps everything else";
    EXPECT_TRUE(holder.isEnabled());
}

TEST(GraffitiPlaces, AnImageIsScaledToMatchItsPlaceOnTheAxisThatExceedsMore)
{
    struct Case {
        float imageWidth, imageHeight, placeWidth, placeHeight;
        Vector3 scale, fitted;
    };
    // The factor is the smaller of place size over scaled image size, per axis, and applies to x,
    // y and z alike. In the second case the width gives 1 / 1 and the height 1 / 4, so 0.25 turns
    // (1, 1, 2) into (0.25, 0.25, 0.5). In the fourth the image is already 2 wide through the
    // scale, so 1 / 2 wins over 1.
    const Case cases[] = {
        {2.0f, 1.0f, 1.0f, 1.0f, {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}},
        {1.0f, 4.0f, 1.0f, 1.0f, {1.0f, 1.0f, 2.0f}, {0.25f, 0.25f, 0.5f}},
        {1.0f, 1.0f, 4.0f, 2.0f, {1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}}, // short of the place: the lesser shortfall
        {1.0f, 1.0f, 1.0f, 1.0f, {2.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.5f}}, // the place's own scale counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.imageWidth << "x" << c.imageHeight << " on " << c.placeWidth << "x"
                                        << c.placeHeight);
        PlacesWorld world;
        GraffitiImagePlace place = Image(c.placeWidth, c.placeHeight);
        place.LocalScale = c.scale;
        world.Room("A").GraffitiImagePlaces["frame"] = place;
        world.Start();
        GraffitiImages images;
        images.Images["picture"] = GraffitiImage{"picture", {c.imageWidth, c.imageHeight}, Template()};
        // Both systems are built before the request is placed, so they can see the inscription
        // appear.
        CheckImageGraffitiPlaceProportionality fit(world.contexts, images);
        GraffitiImageViewLoadSystem views(world.contexts, images);
        world.contexts.game->SetRoomState("A", ::RoomsType{});
        // The request's own size stays 1 by 1 in each case; the scale follows from the size stored
        // under the picture's id.
        world.ImageRequest(1.0f, 1.0f);
        world.Pass();
        Step(fit);
        Step(views);
        ASSERT_EQ(world.Inscriptions().size(), 1u);
        GameEntity& inscription = *world.Inscriptions()[0];
        EXPECT_EQ(inscription.scale().Value, c.fitted);
        EXPECT_TRUE(inscription.isGraffitiImage());
        EXPECT_EQ(inscription.poolObjectSample().Value, images.Images["picture"].View);
    }
}

// Groups: "left" blocks "right"; "upper" blocks "right" as well.
class GroupsWorld : public PlacesWorld {
public:
    // Blocking runs one way: an inscription on left makes both right places unavailable, but one
    // on a right place leaves left and the other right place free.
    GroupsWorld()
    {
        RoomConfig& room = Room("A");
        room.GraffitiImagePlaces["left"] = Image(1.0f, 1.0f, "left");
        room.GraffitiImagePlaces["right1"] = Image(1.0f, 1.0f, "right");
        room.GraffitiImagePlaces["right2"] = Image(1.0f, 1.0f, "right");
        room.GraffitiImagePlaces["upper"] = Image(1.0f, 1.0f, "upper");
        room.PlaceGroupCollisitions["left"] = {"right"};
        room.PlaceGroupCollisitions["upper"] = {"right"};
    }
    // Asks for a fixed place, so it works on a blocked or occupied one too. The search skips
    // inscriptions that are Destructed or have lost their place id, as both can remain in the
    // group. With two on one place it returns whichever comes first, and with none it throws.
    GameEntity& On(const std::string& place)
    {
        ImageRequest(1.0f, 1.0f, place);
        Pass();
        for (GameEntity* inscription : Inscriptions())
            if (inscription->hasGraffitiPlaceId() && inscription->graffitiPlaceId().Value == place &&
                !inscription->isDestructed())
                return *inscription;
        throw std::logic_error("not placed");
    }
    std::vector<std::string> UnavailablePlaces()
    {
        std::vector<std::string> ids;
        for (const char* id : {"left", "right1", "right2", "upper"})
            if (Unavailable(id)) ids.push_back(id);
        return ids;
    }
};

TEST(GraffitiPlaces, FreeingAPlaceLeavesThePlacesThatAreStillOccupiedOrBlocked)
{
    GroupsWorld world;
    world.Start();
    GameEntity& left = world.On("left");
    EXPECT_EQ(world.UnavailablePlaces(), (std::vector<std::string>{"left", "right1", "right2"}));
    GameEntity& right2 = world.On("right2");
    GameEntity& upper = world.On("upper");

    // After this right1, which holds no inscription, is blocked by upper alone, while right2 is
    // both blocked and occupied.
    left.Destroy();
    EXPECT_EQ(world.UnavailablePlaces(), (std::vector<std::string>{"right1", "right2", "upper"}))
        << "the right places stay blocked by the upper one, and right2 stays occupied";
    upper.isDestructed(true);
    EXPECT_EQ(world.UnavailablePlaces(), (std::vector<std::string>{"right2"}))
        << "leaving by Destructed frees too, and an occupied place stays taken";
    // The third way to leave a place, after Destroy and Destructed: the inscription lives on
    // without a place id.
    right2.RemoveGraffitiPlaceId();
    EXPECT_TRUE(world.UnavailablePlaces().empty());

    // Two inscriptions on one group: freeing one keeps the blocked places blocked.
    GameEntity& first = world.On("right1");
    world.On("right1");
    first.Destroy();
    EXPECT_EQ(world.UnavailablePlaces(), std::vector<std::string>{"right1"});
}

TEST(GraffitiPlaces, InscriptionsRestoredFromTheSaveFlagTheirPlacesOnceThePlacesExist)
{
    Vorek::Testing::SaveWorld save;
    // The saved world holds inscriptions but no places, so the flags of the places cannot come
    // from the save and must be worked out again after loading.
    for (const char* place : {"left", "right2"}) {
        GameEntity& inscription = save.contexts->game->CreateEntity();
        inscription.isGraffiti(true);
        inscription.AddGraffitiPlaceId(place);
        inscription.isSavableEntity(true);
    }
    save.Save();
    Contexts& loaded = save.LoadFresh();
    ASSERT_EQ(loaded.game->GetGroup(GameMatcher::Graffiti()).count(), 2);

    // The game's start order: the group events, then the places.
    GroupsWorld layout;
    InitializeRoomFeatureGroupEvents events(loaded);
    events.Initialize();
    // At this point inscriptions exist without places. Adding the places has to raise the flags,
    // since no other system runs before the check.
    RoomsConfigInitializeSystem(*loaded.roomsConfig, *loaded.services, &layout.config).Initialize();
    std::vector<std::string> unavailable;
    for (const char* id : {"left", "right1", "right2", "upper"})
        if (::ContextsExtensions::GetEntityWithPlaceId(*loaded.roomsConfig, id)->isUnavailableGraffitiPlace())
            unavailable.push_back(id);
    EXPECT_EQ(unavailable, (std::vector<std::string>{"left", "right1", "right2"}));

    // A new request sees them taken, and freeing keeps what the other still holds.
    for (GameEntity* inscription : loaded.game->GetGroup(GameMatcher::Graffiti()).GetEntities())
        if (inscription->graffitiPlaceId().Value == "left") inscription->Destroy();
    // This place was blocked by left only, while right2 still has its own inscription.
    EXPECT_FALSE(::ContextsExtensions::GetEntityWithPlaceId(*loaded.roomsConfig, "right1")
                     ->isUnavailableGraffitiPlace());
    EXPECT_TRUE(::ContextsExtensions::GetEntityWithPlaceId(*loaded.roomsConfig, "right2")
                    ->isUnavailableGraffitiPlace());
}

} // namespace
