/*
 * Makes GUIDs from a replaceable process-wide source, or from a random engine while that source is
 * empty, and prints their bytes as hex in array order.
 */
#include "Platform/Core/Guid.h"

#include <random>

namespace Vorek::Platform::Core {

namespace {

Guid::Source& CurrentSource()
{
    static Guid::Source source;
    return source;
}

Guid RandomGuid()
{
    // Each thread seeds its own engine on first use, so threads share no engine state here.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); i += 8) {
        const std::uint64_t value = engine();
        for (std::size_t k = 0; k < 8; ++k) guid.bytes[i + k] = static_cast<std::uint8_t>(value >> (8 * k));
    }
    // Has to follow the fill, which would overwrite these bits; a byte 0xa7 becomes 0x47.
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0f) | 0x40); // version 4
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3f) | 0x80); // the standard variant
    return guid;
}

} // namespace

std::string Guid::ToCompactString() const
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0f]);
    }
    return text;
}

Guid Guid::NewGuid() { return CurrentSource() ? CurrentSource()() : RandomGuid(); }

void Guid::SetSource(Source source) { CurrentSource() = std::move(source); }

} // namespace Vorek::Platform::Core
