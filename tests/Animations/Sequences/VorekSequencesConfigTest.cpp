/*
 * Checks how VorekSequencesConfig::Read turns a parsed JSON asset into rooms, head and hand views
 * and animation sets, and how it refuses a broken one. The tests that need content start from the
 * same fixture JSON, parsed anew for each use, and view names are resolved against templates
 * registered beforehand. One test reads the fixture as it stands and checks values, order and
 * defaults; another breaks it in one place per case and expects a ContentError with the exact
 * field path. The last passes no templates, which is an error only when the asset names a view.
 */
#include "Configs/Animation/VorekSequencesConfig.h"

#include "Animations/Sequences/SequenceTemplates.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Vorek::Configs::ContentError;
using Vorek::Configs::VorekSequencesConfig;
using Vorek::Platform::Engine::Vector3;

// Built from the path of this source, so the JSON has to lie in the same folder as the test.
const std::filesystem::path fixture = std::filesystem::path(__FILE__).parent_path() / "VorekSequencesConfig.json";

// Parses the file again on each call, so a test may change its copy without touching the next one.
// ordered_json keeps the keys in file order, which the check of headSequenceViews needs: a plain
// json object would sort Evil, Sad, Neutral01 into Evil, Neutral01, Sad. When the file can't be
// opened, the parse finds no input and throws.
Json Fixture()
{
    std::ifstream in(fixture);
    return Json::parse(in);
}

// Compares exactly, with no tolerance. The numbers used here, such as 0.5, -1.25 and 10, have an
// exact float form, so rounding can't make them differ.
void ExpectVector(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

class VorekSequencesConfigRead : public ::testing::Test {
protected:
    // GoogleTest makes a new object for each test, so the templates are registered afresh each
    // time. Without them the fixture would fail at its first named view.
    VorekSequencesConfigRead() { SequencesTesting::RegisterFixtureTemplates(templates); }

    // Works on JSON already in memory; the file name is handed over for the errors, which give it
    // back through file().
    std::shared_ptr<VorekSequencesConfig> Read(const Json& asset) const
    {
        return VorekSequencesConfig::Read(asset, "VorekSequencesConfig.json", &templates);
    }

    // Declared before the templates, so the engine exists when they are registered and is
    // destroyed after them.
    Vorek::Testing::TestEngine engine;
    Vorek::Configs::ViewTemplates templates;
};

TEST_F(VorekSequencesConfigRead, ReadsTheFixtureWithItsOrderTemplatesAndDefaults)
{
    const auto config = Read(Fixture());
    EXPECT_EQ(config->headViewsPath, "Assets/Vorek/Heads");
    EXPECT_EQ(config->vorekAnimationSetsPath, "Assets/Vorek/Sets");

    const auto* room = config->GetRoomConfig("Room1_1");
    // ASSERT ends the test here, because the lines below dereference the pointer.
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->RoomName, "Room1_1");
    const auto idle = room->GetConfig(::HandsSequence::Idle0);
    ExpectVector(idle.HandTransform.Position, {0.5f, -1.25f, 0.0f});
    ExpectVector(idle.HandTransform.Scale, {1.5f, 1.5f, 1.0f});
    ExpectVector(idle.HandTransform.Rotation, {0.0f, 0.0f, 10.0f});
    // Left-out parts keep zero position and rotation and unit scale.
    ExpectVector(idle.HeadTransform.Position, {0.0f, 2.0f, 0.0f});
    ExpectVector(idle.HeadTransform.Scale, Vector3::one());
    ExpectVector(idle.HeadTransform.Rotation, Vector3::zero());
    // A hand sequence without a record, and a room without any, give the default record.
    const auto none = room->GetConfig(::HandsSequence::Rock);
    ExpectVector(none.HandTransform.Position, Vector3::zero());
    ExpectVector(none.HeadTransform.Scale, Vector3::one());
    // A listed room without hand records still gets an object, with HandsConfig null, and
    // GetConfig has to cope with that. A room that isn't listed, like Room9, gives null itself.
    const auto* empty = config->GetRoomConfig("Room2_1");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->RoomName, "Room2_1");
    EXPECT_EQ(empty->HandsConfig, nullptr);
    ExpectVector(empty->GetConfig(::HandsSequence::Idle0).HandTransform.Scale, Vector3::one());
    EXPECT_EQ(config->GetRoomConfig("Room9"), nullptr);

    // The very registered templates, in the file's order.
    ASSERT_NE(config->GetHeadView(::HeadSequence::Sad), nullptr);
    EXPECT_EQ(config->GetHeadView(::HeadSequence::Sad)->headSequence, ::HeadSequence::Sad);
    // Shared pointers compare by address, so an equal copy of the template would fail here. The
    // cast brings the hand view to the pool object base for the comparison.
    EXPECT_EQ(std::static_pointer_cast<IPoolObject>(config->GetHandView(::HandsSequence::Hi)),
              templates.Find("HandHi"));
    EXPECT_EQ(config->GetHeadView(::HeadSequence::Cry), nullptr);
    // Collected in iteration order, so a container that loses the file's order fails here even
    // though each lookup by key still works.
    std::vector<::HeadSequence> heads;
    for (const auto& [sequence, view] : config->headSequenceViews) heads.push_back(sequence);
    EXPECT_EQ(heads, (std::vector{::HeadSequence::Evil, ::HeadSequence::Sad, ::HeadSequence::Neutral01}));

    const auto* calm = config->GetAnimationsSet("Calm");
    ASSERT_NE(calm, nullptr);
    EXPECT_EQ(calm->name, "Calm");
    // The order inside the lists matters, as a sequence is drawn by its index: index 1 is Hi here
    // and Sad in the head list.
    EXPECT_EQ(calm->handSequences, (std::vector{::HandsSequence::Idle0, ::HandsSequence::Hi}));
    EXPECT_EQ(calm->headSequences, (std::vector{::HeadSequence::Evil, ::HeadSequence::Sad}));
    EXPECT_EQ(calm->headChangeChance, 0.25f);
    const auto* still = config->GetAnimationsSet("Still");
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->handChangeChance, 1.0f);
    EXPECT_EQ(still->headChangeChance, 1.0f);
    EXPECT_EQ(config->GetAnimationsSet("Wild"), nullptr);
}

TEST_F(VorekSequencesConfigRead, RefusesBrokenContentNamingTheField)
{
    // The field is compared whole, as a dotted path with list positions in brackets, such as
    // animationSets.Calm.headSequences[1]. The problem part need only occur somewhere in the
    // message, so the wording around it may change.
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::string field;
        std::string problemPart;
    };
    // Each change makes a single mistake, so the reported field can't depend on which of two
    // errors is met first. The non-const operator[] creates members it doesn't find, which lets a
    // case write into HandsConfig of Room2_1 although the fixture gives that room none.
    const std::vector<Case> cases = {
        {"unknown top field", [](Json& a) { a["headViews"] = 1; }, "headViews", "not a field"},
        {"path of the wrong type", [](Json& a) { a["handViewsPath"] = 3; }, "handViewsPath", "must be a string"},
        {"rooms not an object", [](Json& a) { a["roomSequencesPositionConfigs"] = Json::array(); },
         "roomSequencesPositionConfigs", "must be an object"},
        {"unknown room field", [](Json& a) { a["roomSequencesPositionConfigs"]["Room2_1"]["Hands"] = 1; },
         "roomSequencesPositionConfigs.Room2_1.Hands", "not a field"},
        {"room name unlike its key",
         [](Json& a) { a["roomSequencesPositionConfigs"]["Room2_1"]["RoomName"] = "Room1_1"; },
         "roomSequencesPositionConfigs.Room2_1.RoomName", "keyed 'Room2_1'"},
        {"unknown hand sequence key",
         [](Json& a) { a["roomSequencesPositionConfigs"]["Room2_1"]["HandsConfig"]["Wave"] = Json::object(); },
         "roomSequencesPositionConfigs.Room2_1.HandsConfig.Wave", "'Wave' is not a hand sequence"},
        {"vector of two numbers",
         [](Json& a) {
             // The braces make a JSON array of two numbers, one short of the three a vector needs.
             a["roomSequencesPositionConfigs"]["Room1_1"]["HandsConfig"]["Hi"]["HandTransform"]["Scale"] = {1, 2};
         },
         "roomSequencesPositionConfigs.Room1_1.HandsConfig.Hi.HandTransform.Scale", "must be 3 numbers"},
        {"vector with a text",
         [](Json& a) {
             a["roomSequencesPositionConfigs"]["Room1_1"]["HandsConfig"]["Hi"]["HeadTransform"]["Position"] = {
                 1, "2", 3};
         },
         "roomSequencesPositionConfigs.Room1_1.HandsConfig.Hi.HeadTransform.Position", "must be 3 numbers"},
        {"unknown transform field",
         [](Json& a) { a["roomSequencesPositionConfigs"]["Room1_1"]["HandsConfig"]["Hi"]["HandTransform"]["Skew"] = 1; },
         "roomSequencesPositionConfigs.Room1_1.HandsConfig.Hi.HandTransform.Skew", "not a field"},
        {"unknown head sequence key", [](Json& a) { a["headSequenceViews"]["Angry"] = "HeadEvil"; },
         "headSequenceViews.Angry", "'Angry' is not a head sequence"},
        {"template not registered", [](Json& a) { a["headSequenceViews"]["Cry"] = "HeadCry"; },
         "headSequenceViews.Cry", "'HeadCry', which is not registered"},
        {"template name not a text", [](Json& a) { a["handSequenceViews"]["Hi"] = 5; }, "handSequenceViews.Hi",
         "must be the name of a view template"},
        {"hand template as a head view", [](Json& a) { a["headSequenceViews"]["Cry"] = "HandHi"; },
         "headSequenceViews.Cry", "not a HeadSequenceView"},
        {"head template as a hand view", [](Json& a) { a["handSequenceViews"]["Rock"] = "HeadSad"; },
         "handSequenceViews.Rock", "not a HandSequenceView"},
        {"another class as a hand view", [](Json& a) { a["handSequenceViews"]["Rock"] = "VorekState"; },
         "handSequenceViews.Rock", "not a HandSequenceView"},
        {"set without head sequences", [](Json& a) { a["animationSets"]["Calm"].erase("headSequences"); },
         "animationSets.Calm.headSequences", "lists no head sequence"},
        {"set with an empty hand list", [](Json& a) { a["animationSets"]["Still"]["handSequences"] = Json::array(); },
         "animationSets.Still.handSequences", "lists no hand sequence"},
        {"sequence list not a list", [](Json& a) { a["animationSets"]["Still"]["headSequences"] = "Evil"; },
         "animationSets.Still.headSequences", "must be a list"},
        {"unknown sequence in a set", [](Json& a) { a["animationSets"]["Calm"]["headSequences"][1] = "Happy"; },
         "animationSets.Calm.headSequences[1]", "'Happy' is not a head sequence"},
        {"set sequence without a view", [](Json& a) { a["animationSets"]["Calm"]["headSequences"][1] = "Cry"; },
         "animationSets.Calm.headSequences[1]", "'Cry' has no view in headSequenceViews"},
        {"hand sequence without a view", [](Json& a) { a["animationSets"]["Still"]["handSequences"] = {"Rock"}; },
         "animationSets.Still.handSequences[0]", "'Rock' has no view in handSequenceViews"},
        {"chance not a number", [](Json& a) { a["animationSets"]["Still"]["handChangeChance"] = "often"; },
         "animationSets.Still.handChangeChance", "must be a number"},
        {"unknown set field", [](Json& a) { a["animationSets"]["Still"]["chance"] = 1; },
         "animationSets.Still.chance", "not a field"},
        {"set not an object", [](Json& a) { a["animationSets"]["Still"] = Json::array(); }, "animationSets.Still",
         "must be an object"},
    };
    for (const Case& test : cases) {
        // Adds the case's name to the failures below, which would otherwise look alike for all the
        // cases.
        SCOPED_TRACE(test.what);
        Json asset = Fixture();
        test.change(asset);
        try {
            Read(asset);
            // Reached only when Read returns. The failure is not fatal, so the remaining cases
            // still run; an exception of another type would leave the loop and end the test.
            ADD_FAILURE() << "read without an error";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "VorekSequencesConfig.json");
            EXPECT_EQ(error.field(), test.field);
            // Prints the whole message on a mismatch, since the comparison alone would show only
            // two positions.
            EXPECT_NE(error.problem().find(test.problemPart), std::string::npos) << error.problem();
        }
    }
}

// Null templates are accepted as an argument and matter at the first view to be looked up. In the
// fixture that is Evil, the first entry of headSequenceViews, so the error names it and not a hand
// view.
TEST_F(VorekSequencesConfigRead, WithoutTemplatesANamedViewIsAnError)
{
    try {
        VorekSequencesConfig::Read(Fixture(), "VorekSequencesConfig.json", nullptr);
        ADD_FAILURE() << "read without an error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.field(), "headSequenceViews.Evil");
    }
    // A file that names no view needs none.
    const auto config = VorekSequencesConfig::Read(Json::object(), "VorekSequencesConfig.json", nullptr);
    // An empty object is a complete asset: no top-level field is required.
    EXPECT_TRUE(config->animationSets.empty());
}

} // namespace
