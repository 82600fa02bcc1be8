/*
 * Checks the range of camera positions that keeps an orthographic view inside a limit rectangle.
 * The view is twice the size high, and its width follows from the screen's proportions, so each
 * case installs a Screen::Scope before it calls the calculator. On each axis the range is the
 * limit shrunk by half the view at both ends, or the limit's centre when the view does not fit.
 */
#include "Systems/CameraControlSystems/CameraPositionsLimitPositionCalculator.h"

#include "Platform/Engine/Screen.h"

#include <gtest/gtest.h>

namespace {

using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::Screen;
using Vorek::Platform::Engine::Vector2;
using Vorek::Systems::CameraControlSystems::CameraPositionsLimitPositionCalculator;
using Vorek::Systems::CameraControlSystems::LimitPositions;

// On a screen half as wide as high, a camera of size 5 shows 5 x 10 world units.
TEST(CameraPositionsLimitPositionCalculator, TheRangeKeepsTheViewInsideTheLimit)
{
    const Screen::Scope screen({.width = 800, .height = 1600, .dpi = 300.0f});
    struct Case {
        const char* name;
        Rect limit;
        LimitPositions expected;
    };
    // For "off the origin" the limit spans x from -10 to 20 and y from 4 to 16. Half the view is
    // 2.5 by 5, which leaves x from -7.5 to 17.5 and y from 9 to 11. Each axis is treated on its
    // own, so one can be pinned while the other keeps its range.
    const Case cases[] = {
        {"larger on both axes", {0.0f, 0.0f, 20.0f, 30.0f}, {{2.5f, 5.0f}, {17.5f, 25.0f}}},
        {"off the origin", {-10.0f, 4.0f, 30.0f, 12.0f}, {{-7.5f, 9.0f}, {17.5f, 11.0f}}},
        {"narrower than the view pins x", {2.0f, 0.0f, 4.0f, 40.0f}, {{4.0f, 5.0f}, {4.0f, 35.0f}}},
        {"lower than the view pins y", {0.0f, 1.0f, 25.0f, 6.0f}, {{2.5f, 4.0f}, {22.5f, 4.0f}}},
        {"exactly the view's size", {1.0f, 1.0f, 5.0f, 10.0f}, {{3.5f, 6.0f}, {3.5f, 6.0f}}},
        {"smaller on both axes", {0.0f, 0.0f, 1.0f, 1.0f}, {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the view's size matters, not where the camera stands.
        for (const Vector2 position : {Vector2{0.0f, 0.0f}, Vector2{-40.0f, 17.0f}}) {
            const LimitPositions range = CameraPositionsLimitPositionCalculator::CalculatePositions(5.0f, position, c.limit);
            EXPECT_FLOAT_EQ(range.Minimum.x, c.expected.Minimum.x);
            EXPECT_FLOAT_EQ(range.Minimum.y, c.expected.Minimum.y);
            EXPECT_FLOAT_EQ(range.Maximum.x, c.expected.Maximum.x);
            EXPECT_FLOAT_EQ(range.Maximum.y, c.expected.Maximum.y);
        }
    }
}

TEST(CameraPositionsLimitPositionCalculator, TheViewFollowsTheScreenAndTheSize)
{
    // The limit's centre is (20, 20), so each expected bound is 20 minus or plus the offset. At
    // 1600 x 800 and size 5 the view is 20 x 10, giving offsets 20 - 10 = 10 and 20 - 5 = 15. At
    // size 30 the 60 x 60 view exceeds the limit and both offsets are 0.
    const Rect limit{0.0f, 0.0f, 40.0f, 40.0f};
    struct Case {
        int width;
        int height;
        float size;
        Vector2 offsets; // half of the limit's extent minus the view's
    };
    for (const Case& c : {Case{800, 1600, 5.0f, {17.5f, 15.0f}}, Case{1600, 800, 5.0f, {10.0f, 15.0f}},
                          Case{1000, 1000, 2.0f, {18.0f, 18.0f}}, Case{1000, 1000, 30.0f, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
        const Screen::Scope screen({.width = c.width, .height = c.height, .dpi = 300.0f});
        const LimitPositions range = CameraPositionsLimitPositionCalculator::CalculatePositions(c.size, {}, limit);
        EXPECT_FLOAT_EQ(range.Minimum.x, 20.0f - c.offsets.x);
        EXPECT_FLOAT_EQ(range.Maximum.x, 20.0f + c.offsets.x);
        EXPECT_FLOAT_EQ(range.Minimum.y, 20.0f - c.offsets.y);
        EXPECT_FLOAT_EQ(range.Maximum.y, 20.0f + c.offsets.y);
    }
}

} // namespace
