#pragma once

#include <utility>

namespace Vorek::Tools::Math {

// A pair of bounds, kept as given: nothing orders or checks them.
template <class T>
struct Range {
    T Min{};
    T Max{};

    Range() = default;
    constexpr Range(T min, T max) : Min(std::move(min)), Max(std::move(max)) {}

    bool operator==(const Range&) const = default;
};

}  // namespace Vorek::Tools::Math
