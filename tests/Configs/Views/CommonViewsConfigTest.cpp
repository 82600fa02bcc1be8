/*
 * Checks how view records are read from CommonViewsConfig.json and tied to registered view
 * templates, and how the template registry itself behaves. The fixture copies the sample content
 * to a temporary folder, cuts it down to what the loader is given here, and registers one
 * template. A test then passes its JSON text to a helper that writes the file and runs the real
 * loader, and compares either the resulting config or the ContentError. The tests of the check and
 * of the registry skip the files and work on objects made in place under a test engine of their
 * own.
 */
#include "support/ContentLoading.h"
#include "support/TempFolder.h"
#include "Configs/Views/CommonViewsConfig.h"

#include "Configs/ConfigsLoader.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/Objects.h"
#include "Services/Pool/PoolObjBase.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using Vorek::Configs::ConfigsLoader;
using Vorek::Configs::ContentError;
using Vorek::Configs::ViewTemplates;
using Vorek::Configs::CommonViewsConfig::CommonViewsConfig;
using Vorek::Configs::CommonViewsConfig::ViewData;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;

namespace {

// Adds nothing to its base; it exists as a distinct type, so that a dynamic_cast can prove that a
// template's part came from the recipe.
class SettingsView final : public PoolObjBase {};

// Four steps up from this source file: Views, Configs, tests, then the root that holds content.
// Moving the file to another depth needs a different number of steps.
const fs::path sampleFolder =
    fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content" / "sample";

// A copy of the sample content with a CommonViewsConfig.json of the test's own,
// and one registered view template, "SettingsView".
class CommonViewsContent : public ::testing::Test {
protected:
    // The steps build on each other: the copy comes first, then files are removed or overwritten
    // in it. PortalsConfig.json is written twice, first as an empty object and then with the
    // window portal; the second stream truncates the file, so the portal record is what remains.
    CommonViewsContent()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The running test's name is part of the folder name, so two tests of this fixture ask for
        // different folders.
        folder = Vorek::Testing::FreshTempFolder(std::string("vorek-views-") + test->name());
        fs::copy(sampleFolder, folder, fs::copy_options::recursive);
        // Only the common views name templates here.
        fs::remove(folder / "SequenceViews.json");
        fs::remove(folder / "RoomViews.json");
        fs::remove(folder / "PortalViews.json");
        // These files are emptied and not removed: each stays present as a JSON object without
        // fields.
        for (const char* asset : {"VorekSequencesConfig.json", "BodyPartsConfig.json", "GraffitiImages.json",
                                  "TutorialPointerViews.json", "PortalsConfig.json", "BlackholeThingsConfig.json",
                                  "FaceFlashesConfig.json", "DiaryConfig.json", "QuestionsConfig.json",
                                  "GalleryConfig.json"})
            std::ofstream(folder / asset, std::ios::trunc) << "{}";
        // The story's window portal, without its view.
        std::ofstream(folder / "PortalsConfig.json", std::ios::trunc)
            << R"({"configs": {"Room1_3/Window": {"BindToRoom": "Room1_3"}}})";
        // The fresh game's room, without images.
        std::ofstream(folder / "RoomsConfig.json", std::ios::trunc)
            << R"({"RoomConfigs": {"Room1_3": {"RoomLimit": {"x": -3, "y": -5, "width": 6, "height": 10}}},)"
            << R"( "RoomsOrder": {"Black": ["Room1_3"]}})";
        settingsView = &templates->Register("SettingsView", [](SceneObject& o) { o.AddPart<SettingsView>(); });
    }
    // Runs after a failed assertion too, so the copy does not stay behind.
    ~CommonViewsContent() override { fs::remove_all(folder); }

    // Loads the prepared content with the given text as its common views. Without templates the
    // loader gets a null registry, which makes even a registered name unknown to it.
    std::shared_ptr<CommonViewsConfig> Load(const std::string& json, bool withTemplates = true)
    {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the loader opens the file. Truncating lets one test call this repeatedly, as the
        // table of broken records does.
        std::ofstream(folder / "CommonViewsConfig.json", std::ios::trunc) << json;
        return ConfigsLoader(folder, withTemplates ? templates : nullptr).Load().configs->CommonViewsConfig;
    }

    // Turns an expected load failure into a value whose file, field and problem can be compared.
    // If the load succeeds, the test is marked failed and a placeholder error is returned, so the
    // caller can go on to its next case.
    ContentError Failure(const std::string& json, bool withTemplates = true)
    {
        try {
            Load(json, withTemplates);
        } catch (const ContentError& error) {
            return error;
        }
        ADD_FAILURE() << "loaded: " << json;
        return ContentError(folder, "loaded");
    }

    // Declared before the templates, so it is constructed before them and destroyed after them;
    // registering a template creates a scene object.
    Vorek::Testing::TestEngine engine;
    fs::path folder;
    std::shared_ptr<ViewTemplates> templates = std::make_shared<ViewTemplates>();
    // Address of the registered template, kept to compare identity; it owns nothing.
    IPoolObject* settingsView = nullptr;
};

} // namespace

// Reads the sample folder directly and not the fixture's reduced copy, so a change to the shipped
// sample shows up here.
TEST_F(CommonViewsContent, TheSampleHasTheStartMessageSyllableMoodValueCameraBackgroundSettingsAndRateUsViews)
{
    const auto config = Vorek::Testing::LoadContent(sampleFolder).configs->CommonViewsConfig;
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->views.has_value());
    // The count catches an added view, which the loop over the known paths would miss.
    EXPECT_EQ(config->views->size(), 9u);
    for (const char* path : {"StartMessageGDPR", "StartMessageRequestIgnoreBatteryPermission", "SyllableGame/Syllable",
                             "SyllableGame/SyllableFullText", "MoodValueTextIndicator", "CameraWebView",
                             "SettingsView", "GalleryView", "RateUsView"}) {
        const ViewData* view = config->GetView(path);
        ASSERT_NE(view, nullptr) << path;
        EXPECT_NE(view->View, nullptr) << path;
        // The syllable game's views are drawn on the UI canvas, in its container.
        const bool syllable = std::string_view(path).starts_with("SyllableGame/");
        // The gallery is drawn in its own container.
        const bool gallery = std::string_view(path) == "GalleryView";
        EXPECT_EQ(view->ParentId, syllable ? "SyllableGame" : gallery ? "Gallery" : "") << path;
    }
}

// Tells apart the two kinds of null: "Unset" is a record whose View is null, so GetView returns
// the record, while "Nothing" has no record and GetView itself returns null. A missing ParentId
// reads as an empty string.
TEST_F(CommonViewsContent, ARecordNamesItsTemplateAndContainer)
{
    const auto config = Load(R"({"views": {
        "SettingsView": {"View": "SettingsView", "ParentId": ""},
        "InPanel": {"View": "SettingsView", "ParentId": "panel"},
        "Bare": {"View": "SettingsView"},
        "Unset": {"View": null, "ParentId": "panel"}}})");
    ASSERT_TRUE(config->views.has_value());
    EXPECT_EQ(config->views->size(), 4u);

    const ViewData* settings = config->GetView("SettingsView");
    ASSERT_NE(settings, nullptr);
    // The same address means that the config refers to the registered template and not to a copy
    // of it.
    EXPECT_EQ(settings->View.get(), settingsView);
    EXPECT_EQ(settings->ParentId, "");
    EXPECT_EQ(config->GetView("InPanel")->ParentId, "panel");
    EXPECT_EQ(config->GetView("Bare")->ParentId, "");
    EXPECT_EQ(config->GetView("Unset")->View, nullptr);
    EXPECT_EQ(config->GetView("Nothing"), nullptr);
}

TEST_F(CommonViewsContent, AnEmptyMapIsAMapWithoutRecords)
{
    const auto config = Load(R"({"views": {}})");
    ASSERT_TRUE(config->views.has_value());
    EXPECT_TRUE(config->views->empty());
    EXPECT_EQ(config->GetView("SettingsView"), nullptr);
}

// The field is a dotted path from the top of the file, such as views.A.View, and stops at the
// level where the problem lies: a wrong type for the whole map gives just views. Null is accepted
// for View but refused for ParentId, and unknown field names are errors at both levels.
TEST_F(CommonViewsContent, BrokenRecordsAreNamedWithTheirField)
{
    struct Case {
        const char* json;
        const char* field;
        const char* problem;
        // The default lets a case leave this out; one case sets it to false to load a valid name
        // without a registry.
        bool withTemplates = true;
    };
    const Case cases[] = {
        {R"({"views": {"A": {"View": "Nope"}}})", "views.A.View", "no view template is named 'Nope'"},
        {R"({"views": {"A": {"View": "SettingsView"}}})", "views.A.View", "no view template is named 'SettingsView'",
         false},
        {R"({"views": []})", "views", "must be an object of view records, found array"},
        {R"({"views": {"A": "SettingsView"}})", "views.A", "must be a view record object, found string"},
        {R"({"views": {"A": {"View": 3}}})", "views.A.View", "must name a view template or be null, found number"},
        {R"({"views": {"A": {"View": "SettingsView", "ParentId": null}}})", "views.A.ParentId",
         "must be a string, found null"},
        {R"({"views": {"A": {"View": "SettingsView", "Parent": ""}}})", "views.A.Parent",
         "is not a field of this object"},
        {R"({"view": {}})", "view", "is not a field of this object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ContentError error = Failure(c.json, c.withTemplates);
        EXPECT_EQ(error.file(), folder / "CommonViewsConfig.json");
        EXPECT_EQ(error.field(), c.field);
        EXPECT_EQ(error.problem(), c.problem);
    }
}

// CheckViews returns the number of records with a null view and logs one error for each. With no
// views set it returns 0.
TEST(CommonViewsConfig, TheCheckNamesEveryRecordWithoutTemplate)
{
    Vorek::Testing::TestEngine engine;
    CommonViewsConfig config;
    EXPECT_EQ(config.CheckViews(), 0);
    auto& views = config.views.emplace();
    SceneObject object;
    views["Shown"] = ViewData{Vorek::Platform::Engine::SharedPart<IPoolObject>(object.AddPart<SettingsView>()), ""};
    // Zeta goes in before Alpha, yet Alpha is expected first in the log, so the report does not
    // follow the order of insertion.
    views["Zeta"] = ViewData{nullptr, ""};
    views["Alpha"] = ViewData{nullptr, "panel"};
    EXPECT_EQ(config.CheckViews(), 2);
    const auto& records = engine.log().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "Null view for: Alpha");
    EXPECT_EQ(records[1].text, "Null view for: Zeta");
    for (const auto& record : records) EXPECT_EQ(record.level, Vorek::Platform::Engine::LogLevel::Error);
}

// Register runs the recipe on a new scene object and returns the pool object part found there. The
// object stays inactive and is known to the engine, and Find hands out that same part.
TEST(ViewTemplates, ARecipeMakesAnInactiveTemplateOfItsOwnName)
{
    Vorek::Testing::TestEngine engine;
    ViewTemplates templates;
    IPoolObject& view = templates.Register("SettingsView", [](SceneObject& o) { o.AddPart<SettingsView>(); });
    auto* part = dynamic_cast<SettingsView*>(&view);
    ASSERT_NE(part, nullptr);
    const SceneObject& sample = part->sceneObject();
    EXPECT_EQ(sample.name(), "SettingsView");
    EXPECT_FALSE(sample.activeSelf());
    EXPECT_TRUE(sample.hasRecipe());
    EXPECT_TRUE(Objects().Contains(sample));
    EXPECT_EQ(templates.Find("SettingsView").get(), &view);
    EXPECT_EQ(templates.Find("Other"), nullptr);
}

// Covers a name already taken, an empty name, a recipe that adds no pool object, a recipe that
// throws, and a null view. The recipe's own exception reaches the caller unchanged, as
// runtime_error and not as invalid_argument.
TEST(ViewTemplates, BadRegistrationsFailAndLeaveNothing)
{
    Vorek::Testing::TestEngine engine;
    ViewTemplates templates;
    templates.Register("SettingsView", [](SceneObject& o) { o.AddPart<SettingsView>(); });
    // Taken after the valid registration, so its object is part of the baseline. An equal count at
    // the end shows that the refused calls left no half-made scene object.
    const int objects = Objects().count();
    EXPECT_THROW(templates.Register("SettingsView", [](SceneObject& o) { o.AddPart<SettingsView>(); }),
                 std::invalid_argument);
    EXPECT_THROW(templates.Register("", [](SceneObject& o) { o.AddPart<SettingsView>(); }), std::invalid_argument);
    EXPECT_THROW(templates.Register("Empty", [](SceneObject&) {}), std::invalid_argument);
    EXPECT_THROW(templates.Register("Broken", [](SceneObject&) { throw std::runtime_error("broken"); }),
                 std::runtime_error);
    EXPECT_THROW(templates.Register("Null", std::shared_ptr<IPoolObject>()), std::invalid_argument);
    EXPECT_EQ(Objects().count(), objects);
    EXPECT_EQ(templates.Find("Empty"), nullptr);
}
