/*
 * Checks that mood-point sets are read from JSON in file order, looked up by name as copies, and
 * refused with a precise error when the content is malformed. JSON goes to the config's reader
 * together with a path, which a ContentError must report back next to the dotted name of the bad
 * field. Comparisons go through one helper that flattens a set into ten floats, so a single check
 * covers a whole set.
 */
#include "Configs/Reactions/MoodPointsConfig.h"

#include "Components/FieldTypes.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Vorek::Configs::ContentError;
using Vorek::Configs::MoodPointsConfig;

namespace {

const fs::path assetFile = "content/MoodPointsConfig.json";

std::shared_ptr<MoodPointsConfig> Read(const std::string& text)
{
    return MoodPointsConfig::Read(nlohmann::ordered_json::parse(text), assetFile);
}

// The order here fixes the meaning of every expected array: AggroVorek is second, so a set giving
// only that amount as 4 expects {0, 4, 0, ...}. Change both together.
std::array<float, 10> Amounts(const MoodPointsSet& set)
{
    return {set.LyricVorek,          set.AggroVorek,         set.GraffitiFound,         set.GraffitiNotFound,
            set.NotificationInRange, set.NotificationOverdue, set.ShakeVorek,           set.SyllableGameComplete,
            set.SyllableGameInComplete, set.ToxicPoints};
}

} // namespace

TEST(MoodPointsConfig, ReadsTheFixtureSetsInOrderWithOmittedAmountsAtZero)
{
    std::ifstream in(fs::path(__FILE__).parent_path() / "MoodPointsConfig.json");
    ASSERT_TRUE(in);
    const auto config = MoodPointsConfig::Read(nlohmann::ordered_json::parse(in), assetFile);
    ASSERT_TRUE(config->sets);

    std::vector<std::string> names;
    for (const auto& [name, set] : *config->sets) names.push_back(name);
    // Not alphabetical: a container sorted by name would put Angry first and fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"Calm", "Angry", "Empty"}));

    EXPECT_EQ(Amounts(*config->GetPointsSet("Calm")),
              (std::array<float, 10>{1.0f, -0.5f, 2.0f, -1.5f, 3.0f, -4.0f, -2.25f, 5.0f, -6.0f, -10.0f}));
    EXPECT_EQ(Amounts(*config->GetPointsSet("Angry")),
              (std::array<float, 10>{0.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Amounts(*config->GetPointsSet("Empty")), (std::array<float, 10>{}));
}

TEST(MoodPointsConfig, GetPointsSetCopiesTheSetAndGivesZeroForAMissingName)
{
    const auto config = Read(R"({"sets": {"Calm": {"LyricVorek": 1.5}}})");

    const auto first = config->GetPointsSet("Calm");
    first->LyricVorek = 99.0f;
    EXPECT_EQ(config->GetPointsSet("Calm")->LyricVorek, 1.5f) << "the stored set must not be handed out";
    // Both returned pointers stay alive until the comparison ends, so two separate copies cannot
    // share an address.
    EXPECT_NE(config->GetPointsSet("Calm").get(), config->GetPointsSet("Calm").get());

    const auto missing = config->GetPointsSet("Stormy");
    ASSERT_TRUE(missing);
    EXPECT_EQ(Amounts(*missing), (std::array<float, 10>{}));

    // An asset without sets answers every name with a zero set.
    const auto bare = Read("{}");
    EXPECT_FALSE(bare->sets);
    ASSERT_TRUE(bare->GetPointsSet("Calm"));
    EXPECT_EQ(Amounts(*bare->GetPointsSet("Calm")), (std::array<float, 10>{}));
}

TEST(MoodPointsConfig, RefusesBadContentNamingTheFileAndTheField)
{
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text has one fault. 1e39 parses as a double but exceeds the largest float, about
    // 3.4e38, so the refusal has to come from the reader and not from the JSON parser.
    const Case cases[] = {
        {R"({"Sets": {}})", "Sets"},
        {R"({"sets": []})", "sets"},
        {R"({"sets": {"Calm": 3}})", "sets.Calm"},
        {R"({"sets": {"Calm": {"LyricVorek": 1, "Lyric": 2}}})", "sets.Calm.Lyric"},
        {R"({"sets": {"Calm": {"AggroVorek": "2"}}})", "sets.Calm.AggroVorek"},
        {R"({"sets": {"Calm": {"ShakeVorek": true}}})", "sets.Calm.ShakeVorek"},
        {R"({"sets": {"Calm": {}, "Angry": {"ToxicPoints": 1e39}}})", "sets.Angry.ToxicPoints"},
        {R"([])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Read(c.text);
            // Reached only when Read returns normally; the failure is recorded and the loop goes
            // on to the next case.
            ADD_FAILURE() << "read without an error";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), assetFile);
            EXPECT_EQ(error.field(), c.field);
        }
    }
}
