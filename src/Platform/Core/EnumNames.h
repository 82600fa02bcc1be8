#pragma once

// Enumerations read and written by name (story files, messages). An enumeration
// takes part by specialising EnumNameTable with a constexpr array `entries` of
// name/value pairs; the tables of the component catalogue are generated.

#include <optional>
#include <string_view>
#include <utility>

namespace Vorek::Platform::Core {

template <class E>
struct EnumNameTable; // static constexpr std::array<std::pair<std::string_view, E>, N> entries

template <class E>
concept NamedEnum = requires { EnumNameTable<E>::entries; };

// The value named `name`; none for a name the enumeration does not have.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    for (const auto& [entryName, value] : EnumNameTable<E>::entries)
        if (entryName == name) return value;
    return std::nullopt;
}

// The name of `value`; empty for a value without a name.
template <NamedEnum E>
std::string_view EnumName(E value)
{
    for (const auto& [entryName, entryValue] : EnumNameTable<E>::entries)
        if (entryValue == value) return entryName;
    return {};
}

} // namespace Vorek::Platform::Core
