/*
 * Checks how BodyPartsConfig turns its recorded lists into lookup tables and how it answers
 * queries from them. The fixture-based tests pass JSON and a set of registered view templates to
 * Read, then either query the result or expect a ContentError that names the file and the field.
 * The remaining tests fill the lists by hand or through the setters and call Initialize
 * themselves, which has to come before the lookups. Duplicate keys are refused on both routes, but
 * with different exception types.
 */
#include "Configs/Animation/BodyPartsConfig.h"

#include "Animations/BodyParts/BodyPartsTestSupport.h"
#include "Configs/ContentError.h"
#include "Platform/Engine/Engine.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Vorek::Configs::AnimationConfig;
using Vorek::Configs::BodyPartConfig;
using Vorek::Configs::BodyPartsConfig;
using Vorek::Configs::ContentError;
using Vorek::Configs::ViewTemplates;
using Vorek::Platform::Engine::Vector3;

// Read gets the JSON already parsed and this path beside it; the fault tests expect the same path
// back from ContentError::file().
const fs::path assetFile = "content/BodyPartsConfig.json";

// Compares component by component with the float tolerance of GoogleTest, and non-fatally, so one
// call can report up to three differing axes.
void ExpectVector(Vector3 actual, Vector3 expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// The templates are registered in the constructor because Read resolves view names against them.
// The engine is declared before the templates, so it is built first and destroyed last.
class BodyPartsConfigRead : public ::testing::Test {
protected:
    BodyPartsConfigRead() { BodyPartsTesting::RegisterTemplates(templates); }

    std::shared_ptr<BodyPartsConfig> Read(const ordered_json& json) const
    {
        return BodyPartsConfig::Read(json, assetFile, &templates);
    }

    Vorek::Testing::TestEngine engine;
    ViewTemplates templates;
};

TEST_F(BodyPartsConfigRead, TheFixtureBuildsItsTablesFromTheRecordedLists)
{
    const auto config = Read(BodyPartsTesting::FixtureJson());

    // Compares pointers: the config must refer to the registered template object itself, not to
    // one that merely looks the same.
    EXPECT_EQ(config->VorekEventObjectView(), templates.Find("VorekEventObject"));
    EXPECT_EQ(config->RootId(), 1);
    EXPECT_EQ(config->bodyPartConfigs.size(), 6u);

    // A part's slots, as recorded, by the child's view id.
    const BodyPartConfig* head = config->GetBodyPartConfig(3);
    // Fatal, since the lines below dereference the pointer; GetBodyPartConfig returns null for an
    // unknown id, as id 7 shows further down.
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->PartType, "Head");
    EXPECT_TRUE(head->IsChildsContainer);
    // The part view is cast up to IPoolObject so that both sides of the comparison have the type
    // the template lookup uses.
    EXPECT_EQ(std::static_pointer_cast<IPoolObject>(head->View), templates.Find("HeadView"));
    ASSERT_EQ(head->childConfigs.size(), 2u);
    // childConfigs maps the view id of a child to a list of slots, so one child may have several
    // places on the same parent. at() throws for a missing id, which also fails the test.
    const auto& rightEyeSlots = head->childConfigs.at(5);
    ASSERT_EQ(rightEyeSlots.size(), 1u);
    ExpectVector(rightEyeSlots[0].DefaultPosition, {0.5f, 0.25f, 0.0f});
    ExpectVector(rightEyeSlots[0].DefaultScale, {1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(rightEyeSlots[0].SpriteFlipSpriteX);
    EXPECT_FALSE(rightEyeSlots[0].SpriteFlipSpriteY);
    EXPECT_EQ(rightEyeSlots[0].SpriteOrderInLayer, 5);
    ExpectVector(config->GetBodyPartConfig(2)->Data.DefaultScale, {2.0f, 2.0f, 1.0f});
    EXPECT_EQ(config->GetBodyPartConfig(6)->CrossSpritesCount, 3);
    EXPECT_EQ(config->GetBodyPartConfig(7), nullptr);

    // Animations in recorded order; a left-out Name is the pair's.
    EXPECT_EQ(config->AllAnimations(), (std::vector<std::string>{"Idle", "Sleep"}));
    const AnimationConfig* idle = config->GetAnimationConfig("Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Name, "Idle");
    EXPECT_EQ(config->GetAnimationBodyPartTypes("Idle"),
              (std::vector<std::string>{"Root", "Body", "Head", "LeftEye", "RightEye", "EyeBall"}));
    EXPECT_EQ(idle->GetParts("Head"), (std::vector<int>{3}));
    EXPECT_TRUE(idle->GetParts("Mouth").empty());
    // The lookup needs the pair of part type and id: Head with 3 is found, Head with 4 gives null
    // although Head itself is listed.
    const auto* look = idle->GetPartObjectConfig("Head", 3);
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->minimumTime, 5.0f);
    EXPECT_FLOAT_EQ(look->maximumAngle, 90.0f);
    EXPECT_EQ(idle->GetPartObjectConfig("Head", 4), nullptr);
    EXPECT_EQ(config->GetAnimationConfig("Run"), nullptr);
    EXPECT_TRUE(config->GetAnimationBodyPartTypes("Run").empty());

    const auto* eyeBalls = config->GetAnimationPartTypesConfig("Idle", "EyeBall");
    ASSERT_NE(eyeBalls, nullptr);
    EXPECT_EQ(eyeBalls->MaximumObjectsAtTime, 2);
    // Null here does not mean that the part is absent: Head belongs to Idle, but has no per-type
    // settings of its own.
    EXPECT_EQ(config->GetAnimationPartTypesConfig("Idle", "Head"), nullptr);
    EXPECT_EQ(config->GetAnimationPartTypesConfig("Sleep", "EyeBall"), nullptr);

    // The recorded cache is what the editor's recalculation gives.
    EXPECT_EQ(config->GetChildPartTypes(3), (std::vector<std::string>{"LeftEye", "RightEye"}));
    EXPECT_TRUE(config->GetChildPartTypes(9).empty());
    // The recorded cache is copied before it is cleared. Without the clear, a recalculation that
    // did nothing would pass the comparison.
    const auto recorded = config->ChildPartTypesCached;
    config->ChildPartTypesCached.clear();
    config->RecalculateCacheValues();
    EXPECT_TRUE(config->ChildPartTypesCached == recorded);
}

// An object without fields is valid input. The queries then give null, 0 or empty results, and a
// sorting layer asked for an unknown id is 1000.
TEST_F(BodyPartsConfigRead, AnEmptyAssetLoadsAsAnEmptyModel)
{
    const auto config = Read(ordered_json::object());
    EXPECT_EQ(config->VorekEventObjectView(), nullptr);
    EXPECT_EQ(config->RootId(), 0);
    EXPECT_TRUE(config->AllAnimations().empty());
    EXPECT_EQ(config->GetBodyPartConfig(0), nullptr);
    EXPECT_EQ(config->GetBodyPartSortingLayer(0), 1000);
}

// One fault put into an otherwise good fixture. The same place is written in two ways:
// /bodyPartConfigsList/3/Key as a JSON pointer is bodyPartConfigsList[3].Key in the error.
struct RefusedCase {
    // Becomes the suffix of the generated test name, so it must be unique and contain only
    // letters, digits and underscores.
    const char* name;
    const char* pointer; // where the fixture is changed
    const char* value;   // the JSON put there
    const char* field;
    // Matched as a substring of the reported problem, so the row needs to hold only the telling
    // part of the message.
    const char* problem;
};

class BodyPartsConfigRefused : public BodyPartsConfigRead, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(BodyPartsConfigRefused, NamesTheFileAndTheField)
{
    const RefusedCase& c = GetParam();
    ordered_json json = BodyPartsTesting::FixtureJson();
    // A non-const JSON pointer access creates what is not there. UnknownField uses this to add
    // Parent, and DuplicateLookId to append: the Head entry has the single look id 3 at index 0,
    // so writing index 1 adds a second look with the same id.
    json[ordered_json::json_pointer(c.pointer)] = ordered_json::parse(c.value);
    try {
        Read(json);
        // FAIL records the failure and returns from the test, so the catch block is not entered.
        // An exception of another type passes the catch and fails the test too.
        FAIL() << "read without a fault";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), assetFile);
        EXPECT_EQ(error.field(), c.field);
        EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.problem();
    }
}

// For duplicates the error names the later holder. Entry 3 of the parts list is given key 2, which
// an earlier entry already has, and the field reported is bodyPartConfigsList[3].Key. Likewise
// entry 3 of the Idle part list becomes a second Head after the one at index 2.
INSTANTIATE_TEST_SUITE_P(
    Faults, BodyPartsConfigRefused,
    ::testing::Values(
        RefusedCase{"DuplicatePartKey", "/bodyPartConfigsList/3/Key", "2", "bodyPartConfigsList[3].Key",
                    "the key 2 is listed twice"},
        RefusedCase{"DuplicateChildKey", "/bodyPartConfigsList/2/Value/childConfigsList/1/Key", "4",
                    "bodyPartConfigsList[2].Value.childConfigsList[1].Key", "the key 4 is listed twice"},
        RefusedCase{"DuplicateAnimation", "/animationsList/1/Name", "\"Idle\"", "animationsList[1].Name",
                    "'Idle' is listed twice"},
        RefusedCase{"DuplicatePartType", "/animationsList/0/Config/animationPartsList/3/BodyPart", "\"Head\"",
                    "animationsList[0].Config.animationPartsList[3].BodyPart", "'Head' is listed twice"},
        RefusedCase{"DuplicateLookId", "/animationsList/0/Config/animationPartsList/2/PartConfigs/1",
                    "{\"id\": 3}", "animationsList[0].Config.animationPartsList[2].PartConfigs[1].id",
                    "the id 3 is listed twice"},
        RefusedCase{"StateViewOfAnotherClass", "/vorekEventObjectView", "\"PartView\"", "vorekEventObjectView",
                    "not a VorekStateInputEventObjectView"},
        RefusedCase{"PartViewOfAnotherClass", "/bodyPartConfigsList/1/Value/View", "\"VorekEventObject\"",
                    "bodyPartConfigsList[1].Value.View", "not a BodyPartView"},
        RefusedCase{"UnknownTemplate", "/bodyPartConfigsList/0/Value/View", "\"Tail\"",
                    "bodyPartConfigsList[0].Value.View", "'Tail', which is not registered"},
        RefusedCase{"KeyNotAWholeNumber", "/bodyPartConfigsList/0/Key", "1.5", "bodyPartConfigsList[0].Key",
                    "whole number"},
        RefusedCase{"UnknownField", "/bodyPartConfigsList/0/Value/Parent", "1", "bodyPartConfigsList[0].Value.Parent",
                    "not a field"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The two eyes share layer 3. Types without a layer of their own, the empty one included, get
// 1000, and so does a view id that is not in the config: 10 is a RightEye and gives 3, 11 is a
// Mouth, 12 is unknown.
TEST(BodyPartsConfig, SortingLayersByTypeAndByViewId)
{
    struct Case {
        const char* type;
        int layer;
    };
    for (const Case c : {Case{"Root", 0}, Case{"Body", 1}, Case{"Head", 2}, Case{"LeftEye", 3}, Case{"RightEye", 3},
                         Case{"EyeBall", 4}, Case{"Mouth", 1000}, Case{"", 1000}})
        EXPECT_EQ(BodyPartsConfig::BodyPartSortingLayerConst(c.type), c.layer) << c.type;

    BodyPartsConfig config;
    // std::pair deduces const char* for both names, so the two pairs have one type and can stand
    // in the same braced list.
    for (const auto& [key, type] : {std::pair{10, "RightEye"}, std::pair{11, "Mouth"}}) {
        auto part = std::make_shared<BodyPartConfig>();
        part->PartType = type;
        config.bodyPartConfigsList.push_back({key, part});
    }
    config.Initialize();
    EXPECT_EQ(config.GetBodyPartSortingLayer(10), 3);
    EXPECT_EQ(config.GetBodyPartSortingLayer(11), 1000);
    EXPECT_EQ(config.GetBodyPartSortingLayer(12), 1000);
}

// The container lists children 2 and 3. A request for 3, 9, 2 gives 3, 2: the unknown 9 is dropped
// and the order of the request is kept, not that of the container. How many slots a child has
// plays no part.
TEST(BodyPartsConfig, CompatiblePartsAreTheGivenIdsTheContainerHoldsInTheirOrder)
{
    BodyPartsConfig config;
    auto container = std::make_shared<BodyPartConfig>();
    container->IsChildsContainer = true;
    container->childConfigsList = {{2, {{}}}, {3, {{}, {}}}};
    auto leaf = std::make_shared<BodyPartConfig>();
    leaf->childConfigsList = {{2, {{}}}}; // slots of a part that holds no children do not count
    config.bodyPartConfigsList = {{1, container}, {4, leaf}};
    config.Initialize();

    EXPECT_EQ(config.GetCompatibleParts(1, {3, 9, 2}), (std::vector<int>{3, 2}));
    EXPECT_TRUE(config.GetCompatibleParts(1, {}).empty());
    EXPECT_TRUE(config.GetCompatibleParts(4, {2}).empty());
    // An id without a config gives an empty list, just like a part that holds no children.
    EXPECT_TRUE(config.GetCompatibleParts(5, {2}).empty());
}

// Initialize either succeeds or leaves the earlier tables as they were. After the failed call id 1
// still gives the first part by pointer, although the list now has two entries for it.
TEST(BodyPartsConfig, InitialisingListsWithADuplicateFailsAndKeepsTheTables)
{
    BodyPartsConfig config;
    auto part = std::make_shared<BodyPartConfig>();
    part->PartType = "Root";
    config.bodyPartConfigsList = {{1, part}};
    config.Initialize();
    ASSERT_NE(config.GetBodyPartConfig(1), nullptr);

    config.bodyPartConfigsList.push_back({1, std::make_shared<BodyPartConfig>()});
    // A direct Initialize reports a duplicate as std::invalid_argument; the same fault found
    // through Read arrives as a ContentError with file and field.
    EXPECT_THROW(config.Initialize(), std::invalid_argument);
    EXPECT_EQ(config.GetBodyPartConfig(1), part.get());

    AnimationConfig animation;
    // One Head entry with two looks, both with id 3. This object had no tables before, so after
    // the failure its list of part types is still empty.
    animation.animationPartsList = {{"Head", {{3}, {3}}}};
    EXPECT_THROW(animation.Initialize(), std::invalid_argument);
    EXPECT_TRUE(animation.GetBodyPartTypes().empty());
}

TEST(BodyPartsConfig, EditorOperationsFillTheRecordedForms)
{
    // The engine must exist before FindBodyPart is called, because the error that call logs is
    // read back from this engine.
    Vorek::Testing::TestEngine engine;
    ViewTemplates templates;
    BodyPartsTesting::RegisterTemplates(templates);
    BodyPartsConfig config;
    Vorek::Platform::Core::OrderedMap<int, std::shared_ptr<BodyPartConfig>> parts;
    auto root = std::make_shared<BodyPartConfig>();
    root->PartType = "Root";
    root->View = std::dynamic_pointer_cast<Vorek::Animations::BodyParts::BodyPartView>(templates.Find("HeadView"));
    root->IsChildsContainer = true;
    root->childConfigs.insert_or_assign(7, std::vector<Vorek::Configs::BodyPartData>(2));
    // The slots were put into the lookup table childConfigs; this call brings the recorded list in
    // line with it. Initialize works from the recorded lists, and the check below expects both
    // slots of child 7 to survive that.
    root->ResetSerializableChildsConfig();
    auto body = std::make_shared<BodyPartConfig>();
    body->PartType = "Body";
    parts.insert_or_assign(5, root);
    parts.insert_or_assign(7, body);
    config.SetConfigsList(parts);

    Vorek::Platform::Core::OrderedMap<std::string, std::vector<Vorek::Configs::AnimationPartObjectConfig>> looks;
    looks.insert_or_assign("Body", std::vector<Vorek::Configs::AnimationPartObjectConfig>{{7}});
    auto animation = std::make_shared<AnimationConfig>();
    animation->SetAnimationParts(looks);
    Vorek::Platform::Core::OrderedMap<std::string, std::shared_ptr<AnimationConfig>> animations;
    animations.insert_or_assign("Walk", animation);
    config.SetAnimationsList(animations);

    // The order matters: the lists are set first, Initialize builds the tables from them, and the
    // cache is then worked out from the parts.
    config.Initialize();
    config.RecalculateCacheValues();
    EXPECT_EQ(config.RootId(), 5);
    ASSERT_NE(config.GetBodyPartConfig(5), nullptr);
    EXPECT_EQ(config.GetBodyPartConfig(5)->childConfigs.at(7).size(), 2u);
    // Part 5 has a child with view id 7, and part 7 has the type Body, so the child types of 5 are
    // just Body.
    EXPECT_EQ(config.GetChildPartTypes(5), (std::vector<std::string>{"Body"}));
    EXPECT_EQ(config.GetAnimationConfig("Walk")->GetParts("Body"), (std::vector<int>{7}));

    // FindBodyPart logs the name of the config's view as an error; an unknown id logs nothing.
    config.FindBodyPart(6);
    // Has to be checked before the next call, since the log keeps its records.
    EXPECT_TRUE(engine.log().records().empty());
    config.FindBodyPart(5);
    ASSERT_EQ(engine.log().records().size(), 1u);
    EXPECT_EQ(engine.log().records()[0].level, Vorek::Platform::Engine::LogLevel::Error);
    EXPECT_EQ(engine.log().records()[0].text, "HeadView");
}

} // namespace
