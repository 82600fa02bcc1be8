/*
 * Checks how view templates for the zoom frame and the portal are read from JSON, and how a story
 * constant then refers to one of them. The reader takes a clip catalogue and fills a ViewTemplates
 * registry; the first test reads the sample content, the second feeds it broken descriptions and
 * expects a ContentError with an untouched registry. The fixture below loads the same sample
 * templates, writes a one-constant story into a temporary folder and runs the story loader over
 * it. The templates must be registered before that loader runs, since it looks the constant's
 * value up among them.
 */
#include "Services/UITextHud/ZoomFrameViewTemplates.h"
#include "support/SourcePaths.h"

#include "Configs/ContentError.h"
#include "Configs/Logic/StoryLoader.h"
#include "Configs/Views/VideoBehaviourConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Image.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Services/UITextHud/UIZoomFrame.h"
#include "Views/ViewCollider.h"
#include "support/FrameTestWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using Vorek::Configs::ContentError;
using Vorek::Configs::ViewTemplates;
using Vorek::Platform::Clips::ClipCatalogue;
using Vorek::Platform::Clips::LoopMode;
using Vorek::Services::UITextHud::PortalTransition;
using Vorek::Services::UITextHud::UIZoomFrame;
using Vorek::Services::UITextHud::ZoomFrameViewTemplates;

const std::filesystem::path SampleFolder = VorekTest::SampleContentDir();

// Frame counts are compared with the catalogue and not with literal numbers, so a sample clip may
// change its length without breaking this test. The clip names and loop modes are fixed.
TEST(ZoomFrameViewTemplates, TheSampleDescribesTheZoomFrameAndThePortalOverItsClips)
{
    Vorek::Testing::FrameTestWorld world;
    ViewTemplates templates;
    const ClipCatalogue clips = ClipCatalogue::Load(SampleFolder);
    ZoomFrameViewTemplates::Load(SampleFolder, clips, templates);

    auto* frame = dynamic_cast<UIZoomFrame*>(templates.Find("UIZoomFrame").get());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->image, nullptr);
    ASSERT_NE(frame->renderer, nullptr);
    EXPECT_EQ(&frame->image->sceneObject(), &frame->sceneObject()) << "the image is the frame's own touch target";
    ASSERT_NE(frame->centrFrame, nullptr);
    ASSERT_NE(frame->swfClipController, nullptr);
    EXPECT_EQ(frame->centrFrame->clip->clipName, "ZoomFrameIdle");
    EXPECT_EQ(frame->centrFrame->clip->frameCount, clips.Find("ZoomFrameIdle")->frameCount);
    EXPECT_EQ(frame->centrFrame->loopMode, LoopMode::Loop);
    EXPECT_EQ(frame->swfClipController->clip->clipName, "ZoomFrameZoom");
    EXPECT_EQ(frame->swfClipController->loopMode, LoopMode::Once);
    // The zoom clip starts hidden while the idle clip is the looping one, so a fresh frame shows
    // only its idle animation.
    EXPECT_FALSE(frame->swfClipController->sceneObject().activeSelf());

    auto* portal = dynamic_cast<PortalTransition*>(templates.Find("PortalTransition").get());
    ASSERT_NE(portal, nullptr);
    EXPECT_FLOAT_EQ(portal->fadeOutTime, 1.0f);
    ASSERT_NE(portal->clipController, nullptr);
    EXPECT_EQ(portal->clipController->clip->clipName, "PortalTransition");
    EXPECT_EQ(portal->clipController->clip->frameCount, clips.Find("PortalTransition")->frameCount);
    ASSERT_NE(portal->background, nullptr);
    ASSERT_NE(portal->portalTransform, nullptr);
    ASSERT_NE(portal->blocker, nullptr);
    EXPECT_FALSE(portal->blocker->activeSelf());
    auto* forward = portal->blocker->GetPart<Vorek::Views::ViewCollider>();
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->GetInstanceId(), portal->GetInstanceId()) << "touches on the blocker are touches on the portal";
}

TEST(ZoomFrameViewTemplates, ABrokenFileNamesItsFieldAndRegistersNothing)
{
    Vorek::Testing::FrameTestWorld world;
    // Idle is the only clip here, which is why the row naming 'Zoom' fails on the lookup and not
    // on the shape of its JSON.
    const ClipCatalogue clips =
        ClipCatalogue::Read(Json::parse(R"({"Clips": {"Idle": {"FrameCount": 4, "FrameRate": 12}}})"), "Clips.json");
    struct Case {
        const char* asset;
        const char* field;
        const char* problem;
    };
    // The last row puts a valid template before a broken one. The ordered JSON type keeps that
    // order, so the empty registry at the end shows that one fault holds back the good entry as
    // well.
    const Case cases[] = {
        {R"({"Templates": {"F": {"View": "Frame"}}})", "Templates.F.View", "'Frame' is not UIZoomFrame or PortalTransition"},
        {R"({"Templates": {"F": {"View": "UIZoomFrame", "IdleClip": "Idle"}}})", "Templates.F.ZoomClip", "is missing"},
        {R"({"Templates": {"F": {"View": "UIZoomFrame", "IdleClip": "Idle", "ZoomClip": "Zoom"}}})",
         "Templates.F.ZoomClip", "names the clip 'Zoom', which Clips.json does not have"},
        {R"({"Templates": {"P": {"View": "PortalTransition", "Clip": "Idle", "FadeOutTime": -1}}})",
         "Templates.P.FadeOutTime", "must not be below 0"},
        {R"({"Templates": {"P": {"View": "PortalTransition", "Clip": "Idle", "Loop": true}}})", "Templates.P.Loop",
         "is not a field of this object"},
        {R"({"Templates": {"Ok": {"View": "PortalTransition", "Clip": "Idle"}, "P": {"View": "PortalTransition"}}})",
         "Templates.P.Clip", "is missing"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.asset);
        ViewTemplates templates;
        try {
            ZoomFrameViewTemplates::Register(Json::parse(row.asset), "ZoomFrameViews.json", clips, templates);
            // Reached only if Register returns normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "read without a fault";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "ZoomFrameViews.json");
            EXPECT_EQ(error.field(), row.field);
            EXPECT_EQ(error.problem(), row.problem);
        }
        EXPECT_TRUE(templates.empty());
    }
}

// The story names a video view template as a constant the play-video action plays.
class ZoomFrameVideoConstants : public ::testing::Test {
protected:
    ZoomFrameVideoConstants()
    {
        // The members, the registry and the temporary folder among them, are already built when
        // this body runs, so each test starts with the sample templates registered.
        ZoomFrameViewTemplates::Load(SampleFolder, ClipCatalogue::Load(SampleFolder), templates);
    }
    ~ZoomFrameVideoConstants() override
    {
        // The overload with an error code does not throw for a file system error, which matters in
        // a destructor: a folder that cannot be removed must not end the test run.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Gives a null pointer when the story is refused, and the reasons are then in the report. The
    // value is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
    std::shared_ptr<Vorek::Configs::ReactionsLogicConfig> Load(const std::string& value, Vorek::Configs::StoryReport& report)
    {
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the loader opens it.
        std::ofstream(folder / "ReactionsLogicConfig.json")
            << R"({"Constants": {"PortalVideo": {"type": "VideoBehaviourConfig", "value": ")" << value << R"("}}})";
        return Vorek::Configs::StoryLoader(Vorek::Configs::StoryNodeTypes(), &Vorek::Configs::StoryConfigTypes(),
                                           &templates)
            .Load(folder, report);
    }

    Vorek::Testing::FrameTestWorld world;
    ViewTemplates templates;
    std::filesystem::path folder = Vorek::Testing::FreshTempFolder("vorek-video-constants");
};

TEST_F(ZoomFrameVideoConstants, AVideoConstantCarriesThePortalTemplate)
{
    Vorek::Configs::StoryReport report;
    const auto story = Load("PortalTransition", report);
    ASSERT_TRUE(story) << report.Text();
    const auto asset = std::dynamic_pointer_cast<const Vorek::Configs::Views::VideoBehaviourConfig>(
        story->FindAsset("PortalVideo"));
    ASSERT_NE(asset, nullptr);
    // The constant holds the registered template itself and not a copy. The cast brings both sides
    // to VideoBehaviour, so the same kind of pointer is compared.
    EXPECT_EQ(asset->Behaviour.get(), dynamic_cast<::VideoBehaviour*>(templates.Find("PortalTransition").get()));
    EXPECT_EQ(asset->Behaviour->GetParentContainer(world.contexts), nullptr) << "the portal goes under the views root";
}

TEST_F(ZoomFrameVideoConstants, AVideoConstantMustNameARegisteredVideoView)
{
    // The first name is registered but is the wrong kind of view; the second is not registered at
    // all. Each has its own message, so a story writer can tell a wrong choice from a misspelling.
    const std::pair<const char*, const char*> cases[] = {
        {"UIZoomFrame", "names the view template 'UIZoomFrame', which is not a video view"},
        {"Nothing", "names the view template 'Nothing', which is not registered"},
    };
    for (const auto& [value, problem] : cases) {
        SCOPED_TRACE(value);
        Vorek::Configs::StoryReport report;
        EXPECT_FALSE(Load(value, report));
        // The report is searched for a part of its text, so other wording around the problem and
        // the field path does not matter.
        EXPECT_NE(report.Text().find(problem), std::string::npos) << report.Text();
        EXPECT_NE(report.Text().find("Constants.PortalVideo.value"), std::string::npos) << report.Text();
    }
}

} // namespace
