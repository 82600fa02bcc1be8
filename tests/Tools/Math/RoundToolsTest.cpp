/*
 * Pins rounding to the nearest multiple of a step, with ties going to the even multiple, in double
 * and in float. A table holds worked values, a second test changes the floating-point rounding
 * mode, and a sweep checks that results are whole multiples within half a step.
 */
#include "Tools/Math/RoundTools.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

using Vorek::Tools::Math::RoundTools;

namespace {

// The tie is decided on the quotient, not on the result: 7.5 / 5 is 1.5 and 12.5 / 5 is 2.5, both
// round to 2, and both give 10.
struct Case {
    double value, multipleOf, rounded;
};

// value / multipleOf is exact in both precisions for every case.
const Case cases[] = {
    {2.5, 1, 2},    {3.5, 1, 4},    {-2.5, 1, -2},  {-3.5, 1, -4}, {0.5, 1, 0},   {1.5, 1, 2},
    {2.4, 1, 2},    {2.6, 1, 3},    {7, 5, 5},      {7.5, 5, 10},  {12.5, 5, 10}, {17.5, 5, 20},
    {-7.5, 5, -10}, {0.75, 0.5, 1}, {0.25, 0.5, 0}, {30, 10, 30},
};

} // namespace

TEST(RoundTools, RoundsToTheNearestMultipleWithTiesToEven)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to a multiple of " + std::to_string(c.multipleOf));
        EXPECT_EQ(RoundTools::RoundToNearestMultiplier(c.value, c.multipleOf), c.rounded);
        EXPECT_EQ(RoundTools::RoundToNearestMultiplier(static_cast<float>(c.value), static_cast<float>(c.multipleOf)),
                  static_cast<float>(c.rounded));
    }
}

TEST(RoundTools, TiesGoToEvenWhateverTheRoundingModeInForce)
{
    // The mode belongs to the whole thread, so it is saved here and put back after the loop for
    // the tests that follow.
    const int previous = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        EXPECT_EQ(RoundTools::RoundToNearestMultiplier(2.5, 1.0), 2.0);
        EXPECT_EQ(RoundTools::RoundToNearestMultiplier(-2.5f, 1.0f), -2.0f);
        EXPECT_EQ(RoundTools::RoundToNearestMultiplier(7.5f, 5.0f), 10.0f);
    }
    std::fesetround(previous);
}

TEST(RoundTools, TheResultIsAWholeMultiple)
{
    for (double value = -20.0; value <= 20.0; value += 0.37) {
        const double rounded = RoundTools::RoundToNearestMultiplier(value, 2.5);
        const double quotient = rounded / 2.5;
        EXPECT_EQ(quotient, static_cast<double>(static_cast<long long>(quotient))) << value;
        // Half of the step 2.5 is 1.25; the small slack absorbs floating-point error.
        EXPECT_LE(std::abs(rounded - value), 1.25 + 1e-9) << value;
    }
}
