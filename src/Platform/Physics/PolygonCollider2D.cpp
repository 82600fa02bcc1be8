/*
 * Tells whether a world point lies inside a polygon that its object's transform places. A live
 * collider is held by a plain list in creation order and by a grid index that works from its world
 * box. Near narrows the list to the shapes around one point; OverlapPoint then decides for a
 * single collider, first by a cached world rectangle and last by counting edge crossings in local
 * space. Both holders keep raw pointers, so construction and destruction have to update them
 * together.
 */
#include "Platform/Physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorek::Platform::Physics {

namespace {
std::vector<PolygonCollider2D*>& Registry()
{
    static std::vector<PolygonCollider2D*> colliders;
    return colliders;
}

// Never destroyed: a collider may go at the very end of the process.
Detail::ShapeIndex& Index()
{
    static auto* index = new Detail::ShapeIndex();
    return *index;
}
} // namespace

PolygonCollider2D::PolygonCollider2D() : PlacedShape(Index()) { Registry().push_back(this); }

PolygonCollider2D::~PolygonCollider2D()
{
    auto& colliders = Registry();
    colliders.erase(std::remove(colliders.begin(), colliders.end(), this), colliders.end());
}

const std::vector<PolygonCollider2D*>& PolygonCollider2D::All() { return Registry(); }

const std::vector<PolygonCollider2D*>& PolygonCollider2D::Near(Engine::Vector2 worldPoint)
{
    static std::vector<Detail::PlacedShape*> candidates;
    static std::vector<PolygonCollider2D*> near;
    // A point that is not finite has no cell, so every collider is offered.
    if (!Index().Candidates(worldPoint.x, worldPoint.y, candidates)) return Registry();
    near.clear();
    // The downcast holds because Index() is local to this file and only this class's constructor
    // hands it to a shape. The result is a shared static vector that the next call overwrites.
    for (Detail::PlacedShape* shape : candidates) near.push_back(static_cast<PolygonCollider2D*>(shape));
    return near;
}

bool PolygonCollider2D::WorldPlaneBox(Detail::PlaneBox& box) const
{
    if (!hasSceneObject()) return false;
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner sets all four sides.
    box = {inf, inf, -inf, -inf};
    for (const Engine::Vector2 local : points) {
        const Engine::Vector3 world = transform().TransformPoint({local.x, local.y, 0.0f});
        box = {std::min(box.minX, world.x), std::min(box.minY, world.y), std::max(box.maxX, world.x),
               std::max(box.maxY, world.y)};
    }
    // No outline overlaps nothing: such a collider needs no cell.
    if (points.size() < 3) box = {0.0f, 0.0f, 0.0f, 0.0f};
    return true;
}

bool PolygonCollider2D::OverlapPoint(Engine::Vector2 worldPoint) const
{
    // The object test must come before MayContain, which reads the transform. The size test keeps
    // points.size() - 1 below from wrapping on an empty outline.
    if (!enabled || points.size() < 3 || !hasSceneObject() || !MayContain(worldPoint) ||
        !sceneObject().activeInHierarchy())
        return false;
    const Engine::Vector3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    // Count the edges a ray to +x crosses.
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Engine::Vector2 a = points[i];
        const Engine::Vector2 b = points[j];
        // The sides differ only when the edge spans the point's height, so b.y - a.y is not zero
        // here. For the square (0,0) (2,0) (2,2) (0,2) and the point (1,1), the right edge crosses
        // at x = 2 and flips, the left at x = 0 does not: inside.
        if ((a.y > local.y) != (b.y > local.y) && local.x < a.x + (local.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool PolygonCollider2D::MayContain(Engine::Vector2 worldPoint) const
{
    // Comparing the whole outline also catches a point written in place, which the grid does not
    // see.
    if (knownPoints_ != points || boundsVersion_ != Engine::Transform::changes()) {
        knownPoints_ = points;
        boundsVersion_ = Engine::Transform::changes();
        constexpr float inf = std::numeric_limits<float>::infinity();
        boundsMin_ = {inf, inf};
        boundsMax_ = {-inf, -inf};
        for (const Engine::Vector2 local : points) {
            const Engine::Vector3 world = transform().TransformPoint({local.x, local.y, 0.0f});
            boundsMin_ = {std::min(boundsMin_.x, world.x), std::min(boundsMin_.y, world.y)};
            boundsMax_ = {std::max(boundsMax_.x, world.x), std::max(boundsMax_.y, world.y)};
        }
    }
    // A margin for rounding; the exact test decides the edges.
    const auto margin = [](float low, float high) { return 1e-4f * (1.0f + std::abs(low) + std::abs(high)); };
    // Sides at 0 and 1 give 0.0002. The factor must stay below the one in the grid's Margin, or
    // the grid could leave out a collider this test accepts.
    const float mx = margin(boundsMin_.x, boundsMax_.x);
    const float my = margin(boundsMin_.y, boundsMax_.y);
    return worldPoint.x >= boundsMin_.x - mx && worldPoint.x <= boundsMax_.x + mx && worldPoint.y >= boundsMin_.y - my &&
           worldPoint.y <= boundsMax_.y + my;
}

} // namespace Vorek::Platform::Physics
