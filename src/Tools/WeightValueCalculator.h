#pragma once

// Weighted random choice: an entry is chosen with probability proportional to its
// weight. The total weight is summed, a float is drawn in [0, total], and the first
// entry whose running sum (in float) exceeds the draw is chosen. A weight of zero is
// never chosen; negative weights are not guarded and shift the running sum. When no
// entry qualifies (the draw equals the total, every weight is zero, or there are no
// weights) the first entry is chosen.
//
// Draws come from the engine's generator; the overloads taking a generator or the
// draw itself serve callers and tests that control chance.

#include "Platform/Engine/Engine.h"

#include <span>
#include <stdexcept>

class WeightValueCalculator {
public:
    // The chosen index into values; 0 when none qualifies.
    static int GetWeighedValue(std::span<const float> values)
    {
        return GetWeighedValue(values, ::Vorek::Platform::Engine::Engine::Current().random());
    }
    static int GetWeighedValue(std::span<const float> values, ::Vorek::Platform::Engine::Random& random)
    {
        return PickWeighed(values, random.Range(0.0f, TotalWeight(values)));
    }
    // The index chosen by `draw`, a value in [0, TotalWeight(values)].
    static int PickWeighed(std::span<const float> values, float draw)
    {
        float sum = 0.0f;
        for (std::size_t i = 0; i < values.size(); ++i) {
            sum += values[i];
            if (draw < sum) return static_cast<int>(i);
        }
        return 0;
    }

    // The chosen key of a map from key to weight, walked in its order (an OrderedMap
    // walks in insertion order); the first key when none qualifies. Throws
    // std::invalid_argument for an empty map, which has no key to give.
    template <class Map>
    static typename Map::key_type GetWeightedValueFromDict(const Map& dict)
    {
        return GetWeightedValueFromDict(dict, ::Vorek::Platform::Engine::Engine::Current().random());
    }
    template <class Map>
    static typename Map::key_type GetWeightedValueFromDict(const Map& dict, ::Vorek::Platform::Engine::Random& random)
    {
        RefuseEmpty(dict);
        float total = 0.0f;
        for (const auto& entry : dict) total += entry.second;
        return PickWeightedFromDict(dict, random.Range(0.0f, total));
    }
    template <class Map>
    static typename Map::key_type PickWeightedFromDict(const Map& dict, float draw)
    {
        RefuseEmpty(dict);
        float sum = 0.0f;
        for (const auto& entry : dict) {
            sum += entry.second;
            if (draw < sum) return entry.first;
        }
        return dict.begin()->first;
    }

    static float TotalWeight(std::span<const float> values)
    {
        float total = 0.0f;
        for (const float value : values) total += value;
        return total;
    }

private:
    template <class Map>
    static void RefuseEmpty(const Map& dict)
    {
        if (dict.begin() == dict.end())
            throw std::invalid_argument("WeightValueCalculator: an empty dictionary has no value to choose");
    }
};
