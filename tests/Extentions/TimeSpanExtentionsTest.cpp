/*
 * Checks scaling of a tick-based time span by a double: rounding, the size of a tick, and the
 * error for results out of range.
 */
#include "Extentions/TimeSpanExtentions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

using Vorek::Extentions::TimeSpan;
using Vorek::Extentions::TimeSpanExtentions;

TEST(TimeSpanExtentions, MultiplyTruncatesTheTickCountTowardZero)
{
    struct Case {
        TimeSpan::rep ticks;
        double multiplier;
        TimeSpan::rep product;
    };
    // 10 x 0.25 is 2.5 and gives 2; 7 x -0.5 is -3.5 and gives -3, where rounding down would give
    // -4.
    const Case cases[] = {
        {10, 1.5, 15}, {10, 0.25, 2}, {-10, 0.25, -2}, {7, -0.5, -3}, {3, 0.0, 0}, {1, 0.999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticks) + " x " + std::to_string(c.multiplier));
        EXPECT_EQ(TimeSpanExtentions::Multiply(TimeSpan(c.ticks), c.multiplier).count(), c.product);
    }
}

TEST(TimeSpanExtentions, ATickIsAHundredNanoseconds)
{
    EXPECT_EQ(std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(1)).count(), 10'000'000);
    EXPECT_EQ(TimeSpanExtentions::Multiply(std::chrono::minutes(10), 0.5), std::chrono::minutes(5));
}

TEST(TimeSpanExtentions, MultiplyRefusesAProductNoSpanHolds)
{
    const TimeSpan longest = TimeSpan::max();
    EXPECT_THROW(TimeSpanExtentions::Multiply(longest, 2.0), std::overflow_error);
    EXPECT_THROW(TimeSpanExtentions::Multiply(TimeSpan(1), std::numeric_limits<double>::infinity()),
                 std::overflow_error);
    // Comparisons with NaN are false, so a plain check against the upper and lower limits would
    // let it through.
    EXPECT_THROW(TimeSpanExtentions::Multiply(TimeSpan(1), std::nan("")), std::overflow_error);
}
