#pragma once

#include <utility>

namespace Vorek::Tools {

// A key and a value, where stored data needs a list of pairs in place of a map.
template <class TKey, class TValue>
struct PairSet {
    PairSet() = default;
    PairSet(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    TKey Key{};
    TValue Value{};
};

} // namespace Vorek::Tools
