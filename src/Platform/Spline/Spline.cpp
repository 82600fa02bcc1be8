#include "Platform/Spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace Vorek::Platform::Spline {

using Engine::Vector3;

namespace {

// The index of control point `index` of `count`: wrapped on a closed curve, held at the
// ends of an open one (its end tangents come from doubled end points).
// `index` lies within one point of the ends: from -1 to count + 1, with count >= 2.
int PointIndex(int index, int count, bool closed)
{
    if (index < 0) return closed ? index + count : 0;
    if (index >= count) return closed ? index - count : count - 1;
    return index;
}

inline Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Uniform Catmull-Rom weights of the four points; they sum to 1.
    const float w0 = 0.5f * (-u3 + 2.0f * u2 - u);
    const float w1 = 0.5f * (3.0f * u3 - 5.0f * u2 + 2.0f);
    const float w2 = 0.5f * (-3.0f * u3 + 4.0f * u2 + u);
    const float w3 = 0.5f * (u3 - u2);
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y,
            w0 * p0.z + w1 * p1.z + w2 * p2.z + w3 * p3.z};
}

} // namespace

template <class At>
Vector3 Spline::Evaluate(const At& at, int count, bool closed, float t)
{
    if (count == 1) return at(0);
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const int segments = closed ? count : count - 1;
    const float scaled = t * static_cast<float>(segments);
    const int segment = std::min(static_cast<int>(scaled), segments - 1);
    const float u = scaled - static_cast<float>(segment);
    return CatmullRom(at(PointIndex(segment - 1, count, closed)), at(PointIndex(segment, count, closed)),
                      at(PointIndex(segment + 1, count, closed)), at(PointIndex(segment + 2, count, closed)), u);
}

Vector3 Spline::GetPointAnew(float t) const
{
    const bool placed = hasSceneObject();
    if (!refreshed_) {
        // Not taken into use yet: the points as they stand, each placed on its own.
        if (points.empty()) return placed ? transform().position() : Vector3{};
        const auto at = [&](int index) {
            const Vector3 local = points[static_cast<std::size_t>(index)];
            return placed ? transform().TransformPoint(local) : local;
        };
        return Evaluate(at, static_cast<int>(points.size()), closed, t);
    }
    if (used_.empty()) return placed ? transform().position() : Vector3{};
    if (used_.size() == 1) return placed ? transform().TransformPoint(used_.front()) : used_.front();
    if (!placed) return EvaluateSegments(local_, t);
    // A curve's point is a weighted mean of control points, so it may be taken among
    // the world points; those and their segments are made again only after something
    // moved.
    if (worldVersion_ != Engine::Transform::changes()) {
        const Engine::Transform& placement = transform();
        world_.resize(used_.size());
        for (std::size_t i = 0; i < used_.size(); ++i) world_[i] = placement.TransformPoint(used_[i]);
        MakeSegments(world_.data(), static_cast<int>(world_.size()), usedClosed_, worldSegments_);
        worldVersion_ = Engine::Transform::changes();
    }
    return EvaluateSegments(worldSegments_, t);
}

void Spline::MakeSegments(const Vector3* at, int count, bool closed, std::vector<Segment>& out)
{
    const int segments = closed ? count : count - 1;
    out.resize(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const Vector3& p0 = at[PointIndex(i - 1, count, closed)];
        const Vector3& p1 = at[PointIndex(i, count, closed)];
        const Vector3& p2 = at[PointIndex(i + 1, count, closed)];
        const Vector3& p3 = at[PointIndex(i + 2, count, closed)];
        // The uniform Catmull-Rom weights of CatmullRom, gathered by power of u.
        Segment& segment = out[static_cast<std::size_t>(i)];
        segment.a = p1;
        segment.b = (p2 - p0) * 0.5f;
        segment.c = (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * 0.5f;
        segment.d = (p1 * 3.0f - p0 - p2 * 3.0f + p3) * 0.5f;
    }
}

void Spline::Refresh()
{
    used_ = points;
    usedClosed_ = closed;
    refreshed_ = true;
    worldVersion_ = 0;
    if (used_.size() >= 2) MakeSegments(used_.data(), static_cast<int>(used_.size()), usedClosed_, local_);
    else local_.clear();
}

namespace {

// The point of the segment from `a` along `ab` (its squared length `abLength2`)
// nearest to `p`.
inline Vector3 NearestOnSegment(Vector3 a, Vector3 ab, float abLength2, Vector3 p)
{
    if (abLength2 <= 0.0f) return a;
    const float along = std::clamp(Vector3::Dot(p - a, ab) / abLength2, 0.0f, 1.0f);
    return a + ab * along;
}

} // namespace

Spline::NearestToLine Spline::GetPointNearestToLine(Vector3 lineStart, Vector3 lineEnd, int accuracy, int passes,
                                                    float extent) const
{
    const Vector3 ab = lineEnd - lineStart;
    const float abLength2 = ab.sqrMagnitude();
    NearestToLine best;
    float bestDistance2 = -1.0f;
    const auto consider = [&](float t) {
        const Vector3 point = GetPoint(t);
        const Vector3 onLine = NearestOnSegment(lineStart, ab, abLength2, point);
        const float distance2 = (point - onLine).sqrMagnitude();
        if (bestDistance2 < 0.0f || distance2 < bestDistance2) {
            bestDistance2 = distance2;
            best.t = t;
            best.splinePoint = point;
            best.linePoint = onLine;
        }
    };
    const int samples = std::max(accuracy, 1);
    for (int i = 0; i <= samples; ++i) consider(static_cast<float>(i) / static_cast<float>(samples));
    constexpr int kRefineSteps = 10;
    float range = std::isnan(extent) ? 0.0f : std::abs(extent);
    for (int pass = 0; pass < passes && range > 0.0f; ++pass, range *= 0.5f) {
        const float centre = best.t;
        const float from = std::max(centre - range, 0.0f);
        const float to = std::min(centre + range, 1.0f);
        for (int i = 0; i <= kRefineSteps; ++i)
            consider(from + (to - from) * static_cast<float>(i) / static_cast<float>(kRefineSteps));
    }
    best.distance = std::sqrt(std::max(bestDistance2, 0.0f));
    return best;
}

} // namespace Vorek::Platform::Spline
