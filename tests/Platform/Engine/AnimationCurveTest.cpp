#include "Platform/Engine/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using Vorek::Platform::Engine::AnimationCurve;

TEST(AnimationCurveTest, HoldsItsEndsAndFollowsTheTangentsBetweenKeys)
{
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.2f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.6f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 1.0f);
    // Flat tangents: an ease from 0 to 1 that passes the middle at half time, slowly at the ends.
    const AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.15625f);
    // Three keys: each span uses its own pair.
    const AnimationCurve peak({{0.0f, 0.0f, 0.0f, 2.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 0.5f);
}

} // namespace
