/*
 * Finds the pair of keys around a time by binary search and blends their values and slopes, after
 * early returns that guarantee a key on both sides. Linear builds its line as two such keys.
 */
#include "Platform/Engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Vorek::Platform::Engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero. Linear(0, 0, 2, 6) has slope 3, and Evaluate(1) gives 0.75
    // + 3 - 0.75 = 3.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0.0f;
    // NaN fails both comparisons below and would send the search to the end, where there is no
    // next key.
    if (std::isnan(time)) return keys.front().value;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Vorek::Platform::Engine
