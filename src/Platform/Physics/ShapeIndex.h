#pragma once

// The index the physics queries find their colliders with: every collider's world
// box in the XY plane, on a uniform grid. A query along the Z axis, or at a point of
// the plane, looks at the colliders of one cell only, in the order they were made,
// and then makes the same tests as a walk over all of them would: the hits and their
// order are the same. A collider is placed again when its object's transform or one
// of its parents' moves (Transform::TakeMoved) or when one of its shape fields is
// assigned (`Edited`); a shape field changed in place (an element or a coordinate
// written through it) is not seen until the next move or assignment.

#include "Platform/Engine/SceneObject.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vorek::Platform::Physics::Detail {

class ShapeIndex;

// A box in the XY plane.
struct PlaneBox {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

// What a collider kind shares with its index: its place in the grid and in the
// order of the colliders.
class PlacedShape {
public:
    PlacedShape(const PlacedShape&) = delete;
    PlacedShape& operator=(const PlacedShape&) = delete;

    // One of the shape's fields was assigned: it is placed again before the next query.
    void ShapeEdited();

protected:
    explicit PlacedShape(ShapeIndex& index);
    ~PlacedShape();

    // The world box of the shape as it stands, in the plane; false when it has none
    // (its part has no object).
    virtual bool WorldPlaneBox(PlaneBox& box) const = 0;
    virtual const Engine::ScenePart& ShapePart() const = 0;

private:
    friend class ShapeIndex;
    friend class Placements;

    ShapeIndex& index_;
    // The order the shapes were made in, across both kinds.
    std::uint64_t order_;
    // Waiting to be placed, at pendingSlot_ of the index's list.
    bool queued_ = false;
    std::size_t pendingSlot_ = 0;
    // In the grid: over the cells [x0_, x1_] x [y0_, y1_], or among the shapes too
    // large (or not finite) for cells; at placedSlot_ of the index's list.
    bool placed_ = false;
    bool oversized_ = false;
    std::int32_t x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    float extent_ = 0.0f;
    std::size_t placedSlot_ = 0;
    // The transform the shape is listed under for moves; null before it was placed.
    const Engine::Transform* tracked_ = nullptr;
};

class ShapeIndex {
public:
    ShapeIndex() = default;
    ShapeIndex(const ShapeIndex&) = delete;
    ShapeIndex& operator=(const ShapeIndex&) = delete;

    // The shapes whose cell holds the point, in the order they were made: every
    // shape whose world box, widened by the queries' rounding margin, holds it, and
    // maybe a few more. False for a point that is not finite, which the caller
    // answers by walking every shape.
    bool Candidates(float x, float y, std::vector<PlacedShape*>& out);

private:
    friend class PlacedShape;
    friend class Placements;

    void Queue(PlacedShape& shape);
    void Forget(PlacedShape& shape);
    // Moves, edits and new shapes since the last query.
    void Refresh();
    void Place(PlacedShape& shape);
    void Unplace(PlacedShape& shape);
    void Resize();

    static std::uint64_t CellKey(std::int32_t x, std::int32_t y)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
    }

    std::vector<PlacedShape*> pending_;
    std::vector<PlacedShape*> placed_;
    std::unordered_map<std::uint64_t, std::vector<PlacedShape*>> cells_;
    std::vector<PlacedShape*> oversized_;
    double extentSum_ = 0.0;
    std::size_t sizedAt_ = 0;
    float cell_ = 1.0f;
};

// A shape field that tells its shape when it is assigned. Reads go to the value
// itself; so do writes in place, which the index does not see.
template <class T>
class Edited : public T {
public:
    Edited(PlacedShape& owner, T value) : T(std::move(value)), owner_(owner) {}
    Edited(const Edited&) = delete;
    Edited& operator=(const Edited& other) { return *this = static_cast<const T&>(other); }
    Edited& operator=(const T& value)
    {
        T::operator=(value);
        owner_.ShapeEdited();
        return *this;
    }
    Edited& operator=(T&& value)
    {
        T::operator=(std::move(value));
        owner_.ShapeEdited();
        return *this;
    }

private:
    PlacedShape& owner_;
};

} // namespace Vorek::Platform::Physics::Detail
