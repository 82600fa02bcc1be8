/*
 * Holds the writer's buffer growth and the checked decoding of the reader. The typed reads go
 * through PeekHead, which decodes an item's head without moving, and they advance only once the
 * kind and the bounds are accepted. A Mismatch therefore leaves the position on the item, and a
 * caller can pass over it with Skip; an Error means that the data itself cannot be followed
 * further. Nest and Skip work from the same depth count, so containers already entered also count
 * when one inside them is skipped.
 */
#include "Services/SaveLoadService/Cbor.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Vorek::Services::SaveLoadService::Cbor {

namespace {

constexpr std::uint64_t kLargestSigned = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

std::string At(std::size_t position) { return " at byte " + std::to_string(position); }

// Widens a half float: 1 sign bit, 5 exponent bits, 10 mantissa bits. For 0x3e00 the exponent is
// 15 and the mantissa 512, so the result is (512 + 1024) * 2^-10 = 1.5.
float HalfToFloat(std::uint16_t half)
{
    const int exponent = (half >> 10) & 0x1f;
    const int mantissa = half & 0x3ff;
    float value;
    // Exponent 0 means zero or a subnormal, which has no implied leading bit, so 1024 is not
    // added; 0x0001 gives 2^-24.
    if (exponent == 0)
        value = std::ldexp(static_cast<float>(mantissa), -24);
    else if (exponent == 31)
        value = mantissa == 0 ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN();
    else
        value = std::ldexp(static_cast<float>(mantissa + 1024), exponent - 25);
    return (half & 0x8000) != 0 ? -value : value;
}

} // namespace

const char* NameOf(Major major)
{
    switch (major) {
    case Major::Unsigned: return "an unsigned integer";
    case Major::Negative: return "a negative integer";
    case Major::Bytes: return "a byte string";
    case Major::Text: return "a text string";
    case Major::Array: return "an array";
    case Major::Map: return "a map";
    case Major::Tag: return "a tag";
    case Major::Simple: return "a simple value or float";
    }
    return "an item";
}

bool IsValidUtf8(std::string_view text)
{
    // Plain ASCII eight bytes at a time, the common case of the save file; the rest
    // by the UTF-8 library, which refuses overlong forms, surrogates and values past
    // U+10FFFF.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // A set top bit in one of the eight bytes means a non-ASCII character. The library resumes
        // at the start of this word, and since everything before it is ASCII, no multi-byte
        // sequence is cut in two.
        if ((word & 0x8080808080808080ull) != 0) break;
    }
    return utf8::is_valid(text.begin() + static_cast<std::ptrdiff_t>(i), text.end());
}

void Writer::Grow(std::size_t count)
{
    // Doubling keeps repeated small writes cheap, `used_ + count` covers one write larger than
    // that, and 256 starts off an empty buffer. The size runs ahead of `used_` until Finish trims
    // it.
    buffer_.resize(std::max({buffer_.size() * 2, used_ + count, std::size_t{256}}));
}

std::uint8_t* Writer::Append(std::size_t count)
{
    // Takes the address after the resize, which may move the storage; an earlier pointer into the
    // vector may no longer be valid.
    const std::size_t at = external_->size();
    external_->resize(at + count);
    return external_->data() + at;
}

Reader::Nest::Nest(Reader& reader) : reader_(reader)
{
    if (++reader_.depth_ > reader_.limits_.maxDepth) {
        // The destructor does not run for an object whose constructor throws, so the count is
        // taken back here.
        --reader_.depth_;
        throw Error("items nest deeper than " + std::to_string(reader_.limits_.maxDepth) + At(reader_.position_));
    }
}

Reader::Head Reader::PeekHead() const
{
    if (AtEnd()) throw Error("the data ends where an item was expected" + At(position_));
    const std::uint8_t initial = data_[position_];
    // The top three bits are the major type and the low five the info: 0x83 is an array (4) with
    // info 3, its item count.
    Head head{static_cast<Major>(initial >> 5), static_cast<std::uint8_t>(initial & 0x1f), 0, 1};
    if (head.info < 24) {
        head.argument = head.info;
        return head;
    }
    if (head.info > 27) {
        if (head.info == 31)
            throw Error("an indefinite length or a break, which save files do not use" + At(position_));
        throw Error("a reserved item head" + At(position_));
    }
    // Info 24 to 27 means 1, 2, 4 or 8 argument bytes, highest first. The bytes 0x19 0x01 0x00
    // have info 25, so the length is 2, the argument 256 and the head size 3.
    const std::size_t length = std::size_t{1} << (head.info - 24);
    if (remaining() < 1 + length) throw Error("the data ends inside an item head" + At(position_));
    for (std::size_t k = 0; k < length; ++k) head.argument = (head.argument << 8) | data_[position_ + 1 + k];
    head.size = 1 + length;
    if (head.major == Major::Simple && head.info == 24 && head.argument < 32)
        throw Error("a simple value in the wrong form" + At(position_));
    return head;
}

void Reader::Unexpected(const Head& head, const char* expected) const
{
    throw Mismatch(std::string("expected ") + expected + ", found " + NameOf(head.major) + At(position_));
}

Reader::Head Reader::Take(Major expected, const char* what)
{
    const Head head = PeekHead();
    if (head.major != expected) Unexpected(head, what);
    position_ += head.size;
    return head;
}

bool Reader::TryNull()
{
    // 0xf6 is major type 7 with info 22, CBOR's null; anything else stays unread for the next
    // call.
    if (AtEnd() || data_[position_] != 0xf6) return false;
    ++position_;
    return true;
}

bool Reader::TryTag(std::uint64_t tag)
{
    if (AtEnd()) return false;
    const Head head = PeekHead();
    if (head.major != Major::Tag || head.argument != tag) return false;
    position_ += head.size;
    return true;
}

std::uint64_t Reader::ReadUnsigned() { return Take(Major::Unsigned, "an unsigned integer").argument; }

std::int64_t Reader::ReadSigned()
{
    const Head head = PeekHead();
    if (head.major != Major::Unsigned && head.major != Major::Negative) Unexpected(head, "an integer");
    // Both signs share this bound, since a negative item stores n as -1 - n. Argument 0 gives -1,
    // and the largest allowed argument gives exactly the smallest int64, so the subtraction below
    // cannot overflow.
    if (head.argument > kLargestSigned)
        throw Mismatch("an integer out of the 64-bit signed range" + At(position_));
    position_ += head.size;
    const auto magnitude = static_cast<std::int64_t>(head.argument);
    return head.major == Major::Unsigned ? magnitude : -1 - magnitude;
}

bool Reader::ReadBool()
{
    const Head head = PeekHead();
    if (head.major != Major::Simple || (head.info != 20 && head.info != 21)) Unexpected(head, "a bool");
    position_ += head.size;
    return head.info == 21;
}

float Reader::ReadFloat32()
{
    const Head head = PeekHead();
    // Accepts half, single and double alike; a double is narrowed to float and may lose precision.
    if (head.major != Major::Simple || head.info < 25 || head.info > 27) Unexpected(head, "a float");
    position_ += head.size;
    if (head.info == 25) return HalfToFloat(static_cast<std::uint16_t>(head.argument));
    if (head.info == 26) return std::bit_cast<float>(static_cast<std::uint32_t>(head.argument));
    return static_cast<float>(std::bit_cast<double>(head.argument));
}

double Reader::ReadFloat64()
{
    const Head head = PeekHead();
    if (head.major != Major::Simple || head.info < 25 || head.info > 27) Unexpected(head, "a float");
    position_ += head.size;
    if (head.info == 25) return HalfToFloat(static_cast<std::uint16_t>(head.argument));
    if (head.info == 26) return std::bit_cast<float>(static_cast<std::uint32_t>(head.argument));
    return std::bit_cast<double>(head.argument);
}

std::string_view Reader::ReadText()
{
    const Head head = PeekHead();
    // Byte strings are accepted because Writer::Text falls back to them for text that is not
    // UTF-8; they skip the UTF-8 check below.
    if (head.major != Major::Text && head.major != Major::Bytes) Unexpected(head, "a text string");
    if (head.argument > limits_.maxTextBytes)
        throw Error("a string of " + std::to_string(head.argument) + " bytes passes the limit" + At(position_));
    // PeekHead has made sure that the head fits, so the subtraction cannot wrap, whereas adding
    // the head size to a huge argument could.
    if (head.argument > remaining() - head.size) throw Error("the data ends inside a string" + At(position_));
    const auto* begin = reinterpret_cast<const char*>(data_.data() + position_ + head.size);
    const std::string_view text(begin, static_cast<std::size_t>(head.argument));
    if (head.major == Major::Text && !IsValidUtf8(text)) throw Error("a text string that is not UTF-8" + At(position_));
    position_ += head.size + text.size();
    return text;
}

std::uint64_t Reader::ReadArrayHeader()
{
    const std::size_t at = position_;
    const std::uint64_t count = Take(Major::Array, "an array").argument;
    // Every item takes at least one byte.
    if (count > remaining()) {
        // Take has already passed the head, so the position goes back to it before the failure is
        // reported.
        position_ = at;
        throw Error("an array of " + std::to_string(count) + " items runs past the end" + At(at));
    }
    return count;
}

std::uint64_t Reader::ReadMapHeader()
{
    const std::size_t at = position_;
    const std::uint64_t pairs = Take(Major::Map, "a map").argument;
    // Each pair takes at least two bytes. Halving the bytes left, rather than doubling the count,
    // keeps a huge count from wrapping.
    if (pairs > remaining() / 2) {
        position_ = at;
        throw Error("a map of " + std::to_string(pairs) + " pairs runs past the end" + At(at));
    }
    return pairs;
}

// Passes the items in the order they come, keeping for each open container the
// count of its items still to pass: a file's components are skipped once by every
// load, and a call per item cost more than the checks.
void Reader::Skip()
{
    skipLeft_.clear();
    std::size_t depth = depth_;
    std::uint64_t left = 1; // items still to pass in the innermost open container
    for (;;) {
        // Closes every container whose items are used up, possibly several at once. For [1, [2,
        // 3]], passing the 3 ends the inner array, then the outer one, and then the empty stack
        // ends the call.
        while (left == 0) {
            if (skipLeft_.empty()) return;
            left = skipLeft_.back();
            skipLeft_.pop_back();
            --depth;
        }
        --left;
        if (depth >= limits_.maxDepth)
            throw Error("items nest deeper than " + std::to_string(limits_.maxDepth) + At(position_));
        const std::size_t at = position_;
        const Head head = PeekHead();
        switch (head.major) {
        case Major::Unsigned:
        case Major::Negative:
        case Major::Simple:
            position_ += head.size;
            break;
        case Major::Bytes:
        case Major::Text:
            if (head.argument > limits_.maxTextBytes || head.argument > remaining() - head.size)
                throw Error("a string runs past the end or the limit" + At(at));
            position_ += head.size + static_cast<std::size_t>(head.argument);
            break;
        case Major::Array:
        case Major::Map: {
            position_ += head.size;
            const std::uint64_t items = head.major == Major::Map ? head.argument * 2 : head.argument;
            // The undoubled count is tested too, because twice a huge pair count can wrap to a
            // small `items`.
            if (head.argument > remaining() || items > remaining()) throw Error("a container runs past the end" + At(at));
            if (items == 0) break;
            skipLeft_.push_back(left);
            left = items;
            ++depth;
            break;
        }
        // A tag is treated as a container of exactly one item, the one it applies to.
        case Major::Tag:
            position_ += head.size;
            skipLeft_.push_back(left);
            left = 1;
            ++depth;
            break;
        }
    }
}

} // namespace Vorek::Services::SaveLoadService::Cbor
