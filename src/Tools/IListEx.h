#pragma once

// List helpers.

#include "Platform/Engine/Engine.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

class IListEx {
public:
    // A new list of the elements from `index` on, at most `count` of them: when
    // index + count passes the end, the range stops at the end. Throws
    // std::out_of_range when index lies outside 0..size or count is negative.
    template <class T>
    static std::vector<T> GetValidRangeFromList(const std::vector<T>& list, int index, int count)
    {
        const auto size = static_cast<long long>(list.size());
        if (index < 0 || index > size || count < 0)
            throw std::out_of_range("IListEx::GetValidRangeFromList: index " + std::to_string(index) + " and count " +
                                    std::to_string(count) + " do not fit a list of " + std::to_string(size));
        const long long available = size - index;
        const long long taken = count > available ? available : count;
        const auto first = list.begin() + index;
        return std::vector<T>(first, first + static_cast<std::ptrdiff_t>(taken));
    }

    // The element at an integer draw in [0, size) from the engine's generator, or the
    // element type's default value (null, 0) when the list is empty.
    template <class List>
    static typename List::value_type RandomElement(const List& source)
    {
        if (source.empty()) return typename List::value_type{};
        return RandomElement(source, ::Vorek::Platform::Engine::Engine::Current().random());
    }
    template <class List>
    static typename List::value_type RandomElement(const List& source, ::Vorek::Platform::Engine::Random& random)
    {
        if (source.empty()) return typename List::value_type{};
        const int at = random.Range(0, static_cast<int>(source.size()));
        return source[static_cast<std::size_t>(at)];
    }
};
