/*
 * Feeds small JSON texts to GraffitiImages::Read and checks what comes out: the images in file
 * order, or a ContentError that names the file and the field at fault. The fixture registers two
 * view templates, one that an image can use and one that it cannot, and both tests go through its
 * Read helper.
 */
#include "Configs/Rooms/Graffiti/GraffitiImages.h"

#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Services/Pool/PoolObjBase.h"
#include "Services/TestEngine.h"
#include "Views/RoomGraffitiImageView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Vorek::Configs::ContentError;
using Vorek::Configs::ViewTemplates;
using Vorek::Configs::Rooms::Graffiti::GraffitiImages;
using Vorek::Platform::Engine::SceneObject;

namespace {

// A pool object of another class than RoomGraffitiImageView: its template can be found by name,
// yet an image must refuse it.
class PlainView final : public PoolObjBase {};

class GraffitiImagesFile : public ::testing::Test {
protected:
    GraffitiImagesFile()
    {
        templates.Register("Heart", [](SceneObject& o) { o.AddPart<Vorek::Views::RoomGraffitiImageView>(); });
        templates.Register("Plain", [](SceneObject& o) { o.AddPart<PlainView>(); });
    }
    std::shared_ptr<GraffitiImages> Read(const std::string& text)
    {
        return GraffitiImages::Read(nlohmann::ordered_json::parse(text), file, &templates);
    }

    // Declared before the templates, so the engine is built first and destroyed after them.
    Vorek::Testing::TestEngine engine;
    ViewTemplates templates;
    const std::filesystem::path file = "content/GraffitiImages.json";
};

} // namespace

TEST_F(GraffitiImagesFile, ReadsTheImagesByIdInFileOrder)
{
    const auto images = Read(R"({"GraffitiImageEditorPath": "Images/Graffiti", "Images": {
        "star": {"Info": {"Width": 1.5, "Height": 1}, "View": "Heart"},
        "heart": {"Info": {"Width": 2, "Height": 0.5}, "View": "Heart"}}})");
    EXPECT_EQ(images->GraffitiImageEditorPath, "Images/Graffiti");
    std::vector<std::string> ids;
    // The texts give no Id, so "star=star" shows that the reader takes it from the key. Star
    // stands before heart, which a map sorted by key would turn round.
    for (const auto& [id, image] : images->Images) ids.push_back(id + "=" + image.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"star=star", "heart=heart"}));
    const auto& heart = images->Images.at("heart");
    EXPECT_EQ(heart.Info.Width, 2.0f);
    EXPECT_EQ(heart.Info.Height, 0.5f);
    EXPECT_EQ(heart.View, templates.Find("Heart"));
    images->Configure();
    EXPECT_EQ(images->Images.size(), 2u);

    // Neither top-level field is required: an empty object gives no images and an empty path.
    const auto empty = Read("{}");
    EXPECT_TRUE(empty->Images.empty());
    EXPECT_EQ(empty->GraffitiImageEditorPath, "");
}

TEST_F(GraffitiImagesFile, RefusesBrokenImagesNamingTheField)
{
    // Each text has one mistake and the path where it must be reported. An Id is refused even when
    // it repeats the key, and the registered template Plain fails at View just as a left-out View
    // does.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"Image": {}})", "Image"},
        {R"({"GraffitiImageEditorPath": 1})", "GraffitiImageEditorPath"},
        {R"({"Images": []})", "Images"},
        {R"({"Images": {"a": {"View": "Heart"}}})", "Images.a.Info"},
        {R"({"Images": {"a": {"Info": {"Width": 1}, "View": "Heart"}}})", "Images.a.Info.Height"},
        {R"({"Images": {"a": {"Info": {"Width": "1", "Height": 1}, "View": "Heart"}}})", "Images.a.Info.Width"},
        {R"({"Images": {"a": {"Info": {"Width": 1, "Height": 1}}}})", "Images.a.View"},
        {R"({"Images": {"a": {"Info": {"Width": 1, "Height": 1}, "View": "Plain"}}})", "Images.a.View"},
        {R"({"Images": {"a": {"Info": {"Width": 1, "Height": 1}, "View": "Heart", "Id": "a"}}})", "Images.a.Id"},
    };
    for (const auto& [text, field] : cases) {
        try {
            Read(text);
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), file) << text;
            EXPECT_EQ(error.field(), field) << text << ": " << error.what();
        }
    }
}
