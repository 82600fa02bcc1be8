/*
 * Casts rays against box and mesh colliders and reports the nearest hit or all of them.
 * Constructing a collider puts it in a shared registry and ties it to a shared index of boxes in
 * the XY plane. A query takes candidates from one of the two, drops those whose world box the ray
 * misses, then those ruled out by state, layer or trigger rules, and runs the exact shape test on
 * the rest. World boxes are cached and computed again when the shape or the transform change
 * counter differs. The registry and the candidate list are statics without locking here, so
 * colliders and queries belong on one thread.
 */
#include "Platform/Physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorek::Platform::Physics {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Every live collider, in the order they were made.
std::vector<Collider*>& Registry()
{
    // Built on first use, so a collider constructed during static initialisation already finds it.
    static std::vector<Collider*> colliders;
    return colliders;
}

// The colliders' boxes in the plane. Never destroyed: a collider may go at the very
// end of the process.
Detail::ShapeIndex& Index()
{
    static auto* index = new Detail::ShapeIndex();
    return *index;
}

// X cross Y gives +Z. Swapping the arguments flips the sign, and the mesh test tells front from
// back by that sign.
Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

Vector3 Axis(int axis) { return {axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f}; }

// A collider flattened to nothing along some axis has no inside to hit, and its
// local space cannot be reached from the world.
bool Degenerate(const Engine::Transform& transform)
{
    const Vector3 scale = transform.lossyScale();
    return scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f;
}

// The ray's direction, normalised; zero when it has none.
Vector3 Direction(const Ray& ray) { return ray.direction.normalized(); }

// The colliders a ray may meet, in the order they were made: those the index has
// over the ray's point when the ray runs along the Z axis, every one otherwise.
template <class Visit>
void ForCandidates(const Ray& ray, Visit&& visit)
{
    const Vector3 direction = Direction(ray);
    // Kept between queries to spare an allocation. A visit must not start another query, which
    // would hand this same list to the index in the middle of the loop.
    static std::vector<Detail::PlacedShape*> candidates;
    // The comparison with zero is exact, so a slightly tilted ray takes the full walk below. So
    // does a ray for which the index answers false.
    if (direction.x == 0.0f && direction.y == 0.0f && direction.z != 0.0f &&
        Index().Candidates(ray.origin.x, ray.origin.y, candidates)) {
        for (Detail::PlacedShape* shape : candidates) visit(*static_cast<Collider*>(shape));
        return;
    }
    for (Collider* collider : Registry()) visit(*collider);
}

bool LayerInMask(int layer, int layerMask)
{
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are refused first.
    if (layer < 0 || layer > 31) return false;
    // Unsigned, so that bit 31 shifts down without dragging the sign along. Mask 9 has bits 0 and
    // 3: for layer 3, 9 >> 3 is 1 and passes; for layer 1, 9 >> 1 is 4, whose lowest bit is 0.
    return (static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer) & 1u) != 0;
}

bool TriggerCounts(const Collider& collider, QueryTriggerInteraction triggers)
{
    if (!collider.isTrigger) return true;
    switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
    }
    // Reached for UseGlobal: the collider is a trigger and the query leaves the choice to the
    // global switch.
    return Physics::queriesHitTriggers;
}

bool Queried(const Collider& collider, int layerMask, QueryTriggerInteraction triggers)
{
    // Active comes first because it also checks that there is a scene object, which the layer
    // lookup needs.
    return collider.Active() && LayerInMask(collider.sceneObject().layer(), layerMask) &&
           TriggerCounts(collider, triggers);
}

} // namespace

// --- Collider --------------------------------------------------------------------

Collider::Collider() : PlacedShape(Index()) { Registry().push_back(this); }

Collider::~Collider()
{
    auto& colliders = Registry();
    // The erase keeps the others in creation order, which decides between equally distant hits in
    // the queries.
    colliders.erase(std::remove(colliders.begin(), colliders.end(), this), colliders.end());
}

bool Collider::WorldPlaneBox(Detail::PlaneBox& box) const
{
    if (!hasSceneObject()) return false;
    const Bounds bounds = WorldBounds();
    // Depth is dropped: the index is asked about rays along Z, for which x and y alone decide.
    box = {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
    return true;
}

// A disabled or inactive collider stays registered, so this is asked on each query rather than at
// registration.
bool Collider::Active() const { return enabled && hasSceneObject() && sceneObject().activeInHierarchy(); }

// A cheap filter ahead of the exact test: it may let a miss through, but must not refuse a ray
// that would hit. It compares the stretches of the ray lying between the box's planes on each
// axis; where all three overlap, the ray is inside the box.
bool Collider::RayMayHit(const Ray& ray, float maxDistance) const
{
    if (!hasSceneObject()) return false;
    // ShapeChanged stores the new shape while comparing, so it reports a change once. That one
    // answer has to lead to new bounds here.
    const bool reshaped = ShapeChanged();
    if (reshaped || boundsVersion_ != Engine::Transform::changes()) {
        bounds_ = WorldBounds();
        boundsVersion_ = Engine::Transform::changes();
    }
    const Vector3 direction = Direction(ray);
    // A ray without a direction is for the exact test to refuse.
    if (direction == Vector3::zero()) return true;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A margin for rounding: flat shapes have no thickness, and the exact test
        // decides the edges.
        const float low = Component(bounds_.min, axis);
        const float high = Component(bounds_.max, axis);
        // Grows with the coordinates, as float rounding does: a side from -1 to 3 gets 0.0005, one
        // from 999 to 1000 gets 0.2.
        const float margin = 1e-4f * (1.0f + std::abs(low) + std::abs(high));
        const float from = Component(ray.origin, axis);
        const float step = Component(direction, axis);
        // Parallel to these two planes, the ray has no crossing to divide for; its origin is
        // either between them or the box is missed.
        if (step == 0.0f) {
            if (from < low - margin || from > high + margin) return false;
            continue;
        }
        float near = (low - margin - from) / step;
        float far = (high + margin - from) / step;
        // A ray running towards negative coordinates meets the high plane first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    // A box around the origin passes, for example with enter -2 and leave 3, since a mesh can have
    // faces ahead of a ray that starts within its bounds.
    return leave >= 0.0f && enter <= maxDistance;
}

namespace {
// The box around points of a local space, placed in the world.
template <class Points>
Collider::Bounds BoundsOf(const Engine::Transform& place, const Points& points)
{
    // Starts inside out, so the first point sets both corners. Without points the box would stay
    // inverted, which is why an empty mesh does not come here.
    Vector3 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                std::numeric_limits<float>::infinity()};
    Vector3 max = -min;
    for (const Vector3& local : points) {
        const Vector3 world = place.TransformPoint(local);
        min = {std::min(min.x, world.x), std::min(min.y, world.y), std::min(min.z, world.z)};
        max = {std::max(max.x, world.x), std::max(max.y, world.y), std::max(max.z, world.z)};
    }
    return {min, max};
}
} // namespace

// --- BoxCollider -----------------------------------------------------------------

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const Vector3 direction = Direction(ray);
    // The negated comparison also refuses a maxDistance that is not a number.
    if (!Active() || direction == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    const Engine::Transform& place = transform();
    if (Degenerate(place)) return false;

    // Points along the ray map to local space with the same parameter, so the slabs
    // are crossed in local space and the distances stay world distances.
    const Vector3 origin = place.InverseTransformPoint(ray.origin);
    // Deliberately not normalised. Take a box of size 1 scaled by 2 and a ray from z = -5 towards
    // +z: the local origin is -2.5 and the local step 0.5, so the face at -0.5 is met at 2 / 0.5 =
    // 4, the world distance.
    const Vector3 along = place.InverseTransformPoint(ray.origin + direction) - origin;
    // A negative size counts as its absolute value; otherwise low and high would trade places and
    // the parallel check below would refuse points inside.
    const Vector3 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = Component(origin, axis);
        const float step = Component(along, axis);
        const float low = Component(center, axis) - Component(half, axis);
        const float high = Component(center, axis) + Component(half, axis);
        if (step == 0.0f) {
            if (from < low || from > high) return false;
            continue;
        }
        float near = (low - from) / step;
        float far = (high - from) / step;
        if (near > far) std::swap(near, far);
        // The ray is inside only after entering the last of the three slabs, so that axis names
        // the face that was hit. On an exact tie, as at an edge, the lower axis keeps it.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    // A ray that starts inside the box does not hit it.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;

    // The face's normal in world space: across the world images of its two edges,
    // turned against the ray.
    const Vector3 localPoint = origin + along * enter;
    const Vector3 base = place.TransformPoint(localPoint);
    // The edges run along the two axes other than enterAxis: for 2 these are 0 and 1. Crossing
    // their world images keeps the normal perpendicular to the face under uneven scale, where a
    // transformed local normal could tilt.
    const Vector3 edgeA = place.TransformPoint(localPoint + Axis((enterAxis + 1) % 3)) - base;
    const Vector3 edgeB = place.TransformPoint(localPoint + Axis((enterAxis + 2) % 3)) - base;
    Vector3 normal = Cross(edgeA, edgeB).normalized();
    if (Vector3::Dot(normal, direction) > 0.0f) normal = -normal;

    // The query is const but the hit hands out a mutable collider; nothing is changed through it
    // here.
    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = ray.origin + direction * enter;
    hit.normal = normal;
    hit.distance = enter;
    hit.textureCoord = Vector2::zero();
    return true;
}

Collider::Bounds BoxCollider::WorldBounds() const
{
    const Vector3 half = size * 0.5f;
    Vector3 corners[8];
    // The three low bits of i pick the sides: i = 5 (binary 101) is +x, -y, +z. Both signs of each
    // half are visited, so a negative size gives the same box.
    for (int i = 0; i < 8; ++i)
        corners[i] = {center.x + ((i & 1) != 0 ? half.x : -half.x), center.y + ((i & 2) != 0 ? half.y : -half.y),
                      center.z + ((i & 4) != 0 ? half.z : -half.z)};
    return BoundsOf(transform(), corners);
}

bool BoxCollider::ShapeChanged() const
{
    // Compares with the shape seen at the last call and remembers the new one, so a caller that
    // ignores a true answer will not get it again.
    if (knownCenter_ == center && knownSize_ == size) return false;
    knownCenter_ = center;
    knownSize_ = size;
    return true;
}

// --- MeshCollider ----------------------------------------------------------------

Collider::Bounds MeshCollider::WorldBounds() const
{
    // A single point at the object's position, in place of the inverted infinite box that no
    // points would give.
    if (vertices.empty()) return {transform().position(), transform().position()};
    return BoundsOf(transform(), vertices);
}

bool MeshCollider::ShapeChanged() const
{
    // Compares the vertices one by one, so in-place edits are noticed at a cost that grows with
    // the mesh. Triangles are left out because the bounds cover the vertices whether or not a
    // triangle uses them.
    if (knownVertices_ == vertices) return false;
    knownVertices_ = vertices;
    return true;
}

void MeshCollider::SetQuad(float width, float height)
{
    // The quad is centred on the local origin: width 2 and height 1 give corners at x ±1 and y
    // ±0.5. Making just one of the two negative would turn its front towards +z.
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    vertices = {{-x, -y, 0.0f}, {-x, y, 0.0f}, {x, y, 0.0f}, {x, -y, 0.0f}};
    uv = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    // Wound so that both faces look towards -z.
    triangles = {0, 1, 2, 0, 2, 3};
}

// Tests each triangle in world space with the Möller–Trumbore method and keeps the nearest
// front-face hit. No inverse transform is needed, so unlike the box it has no check for a
// flattened scale.
bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const Vector3 direction = Direction(ray);
    if (!Active() || direction == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    const Engine::Transform& place = transform();
    const bool hasUv = uv.size() == vertices.size();

    bool found = false;
    // Starts as the limit and shrinks with each hit, so one comparison serves both range and
    // nearness.
    float nearest = maxDistance;
    Vector3 nearestNormal{};
    Vector2 nearestUv{};
    // Leaves out an incomplete last triangle: 8 indices are read as 6.
    const std::size_t count = triangles.size() - triangles.size() % 3;
    for (std::size_t i = 0; i < count; i += 3) {
        const int ia = triangles[i];
        const int ib = triangles[i + 1];
        const int ic = triangles[i + 2];
        const auto inRange = [this](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertices.size(); };
        // An index outside the vertices skips its triangle and leaves the rest of the mesh
        // hittable.
        if (!inRange(ia) || !inRange(ib) || !inRange(ic)) continue;
        const Vector3 a = place.TransformPoint(vertices[static_cast<std::size_t>(ia)]);
        const Vector3 b = place.TransformPoint(vertices[static_cast<std::size_t>(ib)]);
        const Vector3 c = place.TransformPoint(vertices[static_cast<std::size_t>(ic)]);
        const Vector3 ab = b - a;
        const Vector3 ac = c - a;
        const Vector3 face = Cross(ab, ac);
        // Only the front face is hit: the side that the winding's normal looks to.
        if (!(Vector3::Dot(face, direction) < 0.0f)) continue;

        const Vector3 p = Cross(direction, ac);
        // Equals minus the dot of face and direction, so it is positive for the front faces that
        // got this far; the next check keeps a vanishing one out of the division.
        const float determinant = Vector3::Dot(ab, p);
        if (std::abs(determinant) <= std::numeric_limits<float>::min()) continue;
        const float inverse = 1.0f / determinant;
        const Vector3 fromA = ray.origin - a;
        const float u = Vector3::Dot(fromA, p) * inverse;
        // u is the weight of corner b and v that of c; a gets what remains. The point is in the
        // triangle when none of the three is negative, edges included.
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = Cross(fromA, ab);
        const float v = Vector3::Dot(direction, q) * inverse;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float distance = Vector3::Dot(ac, q) * inverse;
        // A hit exactly at maxDistance counts while nothing is found yet; after that an equal
        // distance leaves the earlier triangle in place, as on the shared diagonal of a quad.
        if (distance < 0.0f || distance > nearest || (found && distance == nearest)) continue;

        found = true;
        nearest = distance;
        nearestNormal = face.normalized();
        if (hasUv) {
            // With u = 0.25 and v = 0.25, w is 0.5: half of a's coordinate plus a quarter each of
            // b's and c's.
            const float w = 1.0f - u - v;
            const Vector2 ua = uv[static_cast<std::size_t>(ia)];
            const Vector2 ub = uv[static_cast<std::size_t>(ib)];
            const Vector2 uc = uv[static_cast<std::size_t>(ic)];
            nearestUv = {ua.x * w + ub.x * u + uc.x * v, ua.y * w + ub.y * u + uc.y * v};
        }
    }
    if (!found) return false;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.point = ray.origin + direction * nearest;
    hit.normal = nearestNormal;
    hit.distance = nearest;
    // Stays zero when the mesh does not have exactly one uv per vertex.
    hit.textureCoord = nearestUv;
    return true;
}

// --- Queries ---------------------------------------------------------------------

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    // Tests the candidates one after another and keeps the closest hit. When nothing is found, the
    // caller's hit is left as it was.
    bool found = false;
    RaycastHit candidate;
    ForCandidates(ray, [&](Collider& collider) {
        if (!collider.RayMayHit(ray, maxDistance) || !Queried(collider, layerMask, triggers)) return;
        if (!collider.Raycast(ray, candidate, maxDistance)) return;
        // Strictly nearer is required, so of two colliders at the same distance the one made first
        // wins.
        if (found && !(candidate.distance < hit.distance)) return;
        hit = candidate;
        found = true;
    });
    return found;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers)
{
    // Earlier results go, but the vector keeps its capacity, so a caller that reuses it seldom
    // allocates.
    hits.clear();
    RaycastHit candidate;
    ForCandidates(ray, [&](Collider& collider) {
        if (!collider.RayMayHit(ray, maxDistance) || !Queried(collider, layerMask, triggers)) return;
        if (collider.Raycast(ray, candidate, maxDistance)) hits.push_back(candidate);
    });
    // Few hits, and no scratch memory: an insertion sort keeps equal distances in order.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // Distances 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. The strict comparison in the loop
        // stops at an equal distance, which keeps creation order.
        const RaycastHit moving = hits[i];
        std::size_t j = i;
        for (; j > 0 && moving.distance < hits[j - 1].distance; --j) hits[j] = hits[j - 1];
        hits[j] = moving;
    }
}

} // namespace Vorek::Platform::Physics
