/*
 * Checks the arithmetic of the vector, colour and rectangle types, chiefly at the edges of their
 * ranges: zero length, parameters outside 0 to 1, steps longer than the way left and points lying
 * on a border.
 */
#include "Platform/Engine/ValueTypes.h"

#include <gtest/gtest.h>

namespace Vorek::Platform::Engine {
namespace {

TEST(ValueTypesTest, NormalizedHasUnitLengthAndLeavesZeroAtZero)
{
    // A zero vector has no direction, and dividing by its length would give NaN, so it has to come
    // back unchanged.
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // Too short to carry a direction.
    EXPECT_EQ((Vector2{1e-7f, 0.0f}).normalized(), Vector2::zero());

    // The length is 5, from 9 + 16 = 25, which gives 3 / 5 and -4 / 5.
    const Vector2 flat = Vector2{3.0f, -4.0f}.normalized();
    EXPECT_FLOAT_EQ(flat.x, 0.6f);
    EXPECT_FLOAT_EQ(flat.y, -0.8f);
    const Vector3 diagonal = Vector3{2.0f, 2.0f, 2.0f}.normalized();
    EXPECT_FLOAT_EQ(diagonal.magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(diagonal.x, diagonal.z);
}

TEST(ValueTypesTest, LerpClampsItsParameter)
{
    const Vector2 from{0.0f, 10.0f};
    const Vector2 to{4.0f, 2.0f};
    // At 0.25, x goes from 0 to 0 + 0.25 * 4 = 1 and y from 10 to 10 - 0.25 * 8 = 8. Values of t
    // below 0 or above 1 stop at the ends.
    const struct {
        float t;
        Vector2 expected;
    } cases[] = {{-1.0f, from}, {0.0f, from}, {0.25f, {1.0f, 8.0f}}, {1.0f, to}, {3.0f, to}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(Vector2::Lerp(from, to, c.t), c.expected);
        EXPECT_EQ(Vector3::Lerp({from.x, from.y, 1.0f}, {to.x, to.y, 1.0f}, c.t),
                  (Vector3{c.expected.x, c.expected.y, 1.0f}));
    }
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    // Alpha is blended like the colour channels.
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(ValueTypesTest, MoveTowardsStepsWithoutOvershooting)
{
    const Vector2 start{0.0f, 0.0f};
    const Vector2 target{6.0f, 8.0f};  // 10 away
    // A step of 5 out of 10 ends halfway, and 25 stops at the target. A negative step moves
    // directly away from it.
    const struct {
        float maxDelta;
        Vector2 expected;
    } cases[] = {{0.0f, start}, {5.0f, {3.0f, 4.0f}}, {10.0f, target}, {25.0f, target}, {-5.0f, {-3.0f, -4.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxDelta);
        const Vector2 moved = Vector2::MoveTowards(start, target, c.maxDelta);
        EXPECT_FLOAT_EQ(moved.x, c.expected.x);
        EXPECT_FLOAT_EQ(moved.y, c.expected.y);
    }
    // Start and target coincide, so there is no direction to divide out and the point must stay
    // where it is.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one(), Vector3::one(), 1.0f), Vector3::one());
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), Vector3::MoveTowards({}, {0.0f, 0.0f, 9.0f}, 2.0f)), 2.0f);
}

TEST(ValueTypesTest, RectContainsItsMinimumEdgesButNotItsMaximumEdges)
{
    // With the upper edges left out, a point on the border between two adjoining rectangles
    // belongs to one of them and not to both.
    const Rect rect{1.0f, 2.0f, 4.0f, 3.0f};  // x in [1, 5), y in [2, 5)
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1.0f, 2.0f}, true},   {{3.0f, 3.5f}, true},  {{4.999f, 4.999f}, true}, {{5.0f, 3.0f}, false},
        {{3.0f, 5.0f}, false},  {{0.999f, 3.0f}, false}, {{3.0f, 1.999f}, false}, {{5.0f, 5.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }
    EXPECT_EQ(rect.center(), (Vector2{3.0f, 3.5f}));
    EXPECT_TRUE(rect.Contains(rect.center()));
}

}  // namespace
}  // namespace Vorek::Platform::Engine
