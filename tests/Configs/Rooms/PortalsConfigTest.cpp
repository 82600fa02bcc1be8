/*
 * Checks portal content from JSON to use. The fixture sets up the two things a portals file refers
 * to, view templates and rooms, and Read passes both in so that names can be checked; Failure
 * turns the expected ContentError into a field and a problem. Other tests call the lookups on a
 * config directly, load the sample content from a folder and break it there, and follow a zoom
 * area through a transform.
 */
#include "Configs/Rooms/PortalsConfig.h"

#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/TestEngine.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Views/PortalView.h"
#include "support/ContentLoading.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vorek::Configs {
namespace {

using Json = nlohmann::ordered_json;
using Platform::Engine::Rect;

class PortalsConfigFile : public ::testing::Test {
protected:
    PortalsConfigFile()
    {
        templates.Register("Portal/Door", [](Platform::Engine::SceneObject& root) { root.AddPart<Views::PortalView>(); });
        templates.Register("Tunnel", [](Platform::Engine::SceneObject& root) {
            root.AddPart<Services::UITextHud::PortalTransition>();
        });
        // The one room that portals can bind to here. An empty record will do, as a portal refers
        // to the room by its key.
        rooms.RoomConfigs["Room1_2"] = RoomConfig{};
    }

    std::shared_ptr<PortalsConfig> Read(const std::string& text) const
    {
        return PortalsConfig::Read(Json::parse(text), "PortalsConfig.json", &templates, &rooms);
    }

    // The field path and problem of the failure the text must give.
    std::pair<std::string, std::string> Failure(const std::string& text) const
    {
        // A text that reads without an error is recorded as a failure and gives two empty strings,
        // so the comparisons in the caller fail too and its loop can go on.
        try {
            Read(text);
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "PortalsConfig.json");
            return {error.field(), error.problem()};
        }
        ADD_FAILURE() << "read: " << text;
        return {};
    }

    Testing::TestEngine engine;
    ViewTemplates templates;
    RoomsConfig rooms;
};

TEST_F(PortalsConfigFile, ReadsViewsTunnelAndPortalsInTheFilesOrder)
{
    // b stands before a, so a map sorted by key would fail the order check. The second record is
    // empty, which shows that none of its fields is required.
    const auto config = Read(R"({"Views": {"Door": "Portal/Door"}, "portalTransitionAnimation": "Tunnel",
        "configs": {"b": {"Id": "b", "ViewName": "Door", "BindToRoom": "Room1_2",
                          "TransformData": {"Position": [1, 2, 3], "Rotation": [0, 0, 90], "Scale": [2, 2, 1]},
                          "ZoomRect": {"x": -0.5, "y": -1, "width": 1, "height": 2}},
                    "a": {}}})");
    ASSERT_TRUE(config->Views);
    EXPECT_EQ(config->Views->at("Door").get(), templates.Find("Portal/Door").get());
    EXPECT_EQ(config->PortalTransitionAnimation().get(), templates.Find("Tunnel").get());
    ASSERT_TRUE(config->configs);
    std::vector<std::string> ids;
    for (const auto& [id, portal] : *config->configs) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a"}));

    const PortalConfig b = config->GetConfig("b");
    EXPECT_EQ(b.ViewName, "Door");
    ASSERT_TRUE(b.TransformData);
    EXPECT_EQ(b.TransformData->Position.y, 2.0f);
    EXPECT_EQ(b.TransformData->Rotation.z, 90.0f);
    EXPECT_EQ(b.TransformData->Scale.x, 2.0f);
    EXPECT_EQ(b.ZoomRect.height, 2.0f);
    ASSERT_TRUE(b.BindToRoom);
    EXPECT_EQ(b.BindToRoom->Value(), "Room1_2");
    EXPECT_FALSE(config->GetConfig("a").TransformData) << "a record without placement has none";
}

TEST_F(PortalsConfigFile, RefusesWhatNoPortalCanUseNamingTheField)
{
    // Problems are compared in full, so a change of wording in the reader has to be repeated here.
    // A view name fails with the same words whether Views lacks that entry or is left out
    // altogether. A zero height and a negative width are refused alike, at ZoomRect and not at the
    // side. Tunnel and Portal/Door are registered templates, each given where the other belongs.
    const struct {
        std::string text;
        std::string field;
        std::string problem;
    } cases[] = {
        {R"({"configs": {"a": {"Id": "b"}}})", "configs.a.Id", "must be the portal's key 'a', found \"b\""},
        {R"({"Views": {"Door": "Portal/Door"}, "configs": {"a": {"ViewName": "Window"}}})", "configs.a.ViewName",
         "names the view 'Window', which is not in Views"},
        {R"({"configs": {"a": {"ViewName": "Door"}}})", "configs.a.ViewName",
         "names the view 'Door', which is not in Views"},
        {R"({"configs": {"a": {"BindToRoom": "Room9"}}})", "configs.a.BindToRoom",
         "names the room 'Room9', which the rooms configuration does not have"},
        {R"({"configs": {"a": {"ZoomRect": {"x": 0, "y": 0, "width": 1, "height": 0}}}})", "configs.a.ZoomRect",
         "must have a positive width and height"},
        {R"({"configs": {"a": {"ZoomRect": {"x": 0, "y": 0, "width": -1, "height": 2}}}})", "configs.a.ZoomRect",
         "must have a positive width and height"},
        {R"({"Views": {"Door": "Tunnel"}})", "Views.Door", "names the view template 'Tunnel', which is not a PortalView"},
        {R"({"portalTransitionAnimation": "Portal/Door"})", "portalTransitionAnimation",
         "names the view template 'Portal/Door', which is not a PortalTransition"},
        {R"({"configs": {"a": {"Zoom": {}}}})", "configs.a.Zoom", "is not a field of this object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [field, problem] = Failure(c.text);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(problem, c.problem);
    }
}

TEST_F(PortalsConfigFile, AnUnknownIdGetsAFreshConfigurationAndSetConfigAddsOrReplaces)
{
    PortalsConfig config;
    // An unknown id is no error: the caller gets a record that carries the id and is otherwise
    // blank. Its zoom area of 0 by 0 would be refused if a file spelled it out.
    const PortalConfig missing = config.GetConfig("ghost");
    EXPECT_EQ(missing.Id, "ghost");
    EXPECT_TRUE(missing.ViewName.empty());
    EXPECT_FALSE(missing.TransformData);
    EXPECT_FALSE(missing.BindToRoom);
    EXPECT_EQ(missing.ZoomRect.width, 0.0f);
    EXPECT_EQ(missing.ZoomRect.height, 0.0f);

    PortalConfig door("door");
    door.ViewName = "Door";
    config.SetConfig(door);
    door.ViewName = "Window";
    // Same id, so this replaces the first record: one entry remains, with the later view name.
    config.SetConfig(door);
    ASSERT_TRUE(config.configs);
    EXPECT_EQ(config.configs->size(), 1u);
    EXPECT_EQ(config.GetConfig("door").ViewName, "Window");
}

TEST_F(PortalsConfigFile, GetViewLogsTheNameAndGivesNoneForAnUnknownOne)
{
    const auto config = Read(R"({"Views": {"Door": "Portal/Door"}})");
    EXPECT_NE(config->GetView("Door"), nullptr);
    EXPECT_EQ(config->GetView("Window"), nullptr);
    EXPECT_EQ(PortalsConfig().GetView("Door"), nullptr) << "no map at all";
    std::vector<std::string> infos;
    // The log may hold other levels, so only Info counts. Three lookups give three names in call
    // order: the name is logged whether the view is found or not, and also by the config without a
    // map.
    for (const auto& record : engine.log().records())
        if (record.level == Platform::Engine::LogLevel::Info) infos.push_back(record.text);
    EXPECT_EQ(infos, (std::vector<std::string>{"Door", "Window", "Door"}));
}

TEST(PortalsConfigContent, TheSampleWindowLoadsAndAPortalInAnUnknownRoomIsReportedWithItsField)
{
    namespace fs = std::filesystem;
    Testing::TestEngine engine;
    // The sample is copied, since the test overwrites one of its files further down.
    const fs::path folder = Testing::FreshTempFolder("vorek-portals-content");
    fs::copy(VorekTest::SampleContentDir(), folder, fs::copy_options::recursive);
    {
        // The block ends the life of the loaded content before its file is rewritten.
        const auto content = Testing::LoadContent(folder);
        const PortalConfig window = content.configs->PortalsConfig->GetConfig("Room1_3/Window");
        ASSERT_TRUE(window.BindToRoom);
        EXPECT_EQ(window.BindToRoom->Value(), "Room1_3");
        EXPECT_NE(content.configs->PortalsConfig->GetView(window.ViewName), nullptr);
        EXPECT_NE(content.configs->PortalsConfig->PortalTransitionAnimation(), nullptr);
    }
    // Replaces the whole file with one portal whose room does not exist; the stream closes with
    // the statement, so Check reads the new text.
    std::ofstream(folder / "PortalsConfig.json", std::ios::trunc)
        << R"({"configs": {"Room1_3/Window": {"BindToRoom": "Room7_7"}}})";
    // Check collects its faults in a list instead of throwing the first. Exactly one means that
    // the rest of the sample still passes.
    const std::vector<ContentError> faults = ConfigsLoader(folder, Testing::ContentTemplates(folder)).Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].file(), folder / "PortalsConfig.json");
    EXPECT_EQ(faults[0].field(), "configs.Room1_3/Window.BindToRoom");
    fs::remove_all(folder);
}

TEST(PortalConfig, TheZoomAreaCarriesItsCornerAsAPointAndItsSizeAsAVector)
{
    // The corner is moved, turned and scaled, the size only turned and scaled. In the second case
    // the corner (0, 0) lands on (3, 1), the depth 5 is dropped and the size stays 1 by 2. In the
    // third, a quarter turn takes (x, y) to (-y, x): the corner (1, 0) becomes (0, 1) and the size
    // (2, 1) becomes (-1, 2), so a width may come out negative.
    const struct {
        Platform::Engine::Vector3 position, rotation, scale;
        Rect area, expected;
    } cases[] = {
        // Scaled by 2: width 1 and height 2 become 2 and 4.
        {{0, 0, 0}, {0, 0, 0}, {2, 2, 1}, {-0.5f, -1, 1, 2}, {-1, -2, 2, 4}},
        {{3, 1, 5}, {0, 0, 0}, {1, 1, 1}, {0, 0, 1, 2}, {3, 1, 1, 2}},
        // A quarter turn: the size turns with the corner, no bounding box.
        {{0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 2, 1}, {0, 1, -1, 2}},
    };
    for (const auto& c : cases) {
        Platform::Engine::Transform transform;
        transform.position(c.position);
        transform.eulerAngles(c.rotation);
        transform.localScale(c.scale);
        const Rect world = PortalConfig::GetChildedZoomRect(transform, c.area);
        // Rotation in floating point leaves small rounding errors, so exact equality cannot be
        // expected.
        EXPECT_NEAR(world.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(world.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(world.width, c.expected.width, 1e-5f);
        EXPECT_NEAR(world.height, c.expected.height, 1e-5f);
    }
}

} // namespace
} // namespace Vorek::Configs
