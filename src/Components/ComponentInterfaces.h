#pragma once

// The interfaces component classes implement, and the little behaviour a few
// component classes carry.

#include "Platform/Core/OrderedMap.h"

#include <limits>
#include <memory>
#include <string>

namespace Vorek::Services::SaveLoadService {
class ISerializationDataContainer;
}
// Components name the save service's container without its namespace.
using ISerializationDataContainer = ::Vorek::Services::SaveLoadService::ISerializationDataContainer;

// A mood parameter (love, shark): a float that never goes below zero.
struct IMoodParam {
    virtual ~IMoodParam() = default;
    // Adds `delta`, clamps to 0 .. the largest finite float, returns the new value.
    virtual float ChangeValue(float delta) = 0;
    virtual float CurrentValueValue() const = 0;
};

// Marks the mood flags.
struct IMood {
    virtual ~IMood() = default;
};

// A component whose saved data belongs to a service's data container.
struct ILoadInitializableComponent {
    virtual ~ILoadInitializableComponent() = default;
    virtual std::shared_ptr<ISerializationDataContainer> DataContainer() const = 0;
};

inline float ChangeMoodParam(float& value, float delta)
{
    const float changed = value + delta;
    constexpr float largest = std::numeric_limits<float>::max();
    value = changed < 0.0f ? 0.0f : (changed > largest ? largest : changed);
    return value;
}

using ConditionMap = Vorek::Platform::Core::OrderedMap<std::string, bool>;

// A named story condition: the stored value when the map holds the key, else false.
inline bool GetConditionResult(const std::shared_ptr<ConditionMap>& conditions, const std::string& key)
{
    if (!conditions) return false;
    auto found = conditions->find(key);
    return found != conditions->end() && found->second;
}

// Conditions are set or not: true adds the key (a present key is left alone),
// false removes it, so the map only ever holds true values.
inline void SetConditionResult(const std::shared_ptr<ConditionMap>& conditions, const std::string& key, bool value)
{
    if (!conditions) return;
    if (value)
        conditions->try_emplace(key, true);
    else
        conditions->erase(key);
}
