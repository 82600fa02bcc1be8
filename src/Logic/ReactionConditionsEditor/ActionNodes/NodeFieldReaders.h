#pragma once

// Readers of node fields written as small arrays (colours, vectors) and as lists of
// enumeration names, shared by the action nodes.

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

// Reads a fixed number of floats written as an array; the fallback when absent.
template <std::size_t N>
std::array<float, N> ReadFloats(Platform::Graph::NodeFields& fields, std::string_view name, std::array<float, N> fallback,
                                const char* shape)
{
    const nlohmann::json* value = fields.Raw(name);
    if (value == nullptr) return fallback;
    if (!value->is_array() || value->size() != N) fields.Fail(name, std::string("expected ") + shape);
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*value)[i].is_number()) fields.Fail(name, std::string("expected ") + shape);
        numbers[i] = (*value)[i].get<float>();
    }
    return numbers;
}

// Reads a list of enumeration values written by their names; empty when absent.
template <Platform::Core::NamedEnum E>
std::vector<E> ReadEnumList(Platform::Graph::NodeFields& fields, std::string_view name)
{
    std::vector<E> values;
    for (const std::string& text : fields.StringList(name)) {
        const auto value = Platform::Core::ParseEnum<E>(text);
        if (!value) fields.Fail(name, "unknown value \"" + text + "\"");
        values.push_back(*value);
    }
    return values;
}

} // namespace Vorek::ReactionConditionsEditor
