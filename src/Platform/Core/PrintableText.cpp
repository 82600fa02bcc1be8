/*
 * Splits the input into runs of valid UTF-8 and single invalid bytes. Each run is walked one code
 * point at a time, then the byte that ended it is escaped and the search resumes just after it.
 */
#include "Platform/Core/PrintableText.h"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <cstdio>

namespace Vorek::Platform::Core {

namespace {

void AppendEscape(std::string& out, const char* format, std::uint32_t value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, format, static_cast<unsigned>(value));
    out += escape;
}

} // namespace

std::string PrintableText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    auto at = bytes.begin();
    while (at != bytes.end()) {
        const auto validEnd = utf8::find_invalid(at, bytes.end());
        while (at != validEnd) {
            const auto start = at;
            const std::uint32_t code = utf8::unchecked::next(at);
            if (code < 0x20 || code == 0x7F)
                AppendEscape(out, "\\x%02X", code);
            else if (code >= 0x80 && code < 0xA0)
                AppendEscape(out, "\\u%04X", code);
            else
                out.append(start, at);
        }
        if (at != bytes.end()) {
            // Without the cast a negative char such as 0xFF would widen to 0xFFFFFFFF and print
            // eight digits instead of two.
            AppendEscape(out, "\\x%02X", static_cast<unsigned char>(*at));
            ++at;
        }
    }
    return out;
}

} // namespace Vorek::Platform::Core
