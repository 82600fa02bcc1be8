#include "Platform/Spline/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vorek::Platform::Spline {
namespace {

using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what = {})
{
    constexpr float kTolerance = 1e-5f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

struct SplineRig {
    SplineRig(std::vector<Vector3> points, bool closed)
    {
        spline.points = std::move(points);
        spline.closed = closed;
        spline.Refresh();
    }
    Engine::SceneObject object{"Spline"};
    Spline& spline = object.AddPart<Spline>();
};

const std::vector<Vector3> kZigZag = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};

TEST(Spline, PassesThroughItsPointsEvenlyInTAndOpenOrClosed)
{
    SplineRig open(kZigZag, false);
    for (int i = 0; i < 4; ++i) ExpectNear(open.spline.GetPoint(static_cast<float>(i) / 3.0f), kZigZag[i], "open " + std::to_string(i));
    SplineRig closed(kZigZag, true);
    for (int i = 0; i < 4; ++i) ExpectNear(closed.spline.GetPoint(static_cast<float>(i) / 4.0f), kZigZag[i], "closed " + std::to_string(i));
    ExpectNear(closed.spline.GetPoint(1.0f), kZigZag[0], "a closed curve ends where it starts");
}

// Points between the control points, worked out by hand from the Catmull-Rom weights.
TEST(Spline, BetweenPointsTheCurveTakesItsTangentsFromTheNeighboursOrTheDoubledEnds)
{
    SplineRig open(kZigZag, false);
    // The middle segment at a quarter: weights (-0.0703125, 0.8671875, 0.2265625, -0.0234375).
    ExpectNear(open.spline.GetPoint(1.25f / 3.0f), {1.25f, 0.84375f, 0.0f}, "middle segment");
    // The first segment at its middle, with the first point doubled: weights
    // (-0.0625, 0.5625, 0.5625, -0.0625) of (0,0), (0,0), (1,1), (2,0).
    ExpectNear(open.spline.GetPoint(0.5f / 3.0f), {0.4375f, 0.5625f, 0.0f}, "first segment");

    // Closed, the last segment runs from the last point back to the first, its tangents
    // taken from the third point and the second.
    SplineRig closed(kZigZag, true);
    // p0 = (2,0), p1 = (3,1), p2 = (0,0), p3 = (1,1) at 0.5: weights (-0.0625, 0.5625, 0.5625, -0.0625).
    ExpectNear(closed.spline.GetPoint(3.5f / 4.0f), {1.5f, 0.5f, 0.0f}, "closing segment");
}

TEST(Spline, TIsClampedAndFewPointsStillAnswer)
{
    SplineRig open(kZigZag, false);
    ExpectNear(open.spline.GetPoint(-3.0f), kZigZag.front());
    ExpectNear(open.spline.GetPoint(7.0f), kZigZag.back());

    SplineRig single({{4, 5, 6}}, false);
    ExpectNear(single.spline.GetPoint(0.7f), {4, 5, 6});

    SplineRig empty({}, false);
    empty.object.transform().position({1, 2, 3});
    ExpectNear(empty.spline.GetPoint(0.5f), {1, 2, 3}, "no points: the object's position");
}

TEST(Spline, PointsAreInWorldSpaceAndFollowTheObjectAndItsParentsAfterEveryMove)
{
    Engine::SceneObject parent{"Parent"};
    SplineRig rig(kZigZag, false);
    SplineRig local(kZigZag, false);
    rig.object.transform().SetParent(&parent.transform(), false);
    const auto expectPlaced = [&](const std::string& what) {
        for (const float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f})
            ExpectNear(rig.spline.GetPoint(t), rig.object.transform().TransformPoint(local.spline.GetPoint(t)),
                       what + " at t " + std::to_string(t));
    };
    expectPlaced("unmoved");
    rig.object.transform().localPosition({1, -2, 0.5f});
    rig.object.transform().localEulerAngles({0, 0, 90});
    expectPlaced("moved and turned");
    rig.object.transform().localScale({2, 0.5f, 1});
    expectPlaced("scaled");
    parent.transform().localPosition({-3, 4, 0});
    parent.transform().localEulerAngles({0, 0, -30});
    expectPlaced("its parent moved and turned");
    ExpectNear(rig.spline.GetPoint(0.0f), parent.transform().TransformPoint({1, -2, 0.5f}));
}

TEST(Spline, ChangedPointsTakeEffectAtTheNextRefresh)
{
    SplineRig rig(kZigZag, false);
    rig.object.transform().position({10, 0, 0});
    ExpectNear(rig.spline.GetPoint(1.0f), {13, 1, 0});
    rig.spline.points = {{0, 0, 0}, {0, 5, 0}};
    rig.spline.closed = true;
    ExpectNear(rig.spline.GetPoint(1.0f), {13, 1, 0}, "not refreshed yet");
    rig.spline.Refresh();
    ExpectNear(rig.spline.GetPoint(0.5f), {10, 5, 0}, "the new points, closed");
    ExpectNear(rig.spline.GetPoint(1.0f), {10, 0, 0});

    // A spline never refreshed reads its points as they stand.
    Engine::SceneObject object{"Fresh"};
    auto& fresh = object.AddPart<Spline>();
    fresh.points = kZigZag;
    ExpectNear(fresh.GetPoint(1.0f / 3.0f), kZigZag[1]);
}

// The nearest point of a curve to a segment, against a brute force over a polyline of
// 20,000 points of the same curve.
TEST(Spline, ThePointNearestToASegmentMatchesADensePolyline)
{
    struct Case {
        const char* what;
        Vector3 from, to;
    };
    const Case cases[] = {
        {"a segment crossing the closed outline", {0.2f, 0.1f, 0}, {3, 2.5f, 0}},
        {"a segment wholly inside", {0.1f, 0, 0}, {0.3f, 0.2f, 0}},
        {"a segment wholly outside", {4, 4, 0}, {6, 3, 0}},
        {"a segment of zero length", {-2, 0.5f, 0}, {-2, 0.5f, 0}},
    };
    // An eye-shaped closed outline, placed and turned.
    SplineRig rig({{-1.5f, 0, 0}, {0, 1, 0}, {1.5f, 0, 0}, {0, -1, 0}}, true);
    rig.object.transform().position({0.3f, -0.2f, 0});
    rig.object.transform().localEulerAngles({0, 0, 20});
    for (const Case& c : cases) {
        const auto nearest = rig.spline.GetPointNearestToLine(c.from, c.to, 100, 7, 0.025f);
        float best = 1e30f;
        const Vector3 ab = c.to - c.from;
        for (int i = 0; i <= 20000; ++i) {
            const Vector3 p = rig.spline.GetPoint(static_cast<float>(i) / 20000.0f);
            const float along =
                ab.sqrMagnitude() > 0 ? std::clamp(Vector3::Dot(p - c.from, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0;
            best = std::min(best, Vector3::Distance(p, c.from + ab * along));
        }
        EXPECT_NEAR(nearest.distance, best, 1e-3f) << c.what;
        EXPECT_NEAR(Vector3::Distance(nearest.splinePoint, nearest.linePoint), nearest.distance, 1e-5f) << c.what;
        ExpectNear(nearest.splinePoint, rig.spline.GetPoint(nearest.t), c.what);
    }
    // Crossing: the two points meet on the outline.
    EXPECT_LT(rig.spline.GetPointNearestToLine(cases[0].from, cases[0].to).distance, 1e-3f);
}

TEST(Spline, WithoutRefinementTheQueryKeepsToItsCoarseSamples)
{
    SplineRig rig({{0, 0, 0}, {1, 0, 0}}, false);
    // The curve's point nearest to the line x = 0.537 is (0.537, 0); of 10 coarse
    // samples t 0.5 (x 0.5) is the nearest, and refinement finds the point closely.
    const auto coarse = rig.spline.GetPointNearestToLine({0.537f, 1, 0}, {0.537f, 2, 0}, 10, 0, 0.025f);
    EXPECT_FLOAT_EQ(coarse.t, 0.5f);
    const auto refined = rig.spline.GetPointNearestToLine({0.537f, 1, 0}, {0.537f, 2, 0}, 10, 7, 0.1f);
    EXPECT_NEAR(refined.splinePoint.x, 0.537f, 1e-3f);
    EXPECT_NEAR(coarse.splinePoint.x, 0.5f, 1e-6f);
    EXPECT_NEAR(refined.linePoint.x, 0.537f, 1e-6f);
    EXPECT_NEAR(refined.linePoint.y, 1.0f, 1e-6f);
}

} // namespace
} // namespace Vorek::Platform::Spline
