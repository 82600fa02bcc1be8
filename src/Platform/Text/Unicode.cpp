#include "Platform/Text/Unicode.h"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <iterator>
#include <string>

namespace Vorek::Platform::Text {

namespace {

// Hands each code point of `text` to the consumer; each ill-formed sequence reads as
// one replacement character, as the UTF-8 library's repair makes it. Only a text
// with such a sequence is copied (from it on) to be repaired.
template <class Consumer>
void ForEachCodePoint(std::string_view text, Consumer consumer)
{
    auto at = text.begin();
    const auto bad = utf8::find_invalid(at, text.end());
    while (at != bad) consumer(static_cast<char32_t>(utf8::unchecked::next(at)));
    if (bad == text.end()) return;
    std::string repaired;
    utf8::replace_invalid(bad, text.end(), std::back_inserter(repaired),
                          static_cast<std::uint32_t>(kReplacementCharacter));
    for (auto it = repaired.cbegin(); it != repaired.cend();)
        consumer(static_cast<char32_t>(utf8::unchecked::next(it)));
}

} // namespace

void DecodeUtf8(std::string_view text, std::u32string& out)
{
    ForEachCodePoint(text, [&out](char32_t c) { out.push_back(c); });
}

bool IsWhiteSpaceOnly(std::string_view text)
{
    bool onlySpace = true;
    ForEachCodePoint(text, [&onlySpace](char32_t c) { onlySpace = onlySpace && IsWhiteSpace(c); });
    return onlySpace;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    ForEachCodePoint(text, [&units](char32_t c) { units += c > 0xFFFF ? 2 : 1; });
    return units;
}

} // namespace Vorek::Platform::Text
