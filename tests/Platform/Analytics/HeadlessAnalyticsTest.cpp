/*
 * Checks how the headless analytics keeps its records: a limited number per service in memory, and
 * one JSON line per record in a file in the engine's data folder. When the next record would take
 * the file over its limit, the file is moved aside and a new one begun. The tests call the
 * analytics object directly and read the files back by record name.
 */
#include "Platform/Analytics/Headless.h"
#include "Platform/Core/Json.h"
#include "support/FrameTestWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Vorek::Platform::Analytics::HeadlessAnalytics;

// The names of the records a file holds, in order; every line must be a whole record.
std::vector<std::string> NamesIn(const fs::path& file)
{
    std::vector<std::string> names;
    std::ifstream in(file);
    // parse throws on a line that is cut short, which fails the test. A file that does not exist
    // gives an empty list.
    for (std::string line; std::getline(in, line);)
        names.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
    return names;
}

// Adding 100 gives every index used here three digits, so all names, and with them the records,
// have the same length. The size limit below depends on that.
std::string Name(int index) { return "event" + std::to_string(100 + index); }

class HeadlessAnalyticsTest : public ::testing::Test {
protected:
    fs::path File() { return world.engine().persistentDataPath() / HeadlessAnalytics::FileName; }
    fs::path RotatedFile() { return world.engine().persistentDataPath() / HeadlessAnalytics::RotatedFileName; }

    // analytics is given no folder; it finds the data folder through the engine that world creates
    // before it.
    Vorek::Testing::FrameTestWorld world;
    HeadlessAnalytics analytics;
};

TEST_F(HeadlessAnalyticsTest, MemoryKeepsTheLatestRecordsOfEachServiceAndTheFileKeepsThemAll)
{
    analytics.SetRecentRecords(3);
    std::vector<std::string> written;
    for (int index = 0; index < 10; ++index) {
        analytics.ReportEvent(Name(index), "{}");
        analytics.LogEvent(Name(index), {{"at", std::int64_t{index}}});
        // Each round writes two records, so the file is expected to hold 20 lines while memory
        // holds 3 per service.
        written.insert(written.end(), {Name(index), Name(index)});
    }

    std::vector<std::string> events;
    for (const auto& record : analytics.events()) events.push_back(record.name);
    EXPECT_EQ(events, (std::vector<std::string>{Name(7), Name(8), Name(9)}));
    const auto beacon = analytics.beaconEvents();
    ASSERT_EQ(beacon.size(), 3u);
    EXPECT_EQ(beacon.front().name, Name(7));
    EXPECT_EQ(beacon.back().parameters, (Vorek::Platform::Analytics::BeaconParams{{"at", std::int64_t{9}}}));
    EXPECT_EQ(NamesIn(File()), written);
}

TEST_F(HeadlessAnalyticsTest, AFullFileIsMovedAsideWholeAndTheTwoFilesHoldTheLatestRecordsInOrder)
{
    // A file a previous run left over the limit goes aside, untouched, at the first record.
    fs::create_directories(File().parent_path());
    const std::string previous = R"({"service":"events","name":"earlier","params":"{}"})";
    std::ofstream(File()) << previous << '\n' << previous << '\n' << previous << '\n' << previous << '\n';
    // The line is 51 characters plus the line break, 52 bytes, which makes the limit 156 + 26 =
    // 182. The four old lines take 208 and are over it. A name like "event100" is one character
    // longer than "earlier", so three new records take 159 bytes and four would take 212.
    const auto lineBytes = static_cast<std::uintmax_t>(previous.size()) + 1;
    // Three records of this test fit; the fourth does not.
    analytics.SetFileLimit(3 * lineBytes + lineBytes / 2);
    analytics.ReportEvent(Name(0), "{}");
    EXPECT_EQ(NamesIn(RotatedFile()), std::vector<std::string>(4, "earlier"));
    EXPECT_EQ(NamesIn(File()), std::vector<std::string>{Name(0)});

    // The files fill as 0-2, 3-5, 6-8 and 9-10. Each move replaces the file set aside before, so
    // "earlier" and records 0 to 5 are gone at the end.
    for (int index = 1; index < 11; ++index) analytics.ReportEvent(Name(index), "{}");
    EXPECT_EQ(NamesIn(RotatedFile()), (std::vector<std::string>{Name(6), Name(7), Name(8)}));
    EXPECT_EQ(NamesIn(File()), (std::vector<std::string>{Name(9), Name(10)}));
    EXPECT_LE(fs::file_size(RotatedFile()), 3 * lineBytes + lineBytes / 2);
    EXPECT_LE(fs::file_size(File()), 3 * lineBytes + lineBytes / 2);
}

TEST_F(HeadlessAnalyticsTest, RecordsFollowTheDataFolderAndAFileTakenAwayIsMadeAgain)
{
    analytics.ReportEvent(Name(0), "{}");
    fs::remove_all(world.engine().persistentDataPath());
    analytics.ReportEvent(Name(1), "{}");
    EXPECT_EQ(NamesIn(File()), std::vector<std::string>{Name(1)});

    // Another engine with its own data folder: the records go there from now on.
    const fs::path elsewhere = Vorek::Testing::FreshTempFolder("vorek-analytics-elsewhere");
    {
        // While this engine exists, its folder is the one written to.
        Vorek::Platform::Engine::Engine engine(Vorek::Platform::Engine::EngineSettings{.persistentDataPath = elsewhere});
        analytics.ReportEvent(Name(2), "{}");
    }
    EXPECT_EQ(NamesIn(elsewhere / HeadlessAnalytics::FileName), std::vector<std::string>{Name(2)});
    EXPECT_EQ(NamesIn(File()), std::vector<std::string>{Name(1)});
    // With an error code, remove_all does not throw when the clean-up fails.
    std::error_code ignored;
    fs::remove_all(elsewhere, ignored);
}

} // namespace
