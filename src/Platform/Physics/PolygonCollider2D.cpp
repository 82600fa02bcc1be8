#include "Platform/Physics/PolygonCollider2D.h"

namespace Vorek::Platform::Physics {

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
