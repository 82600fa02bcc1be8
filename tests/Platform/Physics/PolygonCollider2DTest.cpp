#include "Platform/Physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Physics::PolygonCollider2D;

namespace {

// An L-shaped outline: the unit square at the origin with a 1 x 1 arm to its right
// along the bottom, so that the notch at (1.5, 1.5) is outside.
struct LCollider {
    SceneObject object{"collider"};
    PolygonCollider2D& collider = object.AddPart<PolygonCollider2D>();
    LCollider() { collider.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; }
};

} // namespace

TEST(PhysicsPolygonCollider2D, OverlapPointFollowsTheOutlineWhereTheTransformPlacesIt)
{
    LCollider shape;
    // Moved by (10, 0) and mirrored on X: the outline spans x in [8, 10].
    shape.object.transform().position({10.0f, 0.0f, 0.0f});
    shape.object.transform().localScale({-1.0f, 1.0f, 1.0f});
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{9.5f, 0.5f}, true},  {{8.5f, 0.5f}, true},   {{9.5f, 1.5f}, true},
        {{8.5f, 1.5f}, false}, {{10.5f, 0.5f}, false}, {{0.5f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(shape.collider.OverlapPoint(c.point), c.inside);
    }
}

TEST(PhysicsPolygonCollider2D, OverlapsNothingWhenSwitchedOffOrDegenerate)
{
    const Vector2 inside{0.5f, 0.5f};
    {
        LCollider shape;
        ASSERT_TRUE(shape.collider.OverlapPoint(inside));
        shape.collider.enabled = false;
        EXPECT_FALSE(shape.collider.OverlapPoint(inside));
    }
    {
        LCollider shape;
        SceneObject parent;
        shape.object.transform().SetParent(&parent.transform());
        parent.SetActive(false);
        EXPECT_FALSE(shape.collider.OverlapPoint(inside));
    }
    {
        LCollider shape;
        shape.collider.points = {{0, 0}, {1, 1}};
        EXPECT_FALSE(shape.collider.OverlapPoint(inside));
    }
}

// The quick rectangle test in front of the outline must follow moves, parents and
// outline changes made after a query.
TEST(PhysicsPolygonCollider2D, OverlapFollowsChangesMadeAfterAQuery)
{
    LCollider shape;
    EXPECT_TRUE(shape.collider.OverlapPoint({0.5f, 0.5f}));
    shape.object.transform().position({5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(shape.collider.OverlapPoint({0.5f, 0.5f}));
    EXPECT_TRUE(shape.collider.OverlapPoint({5.5f, 0.5f}));

    SceneObject parent{"parent"};
    shape.object.transform().SetParent(&parent.transform(), true);
    parent.transform().localPosition({-5.0f, 0.0f, 0.0f});
    EXPECT_TRUE(shape.collider.OverlapPoint({0.5f, 0.5f}));
    shape.object.transform().SetParent(nullptr, true);

    shape.collider.points = {{0, 0}, {9, 0}, {9, 1}, {0, 1}};
    EXPECT_TRUE(shape.collider.OverlapPoint({8.5f, 0.5f}));
}
