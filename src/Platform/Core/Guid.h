#pragma once

// Random GUIDs (version 4), from an injectable source so tests can fix them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Vorek::Platform::Core {

struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // 32 lower-case hexadecimal digits, no hyphens.
    std::string ToCompactString() const;

    static Guid NewGuid();
    // Replaces the generator (null restores the random one).
    using Source = std::function<Guid()>;
    static void SetSource(Source source);
};

} // namespace Vorek::Platform::Core
