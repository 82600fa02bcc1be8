/*
 * Tests weighted choice over a list of weights and over an ordered map from key to weight. The
 * pick functions take the draw as an argument, so tables can pin exact boundaries; the get
 * functions draw for themselves and are checked over many draws. The first entry whose running sum
 * exceeds the draw is chosen, with the first entry as fallback.
 */
#include "Tools/WeightValueCalculator.h"

#include "Platform/Core/OrderedMap.h"
#include "Tools/SeededEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Vorek::Platform::Core::OrderedMap;
using Vorek::Platform::Engine::Random;

namespace {

enum class Effect { Shake, Fade, Blink };

} // namespace

TEST(WeightValueCalculator, ADrawPicksTheFirstIndexWhoseRunningSumExceedsIt)
{
    const std::vector<float> weights{1.0f, 0.0f, 1.0f};
    const float total = WeightValueCalculator::TotalWeight(weights);
    struct Case {
        float draw;
        int chosen;
    };
    // The running sums are 1, 1 and 2. A draw of 1 is not below either of the first two, so index
    // 2 takes it.
    const Case cases[] = {
        {0.0f, 0},
        {0.5f, 0},
        {0.999f, 0},
        // The zero weight adds nothing, so a draw at its running sum passes it by.
        {1.0f, 2},
        {1.5f, 2},
        // A draw equal to the total passes every index and falls back to the first.
        {total, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(WeightValueCalculator::PickWeighed(weights, c.draw), c.chosen);
    }
}

TEST(WeightValueCalculator, AZeroWeightIsNeverChosenAndTheOthersShareTheDraws)
{
    const auto engine = Vorek::Testing::InstallSeededEngine(7);
    const std::vector<float> weights{1.0f, 0.0f, 1.0f};
    std::array<int, 3> counts{};
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++counts.at(static_cast<std::size_t>(WeightValueCalculator::GetWeighedValue(weights)));

    EXPECT_EQ(counts[1], 0);
    // Equal weights should each get about 2000 of the 4000 draws; a third, 1333, leaves wide room
    // for chance.
    EXPECT_GT(counts[0], draws / 3);
    EXPECT_GT(counts[2], draws / 3);
}

TEST(WeightValueCalculator, WithNothingToChooseItGivesTheFirstIndex)
{
    Random random(3);
    const std::vector<float> none;
    const std::vector<float> zeros{0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(WeightValueCalculator::GetWeighedValue(none, random), 0);
        // No running sum of zeros rises above a draw of 0 or more, so the fallback index is what
        // comes back.
        EXPECT_EQ(WeightValueCalculator::GetWeighedValue(zeros, random), 0);
    }
}

TEST(WeightValueCalculator, ANegativeWeightShiftsTheRunningSum)
{
    // Running sums -1, then 1: a draw of 0.5 only passes the first.
    const std::vector<float> weights{-1.0f, 2.0f};
    EXPECT_EQ(WeightValueCalculator::PickWeighed(weights, 0.5f), 1);
    // The total is 1, equal to the last running sum, so no index passes and the pick falls back to
    // 0 although its weight is negative.
    EXPECT_EQ(WeightValueCalculator::PickWeighed(weights, WeightValueCalculator::TotalWeight(weights)), 0);
}

TEST(WeightValueCalculator, ADictionaryIsWalkedInInsertionOrder)
{
    OrderedMap<Effect, float> weights;
    // Blink, Shake, Fade differs from the enum's own order. The running sums are 1, 1 and 4;
    // walked by enum value they would be 0, 3 and 4, and a draw of 0 would give Fade.
    weights.insert_or_assign(Effect::Blink, 1.0f);
    weights.insert_or_assign(Effect::Shake, 0.0f);
    weights.insert_or_assign(Effect::Fade, 3.0f);

    struct Case {
        float draw;
        Effect chosen;
    };
    const Case cases[] = {
        {0.0f, Effect::Blink},
        {0.99f, Effect::Blink},
        {1.0f, Effect::Fade},
        {3.9f, Effect::Fade},
        // Past every entry: the first inserted key.
        {4.0f, Effect::Blink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(WeightValueCalculator::PickWeightedFromDict(weights, c.draw), c.chosen);
    }
}

TEST(WeightValueCalculator, ADictionaryDrawNeverGivesAZeroWeightKey)
{
    const auto engine = Vorek::Testing::InstallSeededEngine(11);
    OrderedMap<Effect, float> weights;
    weights.insert_or_assign(Effect::Shake, 0.0f);
    weights.insert_or_assign(Effect::Fade, 2.0f);
    weights.insert_or_assign(Effect::Blink, 0.0f);
    for (int i = 0; i < 500; ++i) {
        const Effect chosen = WeightValueCalculator::GetWeightedValueFromDict(weights);
        // A draw of exactly the total would give the first key; it is Shake.
        EXPECT_TRUE(chosen == Effect::Fade || chosen == Effect::Shake);
        // The running sums are 0, 2 and 2: a draw below 2 has already stopped at Fade, so Blink
        // cannot be reached.
        EXPECT_NE(chosen, Effect::Blink);
    }
}

TEST(WeightValueCalculator, AnEmptyDictionaryHasNoValueToGive)
{
    Random random(1);
    const OrderedMap<Effect, float> empty;
    // An empty list can still answer index 0, but an empty map has no key to fall back on, so both
    // calls throw.
    EXPECT_THROW(WeightValueCalculator::GetWeightedValueFromDict(empty, random), std::invalid_argument);
    EXPECT_THROW(WeightValueCalculator::PickWeightedFromDict(empty, 0.0f), std::invalid_argument);
}
