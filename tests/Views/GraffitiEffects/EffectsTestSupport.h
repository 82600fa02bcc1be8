#pragma once

// Chance by rule for the effect tests: each draw answers from a function of its
// bounds, so a test fixes what it cares about (a split, a range) and lets the rest
// take a plain value.

#include "Platform/Engine/Engine.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace Vorek::Testing {

class RuleRandom final : public Platform::Engine::Random::Source {
public:
    // By default: the lower bound of every draw.
    std::function<int(int, int)> ints = [](int min, int) { return min; };
    std::function<float(float, float)> floats = [](float min, float) { return min; };
    int intDraws = 0;
    int floatDraws = 0;

    float Range(float min, float max) override
    {
        ++floatDraws;
        const float value = floats(min, max);
        if (value < min || value > max) throw std::logic_error("RuleRandom: float draw outside [min, max]");
        return value;
    }
    int Range(int min, int max) override
    {
        ++intDraws;
        const int value = ints(min, max);
        if (value < min || (min < max && value >= max)) throw std::logic_error("RuleRandom: int draw outside [min, max)");
        return value;
    }
};

// Installs the source on the engine's generator for the scope.
class RandomScope {
public:
    RandomScope(Platform::Engine::Random& random, Platform::Engine::Random::Source& source) : random_(random)
    {
        random_.SetSource(&source);
    }
    ~RandomScope() { random_.SetSource(nullptr); }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

private:
    Platform::Engine::Random& random_;
};

} // namespace Vorek::Testing
