#pragma once

// What the assembling-letters animation moves: the pieces and the letters, the pieces
// only, the letters only, or only the letters' turn. Story files name the values.

#include "Platform/Core/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Vorek::Views::GraffitiEffects {

enum class AssembleAnimationType : int { Full = 0, OnlyTriangles = 1, OnlyChars = 2, OnlyRotation = 3 };

} // namespace Vorek::Views::GraffitiEffects

namespace Vorek::Platform::Core {

template <>
struct EnumNameTable<Views::GraffitiEffects::AssembleAnimationType> {
    using Type = Views::GraffitiEffects::AssembleAnimationType;
    static constexpr std::array<std::pair<std::string_view, Type>, 4> entries{{
        {"Full", Type::Full},
        {"OnlyTriangles", Type::OnlyTriangles},
        {"OnlyChars", Type::OnlyChars},
        {"OnlyRotation", Type::OnlyRotation},
    }};
};

} // namespace Vorek::Platform::Core
