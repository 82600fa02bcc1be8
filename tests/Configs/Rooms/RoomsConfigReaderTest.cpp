/*
 * Reads the rooms configuration from a fixture JSON and checks the result field by field, then
 * changes one value at a time and checks the refusal. The fixture class holds the templates and
 * the story that the JSON refers to by name, and its Read hands both to RoomsConfig::Read along
 * with a display path. Some rules span several rooms, such as unique place ids and the room rings,
 * and the broken cases start from the complete file to reach them. A config that was read still
 * needs Initialize before its distances can be asked for.
 */
#include "Configs/Rooms/RoomsConfig.h"

#include "Configs/ContentError.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Rooms/RoomsFixtureContent.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Vorek::Configs::ContentError;
using Vorek::Configs::ReactionsLogicConfig;
using Vorek::Configs::RoomsConfig;
using Vorek::Configs::ViewTemplates;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Vector3;

namespace {

// Found next to this source file through __FILE__, so the path has to be valid where the test
// runs, not only where it is compiled.
const fs::path fixtureFile = fs::path(__FILE__).parent_path() / "fixtures" / "RoomsConfig.json";
// The path the reader is told, which a ContentError has to carry. It differs from the file the
// JSON comes from, so an error cannot name the right path by accident.
const fs::path shownFile = "content/RoomsConfig.json";

// Parses the file again on each call, so a test can change its copy without touching the next one.
Json Fixture()
{
    std::ifstream in(fixtureFile);
    return Json::parse(in);
}

// The templates and the story the fixture names.
class RoomsContent : public ::testing::Test {
protected:
    RoomsContent() { RoomsTesting::RegisterFixtureContent(templates, story); }

    // Without the story the reader gets a null pointer, which is enough as long as the asset names
    // no inscription logic.
    std::shared_ptr<RoomsConfig> Read(const Json& asset, bool withStory = true)
    {
        return RoomsConfig::Read(asset, shownFile, &templates, withStory ? &story : nullptr);
    }

    Vorek::Testing::TestEngine engine;
    ViewTemplates templates;
    ReactionsLogicConfig story;
};

// Lists the keys in iteration order, so comparing the result with a literal list checks the order
// along with the contents.
template <class Map>
std::vector<std::string> Keys(const Map& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

} // namespace

TEST_F(RoomsContent, ReadsTheWholeFileKeepingTheOrderOfEveryMap)
{
    const auto config = Read(Fixture());
    ASSERT_NE(config, nullptr);

    ASSERT_EQ(config->inscriptionLogicTypes.size(), 2u);
    EXPECT_EQ(config->inscriptionLogicTypes.begin()->first, InscriptionScriptType::SimpleTap);
    // The same object as in the story, not a copy: the file gives only the logic's name.
    EXPECT_EQ(config->inscriptionLogicTypes.at(InscriptionScriptType::Hidden), story.InscriptionLogics.at("HiddenInscription"));
    ASSERT_TRUE(config->componentDependedInscriptions.has_value());
    EXPECT_EQ(Keys(*config->componentDependedInscriptions), (std::vector<std::string>{"SharkComponent", "LoveComponent"}));
    EXPECT_EQ(config->componentDependedInscriptions->at("LoveComponent"), (std::vector<std::string>{"love_1", "love_2"}));
    // Templates are compared as pointers: the config shares the registered template that the name
    // leads to.
    EXPECT_EQ(config->hiddenGraffitiEffect, templates.Find("Effect"));
    EXPECT_EQ(config->HiddenGraffitiEffectTimeRange.x, 0.5f);
    EXPECT_EQ(config->HiddenGraffitiEffectTimeRange.y, 2.0f);
    EXPECT_EQ(Keys(config->animations), (std::vector<std::string>{"MeshFilter", "Canvas"}));
    EXPECT_EQ(config->GetTextEffectAnimationSample("Canvas"), templates.Find("Effect"));
    EXPECT_EQ(config->SomethingHereEventView, templates.Find("Effect"));
    EXPECT_EQ(config->SomethingAboveEventView, templates.Find("Effect"));
    EXPECT_EQ(config->BlackoutView, templates.Find("Blackout"));

    // Room1_4 stands first, so sorting by name would show.
    EXPECT_EQ(Keys(config->RoomConfigs), (std::vector<std::string>{"Room1_4", "Room1_3"}));
    const auto& room = config->RoomConfigs.at("Room1_4");
    EXPECT_EQ(room.RoomLimit.x, 10.0f);
    EXPECT_EQ(room.RoomLimit.height, 10.0f);
    // Given in the file, so it is kept; Room1_3 below leaves it out and gets a vector worked out
    // from its limit.
    EXPECT_EQ(room.NullPointDirectionVector, (Vector3{1.0f, 2.0f, 3.0f}));

    ASSERT_EQ(room.roomImageObjectSettingses.size(), 2u);
    const auto& lamp = room.roomImageObjectSettingses[0];
    EXPECT_EQ(lamp.imageObjectViewPoolObj, templates.Find("Image"));
    EXPECT_EQ(lamp.DefaultLayer, 7);
    EXPECT_EQ(lamp.layerLocalPosition, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(lamp.LayerRotation, (Vector3{0.0f, 0.0f, 45.0f}));
    EXPECT_EQ(lamp.LayerScale, (Vector3{2.0f, 2.0f, 1.0f}));
    EXPECT_EQ(lamp.Color, (Color{0.5f, 0.25f, 1.0f, 0.75f}));
    EXPECT_EQ(lamp.GroupOrder, 2);
    EXPECT_TRUE(lamp.IsInteractable);
    EXPECT_EQ(lamp.UniqGameTag, "Lamp");
    // Left out: the record's defaults.
    const auto& plain = room.roomImageObjectSettingses[1];
    EXPECT_EQ(plain.DefaultLayer, 0);
    // The defaults are not all zero: a scale of zero would leave nothing to see.
    EXPECT_EQ(plain.LayerScale, Vector3::one());
    EXPECT_EQ(plain.Color, Color::white());
    EXPECT_FALSE(plain.IsInteractable);
    EXPECT_EQ(plain.UniqGameTag, "");

    ASSERT_EQ(room.RoomPoints.size(), 2u);
    EXPECT_EQ(room.RoomPoints[0].Name, "Window");
    EXPECT_EQ(room.RoomPoints[0].RoomId, "Room1_4");
    EXPECT_EQ(room.RoomPoints[0].Rotation, (Vector3{0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(room.RoomPoints[0].GroupOrder, 3);
    // A root point may carry the id of another room than the one that lists it. Places may not:
    // their RoomId has to match, as the broken cases show.
    EXPECT_EQ(room.RoomPoints[1].RoomId, "Room1_3");
    EXPECT_EQ(room.RoomPoints[1].Scale, Vector3::one());

    ASSERT_EQ(room.GraffitiMeshes.size(), 1u);
    EXPECT_EQ(room.GraffitiMeshes[0].View, templates.Find("Mesh"));
    EXPECT_EQ(room.GraffitiMeshes[0].LayerOrder, 4);
    EXPECT_EQ(room.GraffitiMeshes[0].Scale, (Vector3{2.0f, 1.0f, 1.0f}));

    EXPECT_EQ(Keys(room.GraffitiTextPlaces), (std::vector<std::string>{"t2", "t1"}));
    const auto& t2 = room.GraffitiTextPlaces.at("t2");
    EXPECT_EQ(t2.PlaceId, "t2");
    EXPECT_EQ(t2.RoomId, "Room1_4");
    EXPECT_EQ(t2.PlaceGroup, "shelf");
    // In the order Words, MaxCharactersInWord, LineBreaks, Characters: 3 words, the longest 8, 1
    // line break, 20 characters.
    EXPECT_EQ(t2.Info, (Vorek::Configs::Rooms::Graffiti::GraffitiTextPlaceInfo{3, 8, 1, 20}));
    EXPECT_EQ(t2.LocalScale, (Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(t2.BindToMesh);
    EXPECT_EQ(t2.View, templates.Find("TextPlace"));
    EXPECT_EQ(t2.DefaultSortingOrder, 12);
    EXPECT_EQ(t2.SortingLayerGroup, 2);
    EXPECT_TRUE(t2.IsBannerCollision);
    const auto& t1 = room.GraffitiTextPlaces.at("t1");
    EXPECT_EQ(t1.PlaceId, "t1");
    EXPECT_EQ(t1.RoomId, "Room1_4");
    EXPECT_FALSE(t1.BindToMesh);
    EXPECT_EQ(t1.LocalScale, Vector3::one());

    const auto& i1 = room.GraffitiImagePlaces.at("i1");
    EXPECT_EQ(i1.PlaceId, "i1");
    EXPECT_EQ(i1.RoomId, "Room1_4");
    EXPECT_EQ(i1.PlaceGroup, "wall");
    EXPECT_EQ(i1.Info.Width, 2.0f);
    EXPECT_EQ(i1.Info.Height, 1.5f);
    EXPECT_EQ(i1.LocalPosition, (Vector3{7.0f, 8.0f, 9.0f}));
    EXPECT_TRUE(i1.BindToMesh);

    EXPECT_EQ(Keys(room.PlaceGroupCollisitions), (std::vector<std::string>{"wall", "window"}));
    // The listed groups need not be keys of the same room: door is a key only of Room1_3, where
    // its empty list is accepted.
    EXPECT_EQ(room.PlaceGroupCollisitions.at("wall"), (std::vector<std::string>{"window", "door"}));
    EXPECT_EQ(Keys(room.OutscreenPlaces), (std::vector<std::string>{"second", "first"}));
    const auto& first = room.OutscreenPlaces.at("first");
    ASSERT_EQ(first.size(), 2u);
    // Trust leads as in the file, although the broken cases show the enumeration's names listed as
    // Shark, Love, Trust.
    EXPECT_EQ(first.begin()->first, OutscreenGraffitiValueType::Trust);
    EXPECT_EQ(first.at(OutscreenGraffitiValueType::Shark), "t1");

    // Without a vector: minus the centre of the limit, z 0.
    const auto& start = config->RoomConfigs.at("Room1_3");
    EXPECT_EQ(start.NullPointDirectionVector, (Vector3{-5.0f, -5.0f, 0.0f}));
    EXPECT_TRUE(start.roomImageObjectSettingses.empty());
    EXPECT_TRUE(start.RoomPoints.empty());
    EXPECT_TRUE(start.PlaceGroupCollisitions.at("door").empty());

    // The rings in file order, as tag constants; Initialize builds the distances.
    ASSERT_EQ(config->RoomsOrder.size(), 2u);
    EXPECT_EQ(config->RoomsOrder.begin()->first, RoomsType::White);
    const auto& black = config->RoomsOrder.at(RoomsType::Black);
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[0]->Value(), "Room1_3");
    EXPECT_EQ(black[1]->Value(), "Room1_4");
    // Reading leaves the calculator null; Initialize has to run before distances are asked for.
    EXPECT_EQ(config->distanceCalculator, nullptr);
    config->Initialize();
    // The black ring is Room1_3, Room1_4, so one step right leads from the first to the second.
    EXPECT_EQ(config->DistanceCalculator().GetDistancesInfo("Room1_3", "Room1_4", RoomsType::Black).Right, 1);
    // The ring closes: after its last room comes the first again.
    EXPECT_EQ(config->GetNextRoom("Room1_4", RoomsType::Black), "Room1_3");
}

TEST_F(RoomsContent, LeftOutTopLevelValuesKeepTheirDefaults)
{
    // Only RoomConfigs and RoomsOrder carry values here: one room with a limit and one ring that
    // names it. An explicit null for BlackoutView counts like a value left out. No story is
    // passed, as no logic is named.
    const auto config = Read(Json::parse(R"({"RoomConfigs": {"Room1_3": {"RoomLimit": {"x": 0, "y": 0,
        "width": 4, "height": 2}}}, "RoomsOrder": {"Black": ["Room1_3"]}, "BlackoutView": null})"),
                             false);
    EXPECT_TRUE(config->inscriptionLogicTypes.empty());
    EXPECT_FALSE(config->componentDependedInscriptions.has_value());
    EXPECT_EQ(config->hiddenGraffitiEffect, nullptr);
    EXPECT_EQ(config->BlackoutView, nullptr);
    EXPECT_EQ(config->HiddenGraffitiEffectTimeRange.x, 1.0f);
    EXPECT_EQ(config->HiddenGraffitiEffectTimeRange.y, 3.0f);
    EXPECT_TRUE(config->animations.empty());
}

TEST_F(RoomsContent, RefusesBrokenContentNamingTheFileAndTheField)
{
    struct Case {
        // A JSON pointer: names and list positions joined by slashes, as in
        // /RoomConfigs/Room1_4/RoomPoints/0/Position.
        const char* pointer;
        // Null removes the value at the pointer.
        std::optional<Json> value;
        // Compared in full. It is the reader's own notation, with dots between names and positions
        // in brackets: RoomConfigs.Room1_4.RoomPoints[0].Position.
        std::string field;
        // Only a part of the message, found anywhere in it, so the cases leave the rest of the
        // wording open.
        std::string problem;
        // Last and with a default, so the cases that run with the story can leave it out; only the
        // case for a story that is not loaded sets it to false.
        bool withStory = true;
    };
    // Complete on its own, so adding it under a used id can fail only for the id.
    const Json textPlace = Json::parse(R"({"Info": {"Words": 1, "MaxCharactersInWord": 1, "LineBreaks": 0,
        "Characters": 1}, "View": "TextPlace"})");
    const std::string p4 = "RoomConfigs.Room1_3.GraffitiTextPlaces.p4";
    // One change per case, and the reader stops at the first fault it meets, so the field named
    // depends on its order of checks. Taking out Room1_3 also breaks the black ring, yet the
    // absent start room is what gets reported. A repeated place id, root point name or group key
    // is reported in Room1_3, the later room in the file. Values are not converted: 1 is no
    // boolean, 1.5 no whole number, and 3000000000 lies above the 2147483647 that a 32-bit int can
    // hold. A zero width is reported at RoomLimit as a whole.
    const std::vector<Case> cases{
        // Unknown fields, at the top and in records.
        {"/RoomConfig", Json::object(), "RoomConfig", "is not a field of this object"},
        {"/RoomConfigs/Room1_3/Images", Json::array(), "RoomConfigs.Room1_3.Images", "is not a field"},
        {"/RoomConfigs/Room1_4/GraffitiMeshes/0/Layer", 1, "RoomConfigs.Room1_4.GraffitiMeshes[0].Layer",
         "is not a field"},
        // Wrong types and shapes.
        {"/RoomConfigs/Room1_3/GraffitiTextPlaces/p4/Info/Words", "two", p4 + ".Info.Words", "must be a whole number"},
        {"/RoomConfigs/Room1_3/GraffitiTextPlaces/p4/Info/Words", 1.5, p4 + ".Info.Words", "must be a whole number"},
        {"/RoomConfigs/Room1_4/roomImageObjectSettingses/0/DefaultLayer", 3000000000LL,
         "RoomConfigs.Room1_4.roomImageObjectSettingses[0].DefaultLayer", "out of the range"},
        {"/RoomConfigs/Room1_4/RoomPoints/0/Position", Json::array({1, 2}), "RoomConfigs.Room1_4.RoomPoints[0].Position",
         "must be 3 numbers"},
        {"/RoomConfigs/Room1_4/roomImageObjectSettingses/0/Color", Json::array({1, 1, 1}),
         "RoomConfigs.Room1_4.roomImageObjectSettingses[0].Color", "must be a colour"},
        {"/RoomConfigs/Room1_4/roomImageObjectSettingses/0/IsInteractable", 1,
         "RoomConfigs.Room1_4.roomImageObjectSettingses[0].IsInteractable", "must be true or false"},
        {"/RoomConfigs/Room1_4/roomImageObjectSettingses/0/UniqGameTag", 5,
         "RoomConfigs.Room1_4.roomImageObjectSettingses[0].UniqGameTag", "must be a text"},
        {"/HiddenGraffitiEffectTimeRange", Json::array({1}), "HiddenGraffitiEffectTimeRange", "must be 2 numbers"},
        {"/RoomConfigs/Room1_3/RoomLimit/x", "0", "RoomConfigs.Room1_3.RoomLimit.x", "must be a number"},
        {"/RoomConfigs/Room1_4/RoomPoints", Json::object(), "RoomConfigs.Room1_4.RoomPoints", "must be a list"},
        {"/RoomConfigs/Room1_4/GraffitiTextPlaces", Json::array(), "RoomConfigs.Room1_4.GraffitiTextPlaces",
         "must be an object"},
        // Required values left out.
        {"/RoomConfigs/Room1_3/GraffitiTextPlaces/p4/Info/Words", std::nullopt, p4 + ".Info.Words", "is missing"},
        {"/RoomConfigs/Room1_3/GraffitiTextPlaces/p4/View", std::nullopt, p4 + ".View", "is missing"},
        {"/RoomConfigs/Room1_4/GraffitiImagePlaces/i1/Info/Height", std::nullopt,
         "RoomConfigs.Room1_4.GraffitiImagePlaces.i1.Info.Height", "is missing"},
        {"/RoomConfigs/Room1_4/RoomPoints/1/Name", std::nullopt, "RoomConfigs.Room1_4.RoomPoints[1].Name", "is missing"},
        {"/RoomConfigs/Room1_3/RoomLimit", std::nullopt, "RoomConfigs.Room1_3.RoomLimit", "is missing"},
        {"/RoomsOrder", std::nullopt, "RoomsOrder", "is missing"},
        // Unknown enumeration names.
        {"/inscriptionLogicTypes/Tap", "TapInscription", "inscriptionLogicTypes.Tap", "must be one of None, Time"},
        {"/RoomsOrder/Green", Json::array({"Room1_3"}), "RoomsOrder.Green", "must be one of Black, White"},
        {"/RoomConfigs/Room1_4/OutscreenPlaces/first/Fear", "t1", "RoomConfigs.Room1_4.OutscreenPlaces.first.Fear",
         "must be one of Shark, Love, Trust"},
        {"/animations/Mesh", "Effect", "animations.Mesh", "is not an animation sample type"},
        // Unknown or wrong templates and scripts.
        {"/hiddenGraffitiEffect", "Missing", "hiddenGraffitiEffect", "which is not registered"},
        {"/BlackoutView", "Effect", "BlackoutView", "which is not a BlackoutView"},
        {"/RoomConfigs/Room1_4/roomImageObjectSettingses/1/imageObjectViewPoolObj", "Effect",
         "RoomConfigs.Room1_4.roomImageObjectSettingses[1].imageObjectViewPoolObj",
         "which is not a RoomImageObjectViewPoolObj"},
        {"/RoomConfigs/Room1_3/GraffitiTextPlaces/p4/View", "Mesh", p4 + ".View", "which is not a RoomGraffitiTextPlaceView"},
        {"/RoomConfigs/Room1_4/GraffitiMeshes/0/View", "TextPlace", "RoomConfigs.Room1_4.GraffitiMeshes[0].View",
         "which is not a RoomGraffitiMeshView"},
        {"/inscriptionLogicTypes/SimpleTap", "TimerInscription", "inscriptionLogicTypes.SimpleTap",
         "the story's InscriptionLogics lack"},
        {"/inscriptionLogicTypes/SimpleTap", "TapInscription", "inscriptionLogicTypes.SimpleTap", "no story is loaded",
         false},
        // Mood keys: classes of the game's components, never an empty list.
        {"/componentDependedInscriptions/HappyComponent", Json::array({"x"}), "componentDependedInscriptions.HappyComponent",
         "is not a component class of the game context"},
        {"/componentDependedInscriptions/Love", Json::array({"x"}), "componentDependedInscriptions.Love",
         "is not a component class of the game context"},
        {"/componentDependedInscriptions/SharkComponent", Json::array(), "componentDependedInscriptions.SharkComponent",
         "lists no keys"},
        // Place ids over all rooms, text and image places together.
        {"/RoomConfigs/Room1_3/GraffitiTextPlaces/t1", textPlace, "RoomConfigs.Room1_3.GraffitiTextPlaces.t1",
         "Place with id: t1 already exist."},
        {"/RoomConfigs/Room1_3/GraffitiImagePlaces/p4", Json::parse(R"({"Info": {"Width": 1, "Height": 1}})"),
         "RoomConfigs.Room1_3.GraffitiImagePlaces.p4", "Place with id: p4 already exist."},
        {"/RoomConfigs/Room1_3/GraffitiTextPlaces/p4/PlaceId", "p5", p4 + ".PlaceId", "the place is keyed 'p4'"},
        {"/RoomConfigs/Room1_4/GraffitiImagePlaces/i1/RoomId", "Room1_3", "RoomConfigs.Room1_4.GraffitiImagePlaces.i1.RoomId",
         "listed in the room Room1_4"},
        // Root point names over all rooms, and the game's own.
        {"/RoomConfigs/Room1_3/RoomPoints", Json::parse(R"([{"Name": "Window"}])"), "RoomConfigs.Room1_3.RoomPoints[0].Name",
         "another root point"},
        {"/RoomConfigs/Room1_4/RoomPoints/1/Name", "DefaultRoomPoint", "RoomConfigs.Room1_4.RoomPoints[1].Name",
         "the game adds itself"},
        // Group keys over all rooms.
        {"/RoomConfigs/Room1_3/PlaceGroupCollisitions/wall", Json::array(), "RoomConfigs.Room1_3.PlaceGroupCollisitions.wall",
         "a group key of the room Room1_4"},
        // Out-of-screen places are text places of their own room.
        {"/RoomConfigs/Room1_4/OutscreenPlaces/first/Love", "i1", "RoomConfigs.Room1_4.OutscreenPlaces.first.Love",
         "not a text place of the room Room1_4"},
        {"/RoomConfigs/Room1_4/OutscreenPlaces/first/Love", "p4", "RoomConfigs.Room1_4.OutscreenPlaces.first.Love",
         "not a text place of the room Room1_4"},
        // Rings and rooms.
        {"/RoomsOrder/White", Json::array(), "RoomsOrder.White", "lists no rooms"},
        {"/RoomsOrder/Black/1", "Room9", "RoomsOrder.Black[1]", "'Room9', which has no entry in RoomConfigs"},
        {"/RoomConfigs/Room1_3", std::nullopt, "RoomConfigs.Room1_3", "the fresh game starts in this room"},
        {"/RoomConfigs/Room1_3/RoomLimit/width", 0, "RoomConfigs.Room1_3.RoomLimit", "a width and a height above 0"},
        {"/RoomConfigs/Room1_4/RoomLimit/height", -1, "RoomConfigs.Room1_4.RoomLimit", "a width and a height above 0"},
    };
    for (const Case& c : cases) {
        // A fresh copy, because the change below would otherwise carry over into the next case.
        Json asset = Fixture();
        const Json::json_pointer pointer(c.pointer);
        // Writing through the pointer creates a member that is not there yet, which is how the
        // unknown fields get in. Removal goes through the parent and erases by name, so it works
        // for members of an object; an element of a list could not be taken out this way.
        if (c.value) asset[pointer] = *c.value;
        else asset.at(pointer.parent_pointer()).erase(pointer.back());
        try {
            Read(asset, c.withStory);
            // Reached only when nothing was thrown. It notes the failure without stopping, so the
            // remaining cases still run; an exception of another type would end the test instead.
            ADD_FAILURE() << c.pointer << ": read without an error";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), shownFile) << c.pointer;
            EXPECT_EQ(error.field(), c.field) << c.pointer << ": " << error.what();
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << c.pointer << ": " << error.what();
        }
    }
}
