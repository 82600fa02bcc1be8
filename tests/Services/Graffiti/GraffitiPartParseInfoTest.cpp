/*
 * Checks how a JSON list of phrases becomes numbered graffiti parts, a text pattern and a list of
 * condition ids. Read builds a pattern in which each phrase follows an alpha tag with a numbered
 * slot, HexAlpha turns a part's progress into two hex digits, and Render puts such digits into the
 * slots. Text that does not fit the format gives empty parts and one log entry instead of an
 * exception.
 */
#include "Services/Graffiti/GraffitiPartParseInfo.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorek::Services::Graffiti::GraffitiParts;
using Vorek::Services::Graffiti::GraffitiPartsReader;

// Sets just the three values that HexAlpha is tested with here.
GraffitiPartVisionData Part(float current, float max, bool plusSign)
{
    GraffitiPartVisionData part;
    part.Current = current;
    part.Max = max;
    part.PlusSign = plusSign;
    return part;
}

TEST(GraffitiPartParseInfoTest, HexAlphaRoundsHalvesToEvenInUpperCaseHex)
{
    struct Case {
        float current, max;
        bool plusSign;
        const char* hex;
    };
    // The share is clamped to 0 to 1 and scaled to 255, and a minus part takes the rest up to 255.
    // Rounding comes last: 0.9 minus gives 255 - 229.5 = 25.5, then 26 or 1A. Rounding 229.5 to
    // 230 first would leave 25, or 19.
    const Case cases[] = {
        {1.0f, 2.0f, true, "80"},   // 127.5 -> 128
        {1.0f, 2.0f, false, "80"},  // 255 - 127.5 -> 128
        {0.1f, 1.0f, true, "1A"},   // 25.5 -> 26
        {0.0f, 1.0f, true, "00"},  {0.0f, 1.0f, false, "FF"},
        {1.0f, 0.0f, true, "00"},   // no maximum
        {1.0f, 0.0f, false, "FF"},  {3.0f, 1.0f, true, "FF"},  // over the maximum
        {-1.0f, 1.0f, true, "00"},  {1.0f, 255.0f, true, "01"},  {0.9f, 1.0f, false, "1A"},  // 25.5 -> 26
    };
    for (const Case& each : cases)
        EXPECT_EQ(Vorek::Services::Graffiti::HexAlpha(Part(each.current, each.max, each.plusSign)), each.hex)
            << each.current << " of " << each.max << (each.plusSign ? " plus" : " minus");
}

TEST(GraffitiPartParseInfoTest, BuildsNumberedPartsThePatternAndTheConditions)
{
    Vorek::Testing::FrameTestWorld world;
    // "P" clamps, blank phrases are dropped without taking an index, missing keys are
    // 0, and ranges count UTF-16 units ("é" is one, the emoji two).
    const GraffitiParts parts = GraffitiPartsReader::Read(
        R"([{"P": 1.4, "S": 1, "O": 2, "W": "é😀 "}, {"W": "  \t"}, {"P": -3, "S": 0, "W": "ab"},
            {"P": 0.5, "S": 1, "O": 7, "W": "c"}])",
        "toxic_key", 2.0f);
    // Four records went in. The blank one is dropped, so "ab" gets index 1 and not 2.
    ASSERT_EQ(parts.Parts->size(), 3u);
    const auto& first = *(*parts.Parts)[0];
    const auto& second = *(*parts.Parts)[1];
    const auto& third = *(*parts.Parts)[2];
    EXPECT_EQ(first.Index, 0);
    // "P" is a share of the maximum: 1.4 is clamped to 1 and times 2 gives 2. In the same way -3
    // ends at 0, and 0.5 gives 1.
    EXPECT_FLOAT_EQ(first.Current, 2.0f);
    EXPECT_FLOAT_EQ(first.Max, 2.0f);
    EXPECT_TRUE(first.PlusSign);
    EXPECT_EQ(first.Id, 2);
    EXPECT_EQ(first.PhaseRange->Index, 0);
    // One unit for the letter, two for the emoji and one for the trailing space, which is kept.
    // The next range therefore starts at 4, and the third at 4 + 2 = 6.
    EXPECT_EQ(first.PhaseRange->CharsCount, 4);
    EXPECT_EQ(second.Index, 1);
    EXPECT_FLOAT_EQ(second.Current, 0.0f);
    EXPECT_FALSE(second.PlusSign);
    EXPECT_EQ(second.Id, 0);
    EXPECT_EQ(second.PhaseRange->Index, 4);
    EXPECT_EQ(second.PhaseRange->CharsCount, 2);
    EXPECT_EQ(third.Index, 2);
    EXPECT_FLOAT_EQ(third.Current, 1.0f);
    EXPECT_EQ(third.PhaseRange->Index, 6);
    EXPECT_EQ(third.PhaseRange->CharsCount, 1);
    // The tags are not counted in the ranges above, which refer to the phrases alone.
    EXPECT_EQ(parts.RawText, "<alpha=#{0}>é😀 <alpha=#{1}>ab<alpha=#{2}>c");
    // Ids of the first and third part. The second, with "S" 0 and no "O", adds none.
    EXPECT_EQ(*parts.CompleteConditionIDS, (std::vector<int>{2, 7}));
    EXPECT_TRUE(world.log().records().empty());
}

TEST(GraffitiPartParseInfoTest, TextsThatAreNoPhraseListGiveNoPartsAndNameTheKey)
{
    const char* texts[] = {
        "plain words",                 // not JSON
        R"({"P": 1, "W": "x"})",       // an object, not a list
        R"([{"W": "x"}, 3])",          // a record that is no object
        R"([{"P": "half", "W": "x"}])",  // a key of another type
        R"([{"S": 1.5, "W": "x"}])",
        R"([{"W": 12}])",
    };
    for (const char* text : texts) {
        // A new world for every text, so the single log entry counted below belongs to this text.
        Vorek::Testing::FrameTestWorld world;
        const GraffitiParts parts = GraffitiPartsReader::Read(text, "broken_key", 1.0f);
        // One bad record rejects the whole list: in the third text even the valid first phrase is
        // not kept.
        EXPECT_TRUE(parts.Parts->empty()) << text;
        EXPECT_TRUE(parts.RawText.empty()) << text;
        ASSERT_EQ(world.log().records().size(), 1u) << text;
        EXPECT_NE(world.log().records()[0].text.find("'broken_key'"), std::string::npos)
            << world.log().records()[0].text;
    }
}

TEST(GraffitiPartParseInfoTest, RenderingLeavesBracesOfThePhrasesAlone)
{
    Vorek::Testing::FrameTestWorld world;
    const GraffitiParts parts =
        GraffitiPartsReader::Read(R"([{"W": "a {1} b {"}, {"W": "}{0}"}, {"W": "{}"}])", "braces", 1.0f);
    ASSERT_EQ(parts.Parts->size(), 3u);
    // The position in this list is the slot number, so "22" belongs to slot 1.
    const std::vector<std::string> alphas{"11", "22", "33"};
    std::string out;
    GraffitiPartsReader::Render(parts.RawText, alphas, out);
    // Braces in the phrases look just like slots. Replacing every "{0}" in the pattern would also
    // put 11 into the second phrase, so only the slots inside the alpha tags may be filled.
    EXPECT_EQ(out, "<alpha=#11>a {1} b {<alpha=#22>}{0}<alpha=#33>{}");
}

} // namespace
