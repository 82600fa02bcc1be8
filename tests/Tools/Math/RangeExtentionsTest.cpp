/*
 * Checks random draws from a range: int ranges exclude their max, float ranges stay within both
 * ends, and a range of zero width gives its min. Results are compared as floats even for int
 * ranges.
 */
#include "Tools/Math/RangeExtentions.h"

#include "Tools/SeededEngine.h"

#include <gtest/gtest.h>

#include <set>

using Vorek::Tools::Math::Range;
using Vorek::Tools::Math::RangeExtentions;

TEST(RangeExtentions, AnIntRangeGivesEveryValueFromMinAndNeverMax)
{
    const auto engine = Vorek::Testing::InstallSeededEngine(17);
    std::set<float> seen;
    for (int i = 0; i < 600; ++i) seen.insert(RangeExtentions::GetRandomFromRange(Range<int>(2, 5)));
    EXPECT_EQ(seen, (std::set<float>{2.0f, 3.0f, 4.0f}));
}

TEST(RangeExtentions, AFloatRangeStaysWithinBothEnds)
{
    Vorek::Platform::Engine::Random random(23);
    const Range<float> range(-1.5f, 2.25f);
    // Each extreme starts at the opposite end, so the first draw already replaces both.
    float lowest = range.Max;
    float highest = range.Min;
    for (int i = 0; i < 2000; ++i) {
        const float value = RangeExtentions::GetRandomFromRange(range, random);
        ASSERT_GE(value, range.Min);
        ASSERT_LE(value, range.Max);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // The draws spread over the range rather than sitting at one point.
    EXPECT_LT(lowest, range.Min + 0.1f);
    // The range is 3.75 wide, so an even spread puts about 53 of the 2000 draws within 0.1 of each
    // end.
    EXPECT_GT(highest, range.Max - 0.1f);
}

TEST(RangeExtentions, AnEmptyRangeGivesItsMin)
{
    Vorek::Platform::Engine::Random random(2);
    EXPECT_EQ(RangeExtentions::GetRandomFromRange(Range<int>(3, 3), random), 3.0f);
    EXPECT_EQ(RangeExtentions::GetRandomFromRange(Range<float>(0.75f, 0.75f), random), 0.75f);
}
