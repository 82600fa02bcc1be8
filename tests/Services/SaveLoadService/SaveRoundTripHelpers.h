#pragma once

// What the round-trip test does with each savable class, by run-time type. The
// helpers of the whole catalogue are made in slices, each in a source of its own
// (see SaveRoundTripHelpersOf.h), so that no one file builds every class.

#include "Platform/Ecs/IComponent.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Vorek::Testing {

// What the test does with one class: fill a component with values unlike its
// starting ones, check every field changed, compare two components.
struct ClassHelpers {
    std::vector<std::string> (*fill)(Platform::Ecs::IComponent& component, int seed);
    std::string (*unchangedField)(const Platform::Ecs::IComponent& fresh, const Platform::Ecs::IComponent& filled,
                                  const std::vector<std::string>& unfilled);
    std::string (*difference)(const Platform::Ecs::IComponent& expected, const Platform::Ecs::IComponent& actual);
};

using ClassHelperMap = std::map<std::type_index, ClassHelpers>;

// Adds the helpers of slice `Slice` (from 1) of `Slices` equal slices of the savable classes.
template <int Slice, int Slices>
void AddClassHelpers(ClassHelperMap& helpers);

} // namespace Vorek::Testing
