#pragma once

// The character questions the text layer asks: which code points are white space,
// which end a line, how UTF-8 text decodes (bad bytes become U+FFFD) and how long a
// text is in UTF-16 code units, the unit in which story data counts characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace Vorek::Platform::Text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Unicode's White_Space property.
constexpr bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Characters after which a new line starts: line feed, next line, line and paragraph separators.
constexpr bool IsLineBreak(char32_t c) { return c == 0x0A || c == 0x85 || c == 0x2028 || c == 0x2029; }

// White space at which a line may wrap: every white space but the no-break spaces.
constexpr bool IsBreakingSpace(char32_t c) { return IsWhiteSpace(c) && c != 0xA0 && c != 0x2007 && c != 0x202F; }

// Appends the code points of `text` to `out`. Each malformed sequence (a stray byte,
// a cut sequence, an overlong form, a surrogate or a value past U+10FFFF) becomes one
// U+FFFD; nothing throws.
void DecodeUtf8(std::string_view text, std::u32string& out);

// Whether every code point of `text` is white space (true for the empty text).
bool IsWhiteSpaceOnly(std::string_view text);

// The length of `text` in UTF-16 code units, malformed sequences counting as one unit each.
std::size_t Utf16Length(std::string_view text);

} // namespace Vorek::Platform::Text
