#pragma once

// A 2D collider shaped by a closed polygon in its object's local space. The touch
// input asks it whether a world point falls inside.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Physics/ShapeIndex.h"

#include <cstdint>
#include <vector>

namespace Vorek::Platform::Physics {

class PolygonCollider2D : public Engine::ScenePart, public Detail::PlacedShape {
public:
    // Registers the collider for as long as it lives.
    PolygonCollider2D();
    ~PolygonCollider2D() override;

    // Every live 2D collider, in the order they were made.
    static const std::vector<PolygonCollider2D*>& All();
    // The colliders that may overlap the world point, in the order they were made:
    // every one for which OverlapPoint can be true, from an index of their boxes,
    // and maybe a few more. What a 2D query walks.
    static const std::vector<PolygonCollider2D*>& Near(Engine::Vector2 worldPoint);

    // The outline, in order; the last point joins the first. Read again after it
    // is assigned: write it whole rather than in place.
    Detail::Edited<std::vector<Engine::Vector2>> points{*this, {}};
    bool enabled = true;

    // Whether the world point lies inside the outline as the object's transform
    // places it (flips and scales included), by the even-odd rule. A disabled
    // collider, or one whose object is inactive in the hierarchy, overlaps nothing,
    // as a physics query would not see it.
    bool OverlapPoint(Engine::Vector2 worldPoint) const;

protected:
    bool WorldPlaneBox(Detail::PlaneBox& box) const override;
    const Engine::ScenePart& ShapePart() const override { return *this; }

private:
    // Whether the point can be inside: the world rectangle around the outline, kept
    // until a transform of the run or the outline changes.
    bool MayContain(Engine::Vector2 worldPoint) const;

    mutable std::vector<Engine::Vector2> knownPoints_;
    mutable Engine::Vector2 boundsMin_{};
    mutable Engine::Vector2 boundsMax_{};
    // Transform::changes() when the rectangle was made; 0 before the first.
    mutable std::uint64_t boundsVersion_ = 0;
};

} // namespace Vorek::Platform::Physics
