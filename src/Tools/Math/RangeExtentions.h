#pragma once

#include "Platform/Engine/Engine.h"
#include "Tools/Math/Range.h"

namespace Vorek::Tools::Math {

// Random draws over a range, from the engine's generator or a given one.
class RangeExtentions {
public:
    // A float in [Min, Max], both ends possible.
    static float GetRandomFromRange(const Range<float>& range)
    {
        return GetRandomFromRange(range, Platform::Engine::Engine::Current().random());
    }
    static float GetRandomFromRange(const Range<float>& range, Platform::Engine::Random& random)
    {
        return random.Range(range.Min, range.Max);
    }

    // An integer in [Min, Max), never Max, as a float.
    static float GetRandomFromRange(const Range<int>& range)
    {
        return GetRandomFromRange(range, Platform::Engine::Engine::Current().random());
    }
    static float GetRandomFromRange(const Range<int>& range, Platform::Engine::Random& random)
    {
        return static_cast<float>(random.Range(range.Min, range.Max));
    }
};

} // namespace Vorek::Tools::Math
