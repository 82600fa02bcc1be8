#pragma once

// 3D physics queries: colliders on scene objects and rays cast against them, one
// collider or every collider of the run filtered by layer. Colliders register
// themselves while they live; a disabled collider, or one whose object is inactive
// in the hierarchy, is not hit.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Physics/ShapeIndex.h"

#include <cstdint>
#include <vector>

namespace Vorek::Platform::Physics {

class Collider;

struct Ray {
    Engine::Vector3 origin{};
    // Normalised, or zero (a zero ray hits nothing).
    Engine::Vector3 direction{};
};

struct RaycastHit {
    // Null when nothing was hit.
    Collider* collider = nullptr;
    Engine::Vector3 point{};
    Engine::Vector3 normal{};
    float distance = 0.0f;
    // The texture coordinate at the point; (0, 0) on colliders that have none.
    Engine::Vector2 textureCoord{};
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The shape fields (a box's centre and size, a mesh's vertices) are read again
// after they are assigned; write them whole rather than in place.
class Collider : public Engine::ScenePart, public Detail::PlacedShape {
public:
    ~Collider() override;

    bool enabled = true;
    // A trigger collider is hit only by queries that collide with triggers.
    bool isTrigger = false;

    // Whether the collider takes part in queries now: enabled, on an object active in
    // the hierarchy.
    bool Active() const;
    // The ray against this collider alone, up to maxDistance along it. Fills `hit`
    // and returns true on a hit; leaves `hit` as it was otherwise.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

    // Whether the ray, up to maxDistance, meets the world box around the collider: the
    // quick test a query makes before the exact one. The box is kept until a transform
    // of the run or the collider's shape changes.
    bool RayMayHit(const Ray& ray, float maxDistance) const;

    struct Bounds {
        Engine::Vector3 min{};
        Engine::Vector3 max{};
    };

protected:
    Collider();

    bool WorldPlaneBox(Detail::PlaneBox& box) const override;
    const Engine::ScenePart& ShapePart() const override { return *this; }
    // The world box around the shape as it stands; its object has a transform.
    virtual Bounds WorldBounds() const = 0;
    // Whether the shape's own fields changed since the last call, which remembers them.
    virtual bool ShapeChanged() const = 0;

private:
    mutable Bounds bounds_{};
    // Transform::changes() when the box was made; 0 before the first.
    mutable std::uint64_t boundsVersion_ = 0;
};

// A box centred on `center` with edges `size`, in its object's local space.
class BoxCollider final : public Collider {
public:
    Detail::Edited<Engine::Vector3> center{*this, {}};
    Detail::Edited<Engine::Vector3> size{*this, {1.0f, 1.0f, 1.0f}};

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

protected:
    Bounds WorldBounds() const override;
    bool ShapeChanged() const override;

private:
    mutable Engine::Vector3 knownCenter_{};
    mutable Engine::Vector3 knownSize_{};
};

// A mesh of triangles in its object's local space, each vertex with a texture
// coordinate; a hit reports the coordinate interpolated at the point.
class MeshCollider final : public Collider {
public:
    Detail::Edited<std::vector<Engine::Vector3>> vertices{*this, {}};
    std::vector<Engine::Vector2> uv;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    // A flat quad of width by height centred on the object, facing -z, with (0, 0) at
    // its bottom-left corner and (1, 1) at its top-right.
    void SetQuad(float width, float height);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

protected:
    Bounds WorldBounds() const override;
    bool ShapeChanged() const override;

private:
    mutable std::vector<Engine::Vector3> knownVertices_;
};

struct Physics {
    // Includes every layer.
    static constexpr int AllLayers = ~0;
    // Triggers are hit unless a query ignores them.
    static constexpr bool queriesHitTriggers = true;

    // The nearest hit among the colliders whose object's layer is in layerMask;
    // equal distances keep the collider that registered first. A ray along the Z
    // axis looks only at the colliders the index has over its point.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first (equal distances in registration order); clears `hits` first.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance,
                           int layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace Vorek::Platform::Physics
