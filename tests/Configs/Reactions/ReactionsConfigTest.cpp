/*
 * Covers the reaction timing settings at two levels: parsed straight from JSON text, and loaded
 * from a content folder on disk. The direct tests check defaults, the classification of speeds by
 * ranges and the exact wording of errors. The folder tests copy the sample content, overwrite one
 * asset and run the complete loader over it. Range order matters throughout, because a speed can
 * lie in several ranges and the one stored first wins.
 */
#include "support/ContentLoading.h"
#include "Configs/Reactions/ReactionsConfig.h"

#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Vorek::Configs::ContentError;

namespace {

// Four steps up from this source file: the first drops the file name, the next three leave
// Reactions, Configs and tests, which ends at the folder holding content/sample. Moving this file
// to another depth breaks the path.
const fs::path sampleFolder = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                              "content" / "sample";
const fs::path assetFile = "content/ReactionsConfig.json";

std::shared_ptr<ReactionsConfig> Read(const std::string& text)
{
    return ReactionsConfig::Read(nlohmann::ordered_json::parse(text), assetFile);
}

// Turns a refusal into its message so that a table of cases can compare plain strings. Input that
// reads well gives a sentence that matches no expected message, and an exception of another type
// passes through and fails the test.
std::string ReadFailure(const std::string& text)
{
    try {
        Read(text);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "read without an error";
}

// Lists the classes as iteration yields them, which makes the stored order itself comparable.
std::vector<ReactionSpeedType> Order(const ReactionsConfig::SpeedRanges& ranges)
{
    std::vector<ReactionSpeedType> types;
    for (const auto& [type, range] : ranges) types.push_back(type);
    return types;
}

} // namespace

TEST(ReactionsConfig, ReadsEveryFieldAndKeepsTheOmittedOnesAtTheirDefaults)
{
    const auto all = Read(R"({"MultitapMinimumTime": 0.1, "MultitapMaximumTime": 0.5, "MultiswipeMaximumTime": 0.6,
        "SwipeStartThreshold": 0.07, "rubPartDistance": 0.01, "rubFastSpeedEdge": 300,
        "multitapSpeedRanges": {"Fast": {"lessThanMinimum": true, "minimum": 0, "maximum": 0.25}},
        "rubSpeedRanges": {"Slow": {"minimum": 1, "largerThanMaximum": true, "maximum": 2}},
        "swipeSpeedRanges": {"Any": {}}})");
    EXPECT_FLOAT_EQ(all->MultitapMinimumTime, 0.1f);
    EXPECT_FLOAT_EQ(all->MultitapMaximumTime, 0.5f);
    EXPECT_FLOAT_EQ(all->MultiswipeMaximumTime, 0.6f);
    EXPECT_FLOAT_EQ(all->SwipeStartThreshold, 0.07f);
    EXPECT_FLOAT_EQ(all->rubPartDistance, 0.01f);
    EXPECT_FLOAT_EQ(all->rubFastSpeedEdge, 300.0f);
    ASSERT_EQ(all->multitapSpeedRanges.size(), 1u);
    const ReactionSpeedRange& fast = all->multitapSpeedRanges.at(ReactionSpeedType::Fast);
    EXPECT_TRUE(fast.LessThanMinimum());
    // The Fast record does not mention largerThanMaximum, so an omitted flag has to read as false.
    EXPECT_FALSE(fast.LargerThanMaximum());
    EXPECT_FLOAT_EQ(fast.Maximum(), 0.25f);
    const ReactionSpeedRange& slow = all->rubSpeedRanges.at(ReactionSpeedType::Slow);
    EXPECT_FALSE(slow.LessThanMinimum());
    EXPECT_TRUE(slow.LargerThanMaximum());
    EXPECT_FLOAT_EQ(slow.Minimum(), 1.0f);
    EXPECT_FLOAT_EQ(slow.Maximum(), 2.0f);
    // An empty record is still a valid range and keeps its place under its class.
    EXPECT_EQ(Order(all->swipeSpeedRanges), std::vector<ReactionSpeedType>{ReactionSpeedType::Any});

    // MultitapMaximumTime is the one field an asset has to give, so this is the smallest asset
    // that reads; the checks below pin the default of each omitted number.
    const auto least = Read(R"({"MultitapMaximumTime": 0.3})");
    EXPECT_FLOAT_EQ(least->MultitapMinimumTime, 0.0f);
    EXPECT_FLOAT_EQ(least->MultiswipeMaximumTime, 0.4f);
    EXPECT_FLOAT_EQ(least->SwipeStartThreshold, 0.03f);
    EXPECT_FLOAT_EQ(least->rubPartDistance, 0.005f);
    EXPECT_FLOAT_EQ(least->rubFastSpeedEdge, 500.0f);
    EXPECT_TRUE(least->multitapSpeedRanges.empty());
}

// The first matching range in the file's order decides, so the order must survive reading.
TEST(ReactionsConfig, TheStoredOrderOfOverlappingRangesDecides)
{
    const auto slowFirst = Read(R"({"MultitapMaximumTime": 0.3, "multitapSpeedRanges": {
        "Slow": {"minimum": 0, "maximum": 1}, "Fast": {"minimum": 0, "maximum": 0.5}}})");
    const auto fastFirst = Read(R"({"MultitapMaximumTime": 0.3, "multitapSpeedRanges": {
        "Fast": {"minimum": 0, "maximum": 0.5}, "Slow": {"minimum": 0, "maximum": 1}}})");
    EXPECT_EQ(Order(slowFirst->multitapSpeedRanges),
              (std::vector<ReactionSpeedType>{ReactionSpeedType::Slow, ReactionSpeedType::Fast}));
    // 0.3 lies in both 0..1 and 0..0.5, so only the stored order can decide: Slow here, Fast in
    // the asset with the two swapped.
    EXPECT_EQ(slowFirst->GetMultitapSpeedType(0.3f), ReactionSpeedType::Slow);
    EXPECT_EQ(fastFirst->GetMultitapSpeedType(0.3f), ReactionSpeedType::Fast);
    // 0.7 is above Fast's maximum of 0.5, so the search passes over the first range and settles on
    // Slow.
    EXPECT_EQ(fastFirst->GetMultitapSpeedType(0.7f), ReactionSpeedType::Slow);
}

TEST(ReactionsConfig, ClassifiesByClosedRangesOpenAtAnEndOnRequest)
{
    ReactionsConfig config;
    // The values are the lower flag, the minimum, the upper flag and the maximum. With the lower
    // flag set, Fast takes everything up to 0.25; Slow below has the upper flag and takes
    // everything from 0.5, which leaves a gap between them.
    config.multitapSpeedRanges.insert_or_assign(ReactionSpeedType::Fast, ReactionSpeedRange{true, 0.1f, false, 0.25f});
    config.multitapSpeedRanges.insert_or_assign(ReactionSpeedType::Slow, ReactionSpeedRange{false, 0.5f, true, 1.0f});
    config.rubSpeedRanges.insert_or_assign(ReactionSpeedType::Slow, ReactionSpeedRange{false, 0.0f, false, 1.0f});
    config.swipeSpeedRanges.insert_or_assign(ReactionSpeedType::Fast, ReactionSpeedRange{false, 0.0f, false, 1.0f});
    const std::vector<std::pair<float, ReactionSpeedType>> multitap{
        {-3.0f, ReactionSpeedType::Fast}, // at or below the minimum, asked for
        {0.1f, ReactionSpeedType::Fast},  {0.25f, ReactionSpeedType::Fast},
        {0.3f, ReactionSpeedType::None},  // between the ranges
        {0.5f, ReactionSpeedType::Slow},  {1.0f, ReactionSpeedType::Slow},
        {40.0f, ReactionSpeedType::Slow}, // at or above the maximum, asked for
    };
    // The ends 0.1, 0.25, 0.5 and 1.0 are tested exactly, since a range includes both of its
    // limits.
    for (const auto& [speed, type] : multitap) EXPECT_EQ(config.GetMultitapSpeedType(speed), type) << speed;
    // The same 0.5 gives Slow for a rub and Fast for a swipe: each kind of gesture looks only in
    // its own ranges.
    EXPECT_EQ(config.GetRubSpeedType(0.5f), ReactionSpeedType::Slow);
    // Without a flag the range stays closed at that end, so 1.5 above a maximum of 1 belongs to no
    // class and gives None.
    EXPECT_EQ(config.GetRubSpeedType(1.5f), ReactionSpeedType::None);
    EXPECT_EQ(config.GetSwipeSpeedType(0.5f), ReactionSpeedType::Fast);
    EXPECT_EQ(config.GetSwipeSpeedType(-0.5f), ReactionSpeedType::None);
}

TEST(ReactionsConfig, RefusesABrokenAssetNamingTheFileAndTheField)
{
    const std::string file = assetFile.string();
    // Messages are compared whole, so a change of wording in the reader has to be made here too. A
    // null counts as missing, while 0 and a negative wait are present but out of range. The later
    // cases give a valid 0.3 first, so that the field under test is the only fault in the asset.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({})", file + ": field 'MultitapMaximumTime': is missing: multitaps need a wait above 0 seconds"},
        {R"({"MultitapMaximumTime": null})",
         file + ": field 'MultitapMaximumTime': is missing: multitaps need a wait above 0 seconds"},
        {R"({"MultitapMaximumTime": 0})", file + ": field 'MultitapMaximumTime': must be above 0 seconds, found 0"},
        {R"({"MultitapMaximumTime": -0.2})",
         file + ": field 'MultitapMaximumTime': must be above 0 seconds, found -0.2"},
        {R"({"MultitapMaximumTime": "0.3"})",
         file + ": field 'MultitapMaximumTime': must be a number, found string"},
        {R"({"MultitapMaximumTime": 0.3, "multitapMaximumTime": 0.3})",
         file + ": field 'multitapMaximumTime': is not a field of this object"},
        {R"({"MultitapMaximumTime": 0.3, "rubFastSpeedEdge": true})",
         file + ": field 'rubFastSpeedEdge': must be a number, found boolean"},
        {R"({"MultitapMaximumTime": 0.3, "swipeSpeedRanges": []})",
         file + ": field 'swipeSpeedRanges': must be an object, found array"},
        {R"({"MultitapMaximumTime": 0.3, "multitapSpeedRanges": {"Quick": {}}})",
         file + ": field 'multitapSpeedRanges.Quick': is not a speed class (None, Slow, Fast or Any)"},
        {R"({"MultitapMaximumTime": 0.3, "rubSpeedRanges": {"Slow": 1}})",
         file + ": field 'rubSpeedRanges.Slow': must be an object, found number"},
        {R"({"MultitapMaximumTime": 0.3, "rubSpeedRanges": {"Slow": {"max": 1}}})",
         file + ": field 'rubSpeedRanges.Slow.max': is not a field of this object"},
        {R"({"MultitapMaximumTime": 0.3, "multitapSpeedRanges": {"Fast": {"lessThanMinimum": 1}}})",
         file + ": field 'multitapSpeedRanges.Fast.lessThanMinimum': must be true or false, found number"},
        {R"({"MultitapMaximumTime": 0.3, "multitapSpeedRanges": {"Fast": {"minimum": "0"}}})",
         file + ": field 'multitapSpeedRanges.Fast.minimum': must be a number, found string"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(ReadFailure(text), message) << text;
}

// Gives each test its own copy of the sample content, so an asset can be overwritten without
// touching the sample that other tests read.
class ReactionsConfigContent : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(sampleFolder, folder, fs::copy_options::recursive); }
    // GoogleTest also runs this after a failed assertion in the test body, so the copy does not
    // stay behind.
    void TearDown() override { fs::remove_all(folder); }

    // Replaces the whole asset and leaves the rest of the copied folder as it was. The stream
    // closes on return, so the text is written out before a following load reads it.
    void WriteAsset(const std::string& text) const
    {
        std::ofstream out(folder / "ReactionsConfig.json", std::ios::binary | std::ios::trunc);
        out << text;
    }
    // The counterpart of ReadFailure for the complete loader: the first ContentError raised from
    // the folder becomes the result, so the other assets there have to load without error for a
    // test to see the one it wrote.
    std::string LoadFailure() const
    {
        try {
            Vorek::Testing::LoadContent(folder);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "loaded";
    }

    fs::path folder = Vorek::Testing::FreshTempFolder("vorek-reactions-config");
};

TEST_F(ReactionsConfigContent, TheSampleSetsTheMultitapWaitAndTheTapSpeedClasses)
{
    const auto content = Vorek::Testing::LoadContent(folder);
    // A reference reached through content, which therefore has to stay in scope for as long as
    // config is used.
    const ReactionsConfig& config = *content.configs->ReactionsConfig;
    EXPECT_FLOAT_EQ(config.MultitapMaximumTime, 0.35f);
    EXPECT_EQ(Order(config.multitapSpeedRanges),
              (std::vector<ReactionSpeedType>{ReactionSpeedType::Fast, ReactionSpeedType::Slow}));
    EXPECT_EQ(config.GetMultitapSpeedType(0.1f), ReactionSpeedType::Fast);
    EXPECT_EQ(config.GetMultitapSpeedType(0.3f), ReactionSpeedType::Slow);
    // 3.0 is far beyond the 0.35 second wait and still has to get a class instead of None.
    EXPECT_EQ(config.GetMultitapSpeedType(3.0f), ReactionSpeedType::Slow);
}

TEST_F(ReactionsConfigContent, TheLoaderKeepsTheFileOrderAndRefusesWhatTheFileGetsWrong)
{
    WriteAsset(R"({"MultitapMaximumTime": 0.3, "multitapSpeedRanges": {
        "Slow": {"minimum": 0, "maximum": 1}, "Fast": {"minimum": 0, "maximum": 0.5}}})");
    const auto content = Vorek::Testing::LoadContent(folder);
    // With the sample's order, Fast before Slow, this would tend to Fast; Slow shows that the
    // loader keeps the order written in the file and does not sort the classes.
    EXPECT_EQ(content.configs->ReactionsConfig->GetMultitapSpeedType(0.3f), ReactionSpeedType::Slow);

    const std::string file = (folder / "ReactionsConfig.json").string();
    WriteAsset(R"({"MultitapMinimumTime": 0.1})");
    EXPECT_EQ(LoadFailure(),
              file + ": field 'MultitapMaximumTime': is missing: multitaps need a wait above 0 seconds");
    // A parsed JSON object holds one entry per key, so a repeated class can no longer be seen in
    // the parsed value. It has to be caught while the text is being read, which is why this case
    // goes through the loader and not through Read.
    WriteAsset(R"({"MultitapMaximumTime": 0.3, "multitapSpeedRanges": {"Fast": {}, "Fast": {}}})");
    EXPECT_EQ(LoadFailure(), file + ": field 'multitapSpeedRanges.Fast': appears twice in its object");
}
