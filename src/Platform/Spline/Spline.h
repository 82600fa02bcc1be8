#pragma once

// A curve through control points, in its object's local space: a Catmull-Rom spline
// that passes through every point, uniform in t over its segments. A closed spline
// joins its last point back to its first. Points are read in world space through the
// object's transform.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

#include <cstdint>
#include <vector>

namespace Vorek::Platform::Spline {

class Spline final : public Engine::ScenePart {
public:
    // Local-space control points; changes take effect at the next Refresh.
    std::vector<Engine::Vector3> points;
    bool closed = false;

    // The world point at t, clamped to [0, 1]: t 0 is the first control point, t 1 the
    // last (or the first again when closed). No points: the object's world position.
    Engine::Vector3 GetPoint(float t) const
    {
        // The common case, inline: in use, placed, nothing moved since the last read.
        if (refreshed_ && !worldSegments_.empty() && worldVersion_ == Engine::Transform::changes())
            return EvaluateSegments(worldSegments_, t);
        return GetPointAnew(t);
    }
    // Where the curve and a straight segment come closest.
    struct NearestToLine {
        // The curve parameter of the curve's point.
        float t = 0.0f;
        // The curve's point and the segment's point nearest to it (world space).
        Engine::Vector3 splinePoint{};
        Engine::Vector3 linePoint{};
        float distance = 0.0f;
    };
    // The point of the curve nearest to the segment from `lineStart` to `lineEnd`
    // (world space), with the segment's point nearest to it. The curve is sampled at
    // `accuracy` + 1 evenly spaced parameters (at least 2); then each of `passes`
    // refinements samples 10 more steps within `extent` (in curve parameter, half
    // the range each pass) on either side of the best so far, keeping the nearest.
    // Ties keep the lower parameter. A segment of zero length is its start point.
    NearestToLine GetPointNearestToLine(Engine::Vector3 lineStart, Engine::Vector3 lineEnd, int accuracy = 100,
                                        int passes = 7, float extent = 0.025f) const;

    // Takes the control points into use (after a change, or when the spline is chosen
    // for a frame).
    void Refresh();

private:
    // The point of the curve through `at` (control points `count` of them) at t.
    template <class At>
    static Engine::Vector3 Evaluate(const At& at, int count, bool closed, float t);
    // One segment of the curve as a cubic in its own parameter u in [0, 1]:
    // a + b u + c u^2 + d u^3.
    struct Segment {
        Engine::Vector3 a, b, c, d;
    };
    // The segments of the curve through `count` points held in an array.
    static void MakeSegments(const Engine::Vector3* at, int count, bool closed, std::vector<Segment>& out);
    // The point at t of a curve of those segments (at least one).
    static Engine::Vector3 EvaluateSegments(const std::vector<Segment>& segments, float t)
    {
        t = t >= 0.0f ? (t <= 1.0f ? t : 1.0f) : 0.0f; // NaN reads as 0
        const int count = static_cast<int>(segments.size());
        const float scaled = t * static_cast<float>(count);
        int index = static_cast<int>(scaled);
        if (index > count - 1) index = count - 1;
        const float u = scaled - static_cast<float>(index);
        const Segment& s = segments[static_cast<std::size_t>(index)];
        return {((s.d.x * u + s.c.x) * u + s.b.x) * u + s.a.x, ((s.d.y * u + s.c.y) * u + s.b.y) * u + s.a.y,
                ((s.d.z * u + s.c.z) * u + s.b.z) * u + s.a.z};
    }
    // GetPoint past its common case: points not yet in use, no object, or a moved one.
    Engine::Vector3 GetPointAnew(float t) const;

    std::vector<Engine::Vector3> used_;
    bool usedClosed_ = false;
    bool refreshed_ = false;
    // The used points' segments in local space, made by Refresh.
    std::vector<Segment> local_;
    // The used points and their segments in world space, redone when a transform of
    // the run changed (Transform::changes()) or the points were refreshed; 0 before
    // the first.
    mutable std::vector<Engine::Vector3> world_;
    mutable std::vector<Segment> worldSegments_;
    mutable std::uint64_t worldVersion_ = 0;
};

} // namespace Vorek::Platform::Spline
