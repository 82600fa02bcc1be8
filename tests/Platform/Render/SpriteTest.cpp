/*
 * Checks how a sprite hands out its physics shapes through a vector the caller owns: a good index
 * replaces the vector's contents and returns the point count, a bad one throws and leaves the
 * vector alone.
 */
#include "Platform/Render/Sprite.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Render::Sprite;

TEST(RenderSprite, GetPhysicsShapeReplacesThePointsWithTheShapeAndCountsThem)
{
    Sprite sprite;
    sprite.name = "door";
    sprite.physicsShapes = {{{0, 0}, {1, 0}, {1, 1}}, {{2, 2}, {3, 2}, {3, 3}, {2, 3}}};
    ASSERT_EQ(sprite.GetPhysicsShapeCount(), 2);

    // Five points are more than either shape has (3 and 4), so a call that overwrote only the
    // front would leave stale ones behind.
    std::vector<Vector2> points{{9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}};
    for (int index = 0; index < sprite.GetPhysicsShapeCount(); ++index) {
        SCOPED_TRACE(index);
        const int count = sprite.GetPhysicsShape(index, points);
        EXPECT_EQ(points, sprite.physicsShapes[static_cast<std::size_t>(index)]);
        EXPECT_EQ(count, static_cast<int>(points.size()));
    }
}

TEST(RenderSprite, GetPhysicsShapeRefusesIndicesOutsideTheShapes)
{
    Sprite sprite;
    sprite.physicsShapes = {{{0, 0}, {1, 0}, {1, 1}}};
    std::vector<Vector2> points{{5, 5}};
    // With one shape, 1 equals the count and is the first index past the end.
    for (int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(sprite.GetPhysicsShape(index, points), std::out_of_range);
        EXPECT_EQ(points, (std::vector<Vector2>{{5, 5}}));
    }
    EXPECT_THROW(Sprite{}.GetPhysicsShape(0, points), std::out_of_range);
}
