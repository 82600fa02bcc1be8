// What a spline's points cost.
//
// BM_SplinePoints: 120 points of one spline, as one pupil placement reads them (the
// 101 samples from t 0 in steps of 0.01 and the refinements), on a closed spline of
// 12 control points under a moved, turned and scaled parent. Args: whether a
// transform of the run moves between placements (the points are then placed in the
// world again), as when the clip frame changes the pupil's transform.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Spline/Spline.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Spline::Spline;

void BM_SplinePoints(benchmark::State& state)
{
    const bool moving = state.range(0) != 0;
    SceneObject parent{"Head"};
    parent.transform().localPosition({1.0f, -2.0f, 0.0f});
    parent.transform().localEulerAngles({0.0f, 0.0f, 20.0f});
    parent.transform().localScale({1.5f, 1.5f, 1.0f});
    SceneObject object{"Spline"};
    object.transform().SetParent(&parent.transform(), false);
    Spline& spline = object.AddPart<Spline>();
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 0.5235988f;
        spline.points.push_back({0.4f * std::cos(angle), 0.3f * std::sin(angle), 0.0f});
    }
    spline.closed = true;
    spline.Refresh();

    float shift = 0.0f;
    for (auto _ : state) {
        if (moving) {
            shift += 0.001f;
            object.transform().localPosition({shift, 0.0f, 0.0f});
        }
        Vector3 sum{};
        float t = 0.0f;
        for (int i = 0; i < 120; ++i) {
            const Vector3 point = spline.GetPoint(t);
            sum.x += point.x;
            sum.y += point.y;
            t += i < 101 ? 0.01f : -0.003f;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(moving ? "moved between placements" : "unmoved");
}
BENCHMARK(BM_SplinePoints)->Arg(0)->Arg(1);

} // namespace
