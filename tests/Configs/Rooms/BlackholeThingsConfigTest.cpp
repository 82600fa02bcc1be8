/*
 * Checks that the places listed per room are turned into lookups by id, by type and by room, and
 * that faults name the exact field. Each test builds a small engine world with one registered view
 * template, because the reader resolves view names against the templates it is given. The lookups
 * are expected to share the same place objects, so a place found one way is identical to the one
 * found another way.
 */
#include "Configs/Rooms/BlackholeThingsConfig.h"

#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Views/BlackholeThingView.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Vorek::Configs::BlackholeThingsConfig;
using Vorek::Configs::ContentError;
using Json = nlohmann::ordered_json;

struct ConfigWorld : Vorek::Testing::FrameTestWorld {
    Vorek::Configs::ViewTemplates templates;
    ConfigWorld()
    {
        // Has to be registered before Read is called: a views entry naming an unregistered
        // template is refused.
        templates.Register("Eye", [](Vorek::Platform::Engine::SceneObject& root) {
            root.AddPart<Vorek::Views::BlackholeThingView>();
        });
    }
    std::shared_ptr<BlackholeThingsConfig> Read(const std::string& text)
    {
        return BlackholeThingsConfig::Read(Json::parse(text), "BlackholeThingsConfig.json", &templates);
    }
};

// Eye1 is placed in two rooms and has a view; Eye2 is placed once and has none. The omitted
// Position, Rotation and Scale values exercise the defaults.
constexpr const char* TwoRooms = R"({
  "views": {"Eye1": "Eye"},
  "configsByRoom": {
    "Room1_3": [{"Id": "a_Eye1", "HoleId": "Room1_3_a", "ThingType": "Eye1", "Position": [1, 2, 0]},
                {"Id": "a_Eye2", "HoleId": "Room1_3_a", "ThingType": "Eye2", "Scale": [2, 2, 1]}],
    "Room2": [{"Id": "b_Eye1", "HoleId": "Room2_b", "ThingType": "Eye1", "Rotation": [0, 0, 30]}]},
  "interactiveImages": ["Pictures/one"]})";

TEST(BlackholeThingsConfigTest, TheLookupsAreBuiltFromThePlacesPerRoom)
{
    ConfigWorld world;
    const auto config = world.Read(TwoRooms);
    ASSERT_EQ(config->configs.size(), 3u);
    const auto eyes = config->GetConfigsByType(BlackholeThingType::Eye1);
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(eyes.size(), 2u);
    // Compares the entries themselves, not their contents: Room1_3 comes first in the file, so its
    // place leads the list for the type.
    EXPECT_EQ(eyes[0], config->GetConfigsByRoom("Room1_3")[0]);
    EXPECT_EQ(eyes[1], config->GetConfigsByRoom("Room2")[0]);
    EXPECT_EQ(config->configs.find("a_Eye2")->second, config->GetConfigsByRoom("Room1_3")[1]);
    EXPECT_EQ(eyes[0]->Position, (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 0.0f}));
    // An omitted Scale means 1 on each axis, not 0.
    EXPECT_EQ(eyes[0]->Scale, (Vorek::Platform::Engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(eyes[1]->Rotation.z, 30.0f);
    EXPECT_TRUE(config->GetConfigsByRoom("Room9").empty());
    EXPECT_TRUE(config->GetConfigsByType(BlackholeThingType::Sigil).empty());
    EXPECT_NE(config->GetView(BlackholeThingType::Eye1), nullptr);
    // A type may be placed without having a view; the lookup then gives null and reading does not
    // fail.
    EXPECT_EQ(config->GetView(BlackholeThingType::Eye2), nullptr);
    // With one image listed, the random choice has only one possible result.
    EXPECT_EQ(config->GetRandomImagePath(), "Pictures/one");
}

TEST(BlackholeThingsConfigTest, FaultsNameTheField)
{
    struct Case {
        const char* text;
        const char* field;
        const char* problem;
    };
    // The field path carries the room and the index within it, as in configsByRoom.S[0].Id. That
    // case repeats an id in a second room, since ids have to be unique across the whole asset and
    // not just within a room.
    const Case cases[] = {
        {R"({"views": {"Eye1": "Nothing"}})", "views.Eye1", "not registered"},
        {R"({"views": {"Eye7": "Eye"}})", "views.Eye7", "must be one of"},
        {R"({"configsByRoom": {"R": [{"Id": "x", "HoleId": "h", "ThingType": "None"}]}})",
         "configsByRoom.R[0].ThingType", "not None"},
        {R"({"configsByRoom": {"R": [{"HoleId": "h", "ThingType": "Eye1"}]}})", "configsByRoom.R[0].Id", "missing"},
        {R"({"configsByRoom": {"R": [{"Id": "x", "HoleId": "h", "ThingType": "Eye1"}],
                              "S": [{"Id": "x", "HoleId": "g", "ThingType": "Eye2"}]}})",
         "configsByRoom.S[0].Id", "used twice"},
        {R"({"configsByRoom": {"R": [{"Id": "x", "HoleId": "h", "ThingType": "Eye1", "Size": 1}]}})",
         "configsByRoom.R[0].Size", "not a field"},
        {R"({"interactiveImages": ["a", 3]})", "interactiveImages[1]", "text"},
        {R"({"configs": {}})", "configs", "not a field"},
    };
    for (const Case& each : cases) {
        ConfigWorld world;
        try {
            world.Read(each.text);
            ADD_FAILURE() << "read: " << each.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.field(), each.field) << error.what();
            // Only a fragment of the problem is matched, so the rest of the wording may change
            // freely.
            EXPECT_NE(error.problem().find(each.problem), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("BlackholeThingsConfig.json"), std::string::npos) << error.what();
        }
    }
}

} // namespace
