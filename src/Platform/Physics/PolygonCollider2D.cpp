#include "Platform/Physics/PolygonCollider2D.h"

#include <algorithm>

namespace Vorek::Platform::Physics {

namespace {
std::vector<PolygonCollider2D*>& Registry()
{
    static std::vector<PolygonCollider2D*> colliders;
    return colliders;
}
} // namespace

PolygonCollider2D::PolygonCollider2D() { Registry().push_back(this); }

PolygonCollider2D::~PolygonCollider2D()
{
    auto& colliders = Registry();
    colliders.erase(std::remove(colliders.begin(), colliders.end(), this), colliders.end());
}

const std::vector<PolygonCollider2D*>& PolygonCollider2D::All() { return Registry(); }

bool PolygonCollider2D::OverlapPoint(Engine::Vector2 worldPoint) const
{
    if (!enabled || points.size() < 3 || !hasSceneObject() || !sceneObject().activeInHierarchy()) return false;
    const Engine::Vector3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    // Count the edges a ray to +x crosses.
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Engine::Vector2 a = points[i];
        const Engine::Vector2 b = points[j];
        if ((a.y > local.y) != (b.y > local.y) && local.x < a.x + (local.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace Vorek::Platform::Physics
