/*
 * Checks how a clip catalogue is read from JSON and applied to a clip. Load is tested against a
 * real file in a temporary folder, while the table of faults hands parsed JSON straight to Read,
 * where the path serves only to name the file in an error. Each fault must carry the file, the
 * dotted path of the field and an exact message. The last test applies entries to a live clip and
 * watches its frame changes.
 */
#include "Platform/Clips/ClipCatalogue.h"

#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vorek::Platform::Clips {
namespace {

using Json = nlohmann::ordered_json;

class ClipFiles : public ::testing::Test {
protected:
    // Runs after each test, whether or not Load found anything in the folder.
    ~ClipFiles() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& text) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the test calls Load.
        std::ofstream(folder / std::string(ClipCatalogue::FileName)) << text;
    }

    std::filesystem::path folder = Testing::FreshTempFolder("vorek-clips");
};

TEST_F(ClipFiles, TheFileGivesEachClipItsFramesAndRateInTheFilesOrder)
{
    Write(R"({"Clips": {"TapHand": {"FrameCount": 24, "FrameRate": 12},
                        "Portal": {"FrameCount": 40, "FrameRate": 29.97},
                        "Blink": {"FrameCount": 1, "FrameRate": 0.5}}})");
    const ClipCatalogue catalogue = ClipCatalogue::Load(folder);
    std::vector<std::string> names;
    for (const ClipDescription& clip : catalogue.clips()) names.push_back(clip.name);
    // The order written in the file, not an alphabetical one, which would begin with Blink.
    EXPECT_EQ(names, (std::vector<std::string>{"TapHand", "Portal", "Blink"}));
    const ClipDescription* portal = catalogue.Find("Portal");
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->frameCount, 40);
    EXPECT_FLOAT_EQ(portal->frameRate, 29.97f);
    EXPECT_EQ(catalogue.Find("portal"), nullptr) << "names are matched exactly";
}

TEST_F(ClipFiles, AFolderWithoutTheFileHasNoClips)
{
    // A missing file is no error and gives an empty catalogue, unlike a file that exists and
    // cannot be parsed.
    EXPECT_TRUE(ClipCatalogue::Load(folder).clips().empty());
}

TEST_F(ClipFiles, BrokenJsonNamesTheFileAndLine)
{
    // The line break puts the doubled comma on the second line, which is the line the error must
    // report.
    Write("{\"Clips\": {\n  \"TapHand\": {\"FrameCount\": 24,,}}}");
    try {
        ClipCatalogue::Load(folder);
        FAIL() << "broken JSON was read";
    } catch (const Configs::ContentError& error) {
        EXPECT_EQ(error.file().filename(), ClipCatalogue::FileName);
        EXPECT_EQ(error.line(), 2);
    }
}

TEST(ClipCatalogue, EveryFaultNamesTheFileAndItsField)
{
    // The field is a path joined with dots from the root. It is empty when the root itself is
    // wrong, and ends in a dot for a clip whose name is empty.
    struct Case {
        std::string asset;
        std::string field;
        std::string problem;
    };
    // Each row holds one fault, so the expected error does not depend on the order of the checks.
    // For the number limits, 3000000000 is above 2147483647, the largest 32-bit int, and 1e300 is
    // beyond the largest float, about 3.4e38. 1e-300 is positive as a double but becomes 0 as a
    // float, so it is refused as not above 0. A null counts as a missing field. In the last row a
    // good clip comes first, and the path must still name the faulty one.
    const std::vector<Case> cases = {
        {R"([])", "", "must be an object, found array"},
        {R"({})", "Clips", "is missing"},
        {R"({"Clips": {}, "Extra": 1})", "Extra", "is not a field of this object"},
        {R"({"Clips": []})", "Clips", "must be an object, found array"},
        {R"({"Clips": {"A": 3}})", "Clips.A", "must be an object, found number"},
        {R"({"Clips": {"": {"FrameCount": 1, "FrameRate": 1}}})", "Clips.", "a clip needs a name"},
        {R"({"Clips": {"A": {"FrameRate": 12}}})", "Clips.A.FrameCount", "is missing"},
        {R"({"Clips": {"A": {"FrameCount": 24}}})", "Clips.A.FrameRate", "is missing"},
        {R"({"Clips": {"A": {"FrameCount": 24, "FrameRate": 12, "Loop": true}}})", "Clips.A.Loop",
         "is not a field of this object"},
        {R"({"Clips": {"A": {"FrameCount": 0, "FrameRate": 12}}})", "Clips.A.FrameCount", "must be at least 1, found 0"},
        {R"({"Clips": {"A": {"FrameCount": -3, "FrameRate": 12}}})", "Clips.A.FrameCount", "must be at least 1, found -3"},
        {R"({"Clips": {"A": {"FrameCount": 2.5, "FrameRate": 12}}})", "Clips.A.FrameCount",
         "must be a whole number, found 2.5"},
        {R"({"Clips": {"A": {"FrameCount": "24", "FrameRate": 12}}})", "Clips.A.FrameCount",
         "must be a whole number, found \"24\""},
        {R"({"Clips": {"A": {"FrameCount": 3000000000, "FrameRate": 12}}})", "Clips.A.FrameCount",
         "is out of the range of a whole number: 3000000000"},
        {R"({"Clips": {"A": {"FrameCount": 24, "FrameRate": 0}}})", "Clips.A.FrameRate", "must be above 0, found 0"},
        {R"({"Clips": {"A": {"FrameCount": 24, "FrameRate": -12}}})", "Clips.A.FrameRate", "must be above 0, found -12"},
        {R"({"Clips": {"A": {"FrameCount": 24, "FrameRate": 1e300}}})", "Clips.A.FrameRate",
         "is out of the range of a number: 1e+300"},
        {R"({"Clips": {"A": {"FrameCount": 24, "FrameRate": 1e-300}}})", "Clips.A.FrameRate",
         "must be above 0, found 1e-300"},
        {R"({"Clips": {"A": {"FrameCount": 24, "FrameRate": null}}})", "Clips.A.FrameRate", "is missing"},
        {R"({"Clips": {"Good": {"FrameCount": 2, "FrameRate": 1}, "B": {"FrameCount": 1, "FrameRate": false}}})",
         "Clips.B.FrameRate", "must be a number, found false"},
    };
    const std::filesystem::path file = "content/sample/Clips.json";
    for (const Case& row : cases) {
        SCOPED_TRACE(row.asset);
        try {
            ClipCatalogue::Read(Json::parse(row.asset), file);
            // Records the failure without leaving the function, so the remaining rows still run;
            // FAIL would return here.
            ADD_FAILURE() << "read without a fault";
        } catch (const Configs::ContentError& error) {
            EXPECT_EQ(error.file(), file);
            EXPECT_EQ(error.field(), row.field);
            EXPECT_EQ(error.problem(), row.problem);
        }
    }
}

TEST(ClipCatalogue, ApplyGivesAClipItsNamedFramesAndLeavesItAloneForAnUnknownName)
{
    const ClipCatalogue catalogue = ClipCatalogue::Read(
        Json::parse(R"({"Clips": {"Long": {"FrameCount": 30, "FrameRate": 24}, "Short": {"FrameCount": 3, "FrameRate": 6}}})"),
        "Clips.json");
    Engine::SceneObject object{"Clip"};
    VectorClip& clip = object.AddPart<VectorClip>();
    std::vector<int> raised;
    clip.OnFrameChanged.Add([&](VectorClip& changed) { raised.push_back(changed.currentFrame()); });

    ASSERT_TRUE(catalogue.Apply("Long", clip));
    // Frame 20 exists only because the 30-frame clip was applied first.
    clip.SetCurrentFrame(20);
    // The shorter clip has frames 0 to 2, so applying it moves the shown frame from 20 to 2, and
    // that move is raised like any other change.
    ASSERT_TRUE(catalogue.Apply("Short", clip));
    EXPECT_EQ(clip.clipName, "Short");
    EXPECT_EQ(clip.frameCount, 3);
    EXPECT_FLOAT_EQ(clip.frameRate, 6.0f);
    EXPECT_EQ(clip.currentFrame(), 2) << "a frame beyond the new clip goes to its last";
    // The first Apply raised nothing, since frame 0 was valid before and after it.
    EXPECT_EQ(raised, (std::vector<int>{20, 2}));

    // An unknown name is reported by the return value alone; name and frame count stay as the
    // previous Apply left them.
    EXPECT_FALSE(catalogue.Apply("Missing", clip));
    EXPECT_EQ(clip.clipName, "Short");
    EXPECT_EQ(clip.frameCount, 3);
}

} // namespace
} // namespace Vorek::Platform::Clips
