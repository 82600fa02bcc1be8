/*
 * Checks how tutorial pointer views are read from JSON that names view templates, and how those
 * templates are themselves registered from JSON with a clip catalogue. The fixture registers the
 * rig's templates first, because the views file can only name templates that already exist. Broken
 * input must raise a ContentError that carries the file, the path of the field and the problem.
 * The last test needs no fixture and loads the sample content from disk.
 */
#include "Configs/UI/TutorialPointerViews.h"

#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Services/Pool/PoolTestSupport.h"
#include "Services/TestEngine.h"
#include "Services/UITutorialPointers/ClipHandWidget.h"
#include "Services/UITutorialPointers/PointerViewTemplates.h"
#include "Services/UITutorialPointers/TutorialPointerClip.h"
#include "Services/UITutorialPointers/PointerWidgetsRig.h"
#include "Views/SessionEndedMarkerView.h"
#include "support/ContentLoading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vorek::Configs {
namespace {

using Json = nlohmann::ordered_json;
using Testing::PointerWidgetsRig;

// Three parent_path calls climb from this source file through tests/Configs and tests to the
// folder above them, where content/sample lies. Moving this file to another depth changes the
// number of calls needed.
const std::filesystem::path sampleFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "sample";

class TutorialPointerViewsConfig : public ::testing::Test {
protected:
    TutorialPointerViewsConfig()
    {
        const auto clips = Platform::Clips::ClipCatalogue::Read(PointerWidgetsRig::Clips(), "Clips.json");
        Services::UITutorialPointers::PointerViewTemplates::Register(PointerWidgetsRig::Templates(),
                                                                     "PointerViews.json", clips, templates);
        // A registered template whose object carries no pointer view. It lets a test tell a name
        // that is unknown from a name that leads to the wrong class.
        templates.Register("NotAWidget",
                           [](Platform::Engine::SceneObject& object) { object.AddPart<PoolTesting::Counted>(); });
    }

    // Reads a text that must be refused and returns the error. If the read succeeds, the test is
    // marked failed and a dummy error comes back, so the caller can go on comparing. Other
    // exceptions, such as a JSON syntax error in the text, are not caught here.
    ContentError Failure(const std::string& text)
    {
        try {
            TutorialPointerViews::Read(Json::parse(text), "TutorialPointerViews.json", &templates);
        } catch (const ContentError& error) {
            return error;
        }
        ADD_FAILURE() << "read: " << text;
        return ContentError("none", "none");
    }

    Testing::TestEngine engine;
    ViewTemplates templates;
};

TEST_F(TutorialPointerViewsConfig, ReadsTheTemplatesByKindInTheFilesOrder)
{
    const auto views = TutorialPointerViews::Read(PointerWidgetsRig::Views(), "TutorialPointerViews.json", &templates);
    ASSERT_EQ(views->Views.size(), 7u);
    EXPECT_EQ(views->Views.begin()->first, ::PointerType::TapGesture);
    const auto tap = views->FindView(::PointerType::TapGesture);
    // FindView returns the base class, so the cast checks that the tap entry is backed by the tap
    // widget and not merely by some pointer view.
    EXPECT_NE(dynamic_cast<Services::UITutorialPointers::TapHandWidget*>(tap.get()), nullptr);
    // A pointer type the file does not list gives null, not an exception.
    EXPECT_EQ(views->FindView(::PointerType::ShakeGesture), nullptr);
    ASSERT_NE(views->SessionEndedMarkerView, nullptr);
    ASSERT_EQ(views->TutorialClips.size(), 1u);
    EXPECT_NE(views->TutorialClips.at(::TutorialGraffitiPointerType::Tap), nullptr);

    // Each field may be left out: an empty object reads without error and leaves the views empty
    // and the marker null.
    const auto empty = TutorialPointerViews::Read(Json::object(), "TutorialPointerViews.json", &templates);
    EXPECT_TRUE(empty->Views.empty());
    EXPECT_EQ(empty->SessionEndedMarkerView, nullptr);
}

TEST_F(TutorialPointerViewsConfig, ABrokenFileNamesItsField)
{
    struct Case {
        std::string text, field, problem;
    };
    // Each row breaks one rule. The field is the path from the root, so a bad key under Views is
    // reported as Views.Wave. Tap and Marker are registered names, refused here because the field
    // wants another class, which is a different problem from the unregistered Missing.
    const Case cases[] = {
        {R"({"Views": {"Wave": "Tap"}})", "Views.Wave", "must be one of"},
        {R"({"Views": {"TapGesture": "Missing"}})", "Views.TapGesture", "which is not registered"},
        {R"({"Views": {"TapGesture": "NotAWidget"}})", "Views.TapGesture", "which is not a TutorialPointerView"},
        {R"({"Views": {"TapGesture": 3}})", "Views.TapGesture", "must be the name of a view template"},
        {R"({"SessionEndedMarkerView": "Tap"})", "SessionEndedMarkerView", "which is not a SessionEndedMarkerView"},
        {R"({"TutorialClips": {"Swipe": "PointerClip"}})", "TutorialClips.Swipe", "must be one of"},
        {R"({"TutorialClips": {"Tap": "Marker"}})", "TutorialClips.Tap", "which is not a TutorialPointerClip"},
        {R"({"Pointers": {}})", "Pointers", "is not a field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ContentError error = Failure(c.text);
        EXPECT_EQ(error.file(), "TutorialPointerViews.json");
        EXPECT_EQ(error.field(), c.field);
        // Only a fragment of the problem is compared, so the rest of its wording may change
        // freely.
        EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.problem();
    }
}

TEST_F(TutorialPointerViewsConfig, ABrokenTemplateNamesItsFieldAndRegistersNothing)
{
    struct Case {
        std::string text, field;
    };
    // A required field that is absent is reported under its own name: PullScreenHand with Up but
    // no Down fails at Templates.A.Down. An unknown key is refused too, so Speed fails although
    // View and Clip are right.
    const Case cases[] = {
        {R"({"Templates": {"A": {"View": "WaveHand", "Clip": "Tap"}}})", "Templates.A.View"},
        {R"({"Templates": {"A": {"View": "TapHand"}}})", "Templates.A.Clip"},
        {R"({"Templates": {"A": {"View": "TapHand", "Clip": "Nowhere"}}})", "Templates.A.Clip"},
        {R"({"Templates": {"A": {"View": "RubHand", "Speeds": {"Quick": "Rub"}}}})", "Templates.A.Speeds.Quick"},
        {R"({"Templates": {"A": {"View": "SwipeHand", "Directions": {"Back": {}}}}})", "Templates.A.Directions.Back"},
        {R"({"Templates": {"A": {"View": "SwipeHand", "Directions": {}, "DelayTimeSlow": -1}}})",
         "Templates.A.DelayTimeSlow"},
        {R"({"Templates": {"A": {"View": "ZoomHand", "Type": "Wave"}}})", "Templates.A.Type"},
        {R"({"Templates": {"A": {"View": "PullScreenHand", "Up": "PullUp"}}})", "Templates.A.Down"},
        {R"({"Templates": {"A": {"View": "TapHand", "Clip": "Tap", "Speed": 1}}})", "Templates.A.Speed"},
    };
    // Read outside the try block, so a broken clip catalogue cannot pass for the refusal of a
    // template.
    const auto clips = Platform::Clips::ClipCatalogue::Read(PointerWidgetsRig::Clips(), "Clips.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets its own empty registry. The fixture's one already holds templates, so the
        // check for emptiness below would fail on it.
        ViewTemplates fresh;
        try {
            Services::UITutorialPointers::PointerViewTemplates::Register(Json::parse(c.text), "PointerViews.json",
                                                                         clips, fresh);
            ADD_FAILURE() << "registered";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "PointerViews.json");
            EXPECT_EQ(error.field(), c.field) << error.problem();
        }
        EXPECT_TRUE(fresh.empty());
    }
}

TEST(TutorialPointerViewsSample, TheSampleNamesATemplateForEveryHandHintTheMarkerAndTheTapClip)
{
    const LoadedContent content = Testing::LoadContent(sampleFolder);
    // A reference into the loaded content, which must therefore stay alive to the end of the test.
    const TutorialPointerViews& views = *content.configs->TutorialPointerViews;
    for (const ::PointerType type :
         {::PointerType::RubGesture, ::PointerType::SwipeGesture, ::PointerType::TapGesture, ::PointerType::ZoomGesture,
          ::PointerType::MultitapGesture, ::PointerType::ZoomIn, ::PointerType::PullGesture}) {
        const auto view = views.FindView(type);
        ASSERT_NE(view, nullptr) << static_cast<int>(type);
        // The template's own type must agree with the key it is filed under, so the sample cannot
        // file, say, a rub hand under SwipeGesture.
        EXPECT_EQ(view->Type(), type);
    }
    EXPECT_NE(views.SessionEndedMarkerView, nullptr);
    // at throws when the key is absent, so a missing clip fails the test as surely as a null one.
    EXPECT_NE(views.TutorialClips.at(::TutorialGraffitiPointerType::Tap), nullptr);
}

} // namespace
} // namespace Vorek::Configs
