/*
 * Checks the readers of the questions, gallery and diary configs on short JSON texts. The fixture
 * registers the panel view templates that these texts name, and the test world supplies the log
 * and the random source. Good texts are followed through to what the configs hand out: a view, a
 * random name, a page order, a copied note. Broken ones must be refused with the exact path of the
 * field at fault.
 */
#include "Configs/ContentError.h"
#include "Configs/UI/DiaryConfig.h"
#include "Configs/UI/GalleryConfig.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Views/GraffitiEffects/EffectsTestSupport.h"
#include "Views/PanelViewTemplates.h"
#include "Views/Questions/QuestionView.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Configs {
namespace {

using Json = nlohmann::ordered_json;

class PanelConfigsTest : public ::testing::Test {
protected:
    PanelConfigsTest() { Views::PanelViewTemplates::Register(templates); }

    // The field a broken asset is refused at; "" when it is read.
    template <class Read>
    std::string RefusedField(const char* text, Read read)
    {
        // Only ContentError is turned into a result; another exception leaves the helper and fails
        // the test.
        try {
            read(Json::parse(text));
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), file);
            // An error without a field becomes "(asset)", because an empty string already means
            // that the text was read.
            return error.field().empty() ? "(asset)" : error.field();
        }
        return "";
    }

    Testing::FrameTestWorld world;
    ViewTemplates templates;
    // The name handed to the readers and expected back in their errors; the JSON itself comes from
    // the tests.
    const std::filesystem::path file = "content/Panels.json";
};

TEST_F(PanelConfigsTest, QuestionsNameTheirViewsAndABrokenEntryIsRefusedAtItsField)
{
    const auto config = QuestionsConfig::Read(
        Json::parse(R"({"questionsPath": "Q", "questionViews": {"Forest": "QuestionView", "Sea": "QuestionView"},
                        "parentPlaceId": "Questions"})"),
        file, &templates);
    EXPECT_EQ(config->ParentPlaceId(), "Questions");
    EXPECT_NE(config->GetView("Sea"), nullptr);
    // An unknown name gives null and also logs an error with that name, which the next line looks
    // for.
    EXPECT_EQ(config->GetView("Moon"), nullptr);
    EXPECT_TRUE(world.log().Contains("Cant find question with name: Moon", Platform::Engine::LogLevel::Error));

    Testing::RuleRandom random;
    Testing::RandomScope scope(world.engine().random(), random);
    // The upper bound is excluded. With two views, max - 1 is index 1 and gives Sea, while the
    // rule below returns the lower bound, index 0, and gives Forest.
    random.ints = [](int, int max) { return max - 1; };
    EXPECT_EQ(config->GetRandomViewName(), "Sea");
    random.ints = [](int min, int) { return min; };
    EXPECT_EQ(config->GetRandomViewName(), "Forest");
    EXPECT_EQ(QuestionsConfig().GetRandomViewName(), "");
    // The two draws are those for Sea and Forest. The config without views returned an empty name
    // before reaching the random source.
    EXPECT_EQ(random.intDraws, 2) << "no draw without views";

    struct Case {
        const char* text;
        const char* field;
    };
    // DiaryView is registered but is no question view, so it is refused at the same field as the
    // unknown Nothing. A misspelt top-level key such as questionView is an error and is not
    // skipped.
    for (const Case& c : {Case{R"({"questionViews": {"Forest": "Nothing"}})", "questionViews.Forest"},
                          Case{R"({"questionViews": {"Forest": "DiaryView"}})", "questionViews.Forest"},
                          Case{R"({"questionViews": ["QuestionView"]})", "questionViews"},
                          Case{R"({"parentPlaceId": 3})", "parentPlaceId"},
                          Case{R"({"questionView": {}})", "questionView"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RefusedField(c.text, [&](const Json& json) { QuestionsConfig::Read(json, file, &templates); }),
                  c.field);
    }
}

TEST_F(PanelConfigsTest, TheGalleryListsItsSetsInPageOrderAndRefusesABrokenPicture)
{
    // Ostrane stands before Base in the text, yet Base comes first in page order, so the order of
    // sets does not follow the file. Within a set the pictures keep their order, b1 before b2. The
    // empty OldRooms list is accepted and adds nothing.
    const auto config = GalleryConfig::Read(Json::parse(R"({"GalleryObject": "GalleryObject", "pathesByDirectory": {
        "GalleryArt/Ostrane": [{"Path": "o", "Size": [1, 2]}],
        "GalleryArt/Base": [{"Path": "b1", "Size": [3, 4]}, {"Path": "b2", "Size": [5, 6]}],
        "Frames/OldRooms": []}})"),
                                            file, &templates);
    ASSERT_NE(config->GalleryObject, nullptr);
    std::vector<std::string> paths;
    for (const auto& item : config->ItemsInPageOrder()) paths.push_back(item->Path);
    EXPECT_EQ(paths, (std::vector<std::string>{"b1", "b2", "o"}));
    EXPECT_FLOAT_EQ(config->ItemsInPageOrder()[1]->Size.y, 6.0f);

    struct Case {
        const char* text;
        const char* field;
    };
    // Entries are counted from 0 in the field path. An unknown directory is refused even with an
    // empty list, an empty Path is refused like a missing one, and a Size needs two numbers, of
    // which a zero height is not accepted.
    for (const Case& c : {
             Case{R"({"pathesByDirectory": {"GalleryArt/Moon": []}})", "pathesByDirectory.GalleryArt/Moon"},
             Case{R"({"pathesByDirectory": {"Frames/Base": [{"Size": [1, 1]}]}})", "pathesByDirectory.Frames/Base[0].Path"},
             Case{R"({"pathesByDirectory": {"Frames/Base": [{"Path": "", "Size": [1, 1]}]}})",
                  "pathesByDirectory.Frames/Base[0].Path"},
             Case{R"({"pathesByDirectory": {"Frames/Base": [{"Path": "a", "Size": [1, 0]}]}})",
                  "pathesByDirectory.Frames/Base[0].Size"},
             Case{R"({"pathesByDirectory": {"Frames/Base": [{"Path": "a", "Size": [1]}]}})",
                  "pathesByDirectory.Frames/Base[0].Size"},
             Case{R"({"pathesByDirectory": {"Frames/Base": [{"Path": "a", "Size": [1, 1], "Name": "x"}]}})",
                  "pathesByDirectory.Frames/Base[0].Name"},
             Case{R"({"GalleryObject": "QuestionView"})", "GalleryObject"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RefusedField(c.text, [&](const Json& json) { GalleryConfig::Read(json, file, &templates); }),
                  c.field);
    }
}

TEST_F(PanelConfigsTest, TheDiaryNamesItsViewsAndGivesDeepCopiesOfItsNotes)
{
    const auto config = DiaryConfig::Read(nlohmann::json::parse(R"({"diaryView": "DiaryView",
        "diaryViewNoteBodyView": "DiaryNoteBody",
        "DefaultDiaryNotificationsConfig": {"TitleKey": "t", "BodyKey": "b"},
        "Notes": {"n": {"TitleKey": "nt", "BodyKey": "nb", "Nickname": "Vorek"}}})"),
                                          file, &templates);
    EXPECT_NE(config->diaryView, nullptr);
    EXPECT_NE(config->diaryViewNoteBodyView, nullptr);
    auto copy = config->GetNote("n");
    ASSERT_NE(copy, nullptr);
    // The note's notification settings start from the default and are overridden by the note: it
    // gives only a Nickname that shows here, so TitleKey stays the default's "t", not the note's
    // own "nt".
    EXPECT_EQ(copy->NotificationsConfig.TitleKey, "t");
    EXPECT_EQ(copy->NotificationsConfig.Nickname, "Vorek");
    // Both levels of the copy are changed, then the note and the default are read again. They must
    // keep "nt" and "b", so a caller may edit its copy freely.
    copy->TitleKey = "changed";
    copy->NotificationsConfig.BodyKey = "changed";
    EXPECT_EQ(config->GetNote("n")->TitleKey, "nt");
    EXPECT_EQ(config->DefaultDiaryNotificationsConfig.BodyKey, "b");
    // Filling in the Nickname for the copy must not write it back into the default that other
    // notes start from.
    EXPECT_EQ(config->DefaultDiaryNotificationsConfig.Nickname, "");

    try {
        DiaryConfig::Read(nlohmann::json::parse(R"({"diaryView": "GalleryView"})"), file, &templates);
        // Without this line a successful read would skip the catch block and the test would pass
        // unnoticed.
        ADD_FAILURE() << "a view of another class was read";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.field(), "diaryView");
    }
}

} // namespace
} // namespace Vorek::Configs
