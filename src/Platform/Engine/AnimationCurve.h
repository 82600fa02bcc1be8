#pragma once

// A curve of keys, each a time, a value and the slopes on either side, evaluated by
// cubic Hermite interpolation between neighbouring keys. Before the first key the
// curve holds the first value, after the last the last value; a curve without keys
// is 0 everywhere.

#include <vector>

namespace Vorek::Platform::Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in increasing time.
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    std::vector<Keyframe> keys;
};

} // namespace Vorek::Platform::Engine
