#include "Platform/Text/Unicode.h"

#include <utf8cpp/utf8.h>

#include <cstdint>
#include <iterator>

namespace Vorek::Platform::Text {

namespace {

// An output iterator that takes the bytes of well-formed UTF-8 and hands on each
// code point as soon as its last byte arrives. The repair pass of the UTF-8 library
// writes into it, so decoding needs no byte buffer of its own.
template <class Consumer>
class CodePointSink {
public:
    using iterator_category = std::output_iterator_tag;
    using value_type = void;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = void;

    explicit CodePointSink(Consumer& consumer) : consumer_(&consumer) {}

    CodePointSink& operator*() { return *this; }
    CodePointSink& operator++() { return *this; }
    CodePointSink& operator++(int) { return *this; }
    template <class Byte>
    CodePointSink& operator=(Byte value)
    {
        const auto byte = static_cast<std::uint8_t>(value);
        if (remaining_ == 0) {
            if (byte < 0x80) {
                (*consumer_)(static_cast<char32_t>(byte));
                return *this;
            }
            if ((byte & 0xE0) == 0xC0) {
                codePoint_ = byte & 0x1Fu;
                remaining_ = 1;
            } else if ((byte & 0xF0) == 0xE0) {
                codePoint_ = byte & 0x0Fu;
                remaining_ = 2;
            } else {
                codePoint_ = byte & 0x07u;
                remaining_ = 3;
            }
            return *this;
        }
        codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
        if (--remaining_ == 0) (*consumer_)(static_cast<char32_t>(codePoint_));
        return *this;
    }

private:
    Consumer* consumer_;
    std::uint32_t codePoint_ = 0;
    int remaining_ = 0;
};

template <class Consumer>
void ForEachCodePoint(std::string_view text, Consumer consumer)
{
    utf8::replace_invalid(text.begin(), text.end(), CodePointSink<Consumer>(consumer),
                          static_cast<std::uint32_t>(kReplacementCharacter));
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
