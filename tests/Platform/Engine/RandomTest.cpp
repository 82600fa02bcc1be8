/*
 * Checks the random ranges in two ways: float draws are compared one by one with the standard
 * distribution on an equally seeded generator, and empty or reversed ranges must give their first
 * argument.
 */
#include "Platform/Engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using Vorek::Platform::Engine::Random;

// A float draw is uniform over the closed range: the generator's distribution up to the
// next float above the upper end, that end kept for a draw past it.
TEST(EngineRandom, FloatDrawsCoverTheClosedRangeAsTheLibraryDistributionDoes)
{
    constexpr float top = std::numeric_limits<float>::max();
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    const struct {
        float min;
        float max;
    } cases[] = {{0.0f, 1.0f},   {-1.0f, 0.0f},  {-1.0f, -0.0f}, {-2.0f, -1.0f}, {-1.0f, -tiny},
                 {-tiny, 0.0f},  {0.0f, tiny},   {1.0f, 1.5f},   {0.4f, 0.6f},   {-360.0f, 360.0f},
                 {0.0f, 1e30f},  {1.0f, top},    {0.0f, inf}};
    for (const auto& c : cases) {
        Random random(7);
        // The same seed keeps both generators in step, provided that each draw uses up as many raw
        // numbers on either side.
        std::mt19937_64 engine(7);
        // The library's range leaves out its upper end, so the end is moved one float up. Stepping
        // from infinity towards `top` goes down to `top`, which keeps the last case finite.
        std::uniform_real_distribution<float> library(c.min, std::nextafter(c.max, top));
        for (int i = 0; i < 200; ++i) {
            const float expected = std::min(library(engine), c.max);
            const float drawn = random.Range(c.min, c.max);
            ASSERT_EQ(drawn, expected) << c.min << " .. " << c.max << " draw " << i;
            EXPECT_GE(drawn, c.min);
            EXPECT_LE(drawn, c.max);
        }
    }
}

TEST(EngineRandom, EmptyRangesGiveTheirLowerEnd)
{
    Random random(3);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.Range(3.0f, 2.0f), 3.0f);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(6, 5), 6);
    // Integer ranges leave out the upper end: 0, 1 or 2 here.
    for (int i = 0; i < 100; ++i) {
        const int drawn = random.Range(0, 3);
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, 3);
    }
}

} // namespace
