/*
 * Breaks copies of the sample content in chosen ways and checks the exit code and the lines
 * ValidateContent prints. Each test gets its own temporary root holding the content copy and a
 * data folder path, so the sample itself is not changed. Validate() runs the check and keeps its
 * output in a string stream, which Printed() and Lines() then search. A test therefore damages
 * files first, calls Validate(), and only then looks at the output.
 */
#include "CommandLine/Validate.h"

#include "Platform/Core/Json.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace Vorek::CommandLine {
namespace {

namespace fs = std::filesystem;

// A copy of the sample content to break, and a data folder of its own.
class ValidateCopy : public ::testing::Test {
protected:
    // The member initializers have already made root and the content path when this body runs;
    // copying creates the content folder itself.
    ValidateCopy()
    {
        fs::copy(VorekTest::SampleContentDir(), content, fs::copy_options::recursive);
    }
    ~ValidateCopy() override
    {
        // Collects the error instead of throwing, since an exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Gives the JSON object of `file` a field no reader knows.
    void AddUnknownField(const std::string& file) const
    {
        const fs::path path = content / file;
        // The temporary ifstream is closed when this statement ends, before the same path is
        // opened again for truncation. ordered_json keeps the fields in their written order, so
        // the added field is the only change to the data.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(path));
        json["NoSuchField"] = true;
        std::ofstream(path, std::ios::trunc) << json.dump(1);
    }

    int Validate()
    {
        // Empties the text of an earlier run; otherwise a test that validates in a loop could find
        // a message left from the previous file.
        out.str({});
        return ValidateContent(content, root / "data", out);
    }

    // The printed lines.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Whether a printed line holds every one of `parts`.
    bool Printed(const std::vector<std::string>& parts) const
    {
        // All parts must be on one line: a file name on one line and the fault on another do not
        // count.
        for (const std::string& line : Lines()) {
            bool all = true;
            for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    // Must stay declared above content, which is built from it; members are initialized in
    // declaration order.
    const fs::path root = Testing::FreshTempFolder("vorek-validate");
    const fs::path content = root / "content";
    std::ostringstream out;
};

TEST_F(ValidateCopy, TheSampleIsSound)
{
    EXPECT_EQ(Validate(), 0) << out.str();
    // Compares the whole output, so any extra warning line about the sample fails the test.
    EXPECT_EQ(out.str(), "vorek: the content of " + content.string() + " is sound\n");
}

TEST_F(ValidateCopy, EveryContentFileTheGameReadsAtStartIsChecked)
{
    // Each file the start reads: the story's graphs, the configuration assets, the
    // view templates' descriptions and the font they name.
    const std::vector<std::string> files{
        "RoomsConfig.json",      "BodyPartsConfig.json", "DiaryConfig.json",   "ColorMapsConfig.json",
        "MoodPointsConfig.json", "CommonViewsConfig.json", "HudViews.json",    "Clips.json",
        "Fonts/HudText.json",    "Story/MainStory.json", "ReactionsLogicConfig.json",
        "BlackholeThingsConfig.json", "BlackholeViews.json"};
    for (const std::string& file : files) {
        // Starts again from an undamaged copy, so the fault reported in each round can come only
        // from the file broken in that round.
        fs::remove_all(content);
        fs::copy(VorekTest::SampleContentDir(), content, fs::copy_options::recursive);
        AddUnknownField(file);
        EXPECT_EQ(Validate(), kContentFaultsExitCode) << file << "\n" << out.str();
        EXPECT_TRUE(Printed({file, "NoSuchField"})) << file << "\n" << out.str();
    }
}

TEST_F(ValidateCopy, ABrokenLocalizationTableIsNamedWithItsLine)
{
    // The leading line break keeps the bad row apart from the table's last row. The row has no
    // tab, so it counts as 1 column.
    std::ofstream(content / "Localization.tsv", std::ios::app) << "\nkey_without_texts\n";
    EXPECT_EQ(Validate(), kContentFaultsExitCode);
    EXPECT_TRUE(Printed({(content / "Localization.tsv").string() + ":", "1 column"})) << out.str();
}

TEST_F(ValidateCopy, EveryBrokenFileIsReportedNotOnlyTheFirst)
{
    AddUnknownField("RoomsConfig.json");
    AddUnknownField("Fonts/HudText.json");
    AddUnknownField("Story/MainStory.json");
    // Replaces the file with JSON that ends after a colon. All the text is on the first line,
    // hence ":1:" in the expected message, while the other three files still parse and only carry
    // an unknown field.
    std::ofstream(content / "DiaryConfig.json", std::ios::trunc) << "{\"broken\": ";
    EXPECT_EQ(Validate(), kContentFaultsExitCode);
    EXPECT_TRUE(Printed({(content / "RoomsConfig.json").string(), "NoSuchField"})) << out.str();
    EXPECT_TRUE(Printed({(content / "Fonts" / "HudText.json").string(), "NoSuchField"})) << out.str();
    EXPECT_TRUE(Printed({"Story/MainStory.json", "NoSuchField"})) << out.str();
    EXPECT_TRUE(Printed({(content / "DiaryConfig.json").string() + ":1:", "broken JSON"})) << out.str();
    // The closing line counts files: three with an unknown field and one cut short make 4.
    EXPECT_EQ(Lines().back(), "vorek: the content of " + content.string() + " is not sound: 4 files have faults");
}

TEST_F(ValidateCopy, AMissingFolderIsAFault)
{
    // Removes only the content folder; root remains, so the fault is about the content and not the
    // data folder's parent.
    fs::remove_all(content);
    EXPECT_EQ(Validate(), kContentFaultsExitCode);
    EXPECT_TRUE(Printed({content.string(), "does not exist"})) << out.str();
}

} // namespace
} // namespace Vorek::CommandLine
