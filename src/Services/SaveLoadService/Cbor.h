#pragma once

// The binary encoding of the save file: CBOR (RFC 8949), the subset the save file
// uses. Definite lengths only, shortest heads, text as UTF-8.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorek::Services::SaveLoadService::Cbor {

enum class Major : std::uint8_t { Unsigned = 0, Negative = 1, Bytes = 2, Text = 3, Array = 4, Map = 5, Tag = 6, Simple = 7 };

// Marks a file as CBOR (RFC 8949, 3.4.6); carries no meaning of its own.
inline constexpr std::uint64_t kSelfDescribeTag = 55799;

const char* NameOf(Major major);
bool IsValidUtf8(std::string_view text);

// Writes items into a byte buffer: either a vector of the caller's, which holds
// exactly the bytes written at every moment, or a buffer of the writer's own that
// Finish hands over (the faster: it grows in steps and is written in place).
class Writer {
public:
    // Appends to `out`.
    explicit Writer(std::vector<std::uint8_t>& out) : external_(&out) {}
    Writer() = default;
    // Writes into a buffer of its own, in the storage of an earlier buffer whose
    // content is dropped.
    explicit Writer(std::vector<std::uint8_t>&& storage) : buffer_(std::move(storage))
    {
        buffer_.resize(buffer_.capacity());
    }

    // The bytes written into the writer's own buffer, which is empty afterwards.
    std::vector<std::uint8_t> Finish()
    {
        buffer_.resize(used_);
        used_ = 0;
        return std::move(buffer_);
    }

    void Unsigned(std::uint64_t value) { Head(Major::Unsigned, value); }
    void Signed(std::int64_t value)
    {
        // A negative n is written as -1 - n, which is ~n in two's complement.
        if (value < 0)
            Head(Major::Negative, ~static_cast<std::uint64_t>(value));
        else
            Head(Major::Unsigned, static_cast<std::uint64_t>(value));
    }
    void Bool(bool value) { *Room(1) = value ? 0xf5 : 0xf4; }
    void Null() { *Room(1) = 0xf6; }
    // Single precision, bit for bit.
    void Float32(float value)
    {
        std::uint8_t* at = Room(5);
        at[0] = 0xfa;
        BigEndian(at + 1, std::bit_cast<std::uint32_t>(value), 4);
    }
    void Float64(double value)
    {
        std::uint8_t* at = Room(9);
        at[0] = 0xfb;
        BigEndian(at + 1, std::bit_cast<std::uint64_t>(value), 8);
    }
    // A text string; bytes that are not UTF-8 go as a byte string, so nothing is lost.
    void Text(std::string_view text) { String(IsValidUtf8(text) ? Major::Text : Major::Bytes, text); }
    // A class or field name of the program's own: ASCII, not checked again.
    void Name(std::string_view name) { String(Major::Text, name); }
    void ArrayHeader(std::uint64_t count) { Head(Major::Array, count); }
    void MapHeader(std::uint64_t pairs) { Head(Major::Map, pairs); }
    void Tag(std::uint64_t tag) { Head(Major::Tag, tag); }

private:
    [[gnu::always_inline]] void String(Major major, std::string_view text)
    {
        Head(major, text.size());
        if (!text.empty()) std::memcpy(Room(text.size()), text.data(), text.size());
    }
    // Inlined where it is used: a head is written for every item, most in one byte.
    [[gnu::always_inline]] void Head(Major major, std::uint64_t argument)
    {
        const auto type = static_cast<std::uint8_t>(static_cast<std::uint8_t>(major) << 5);
        if (argument < 24)
            *Room(1) = static_cast<std::uint8_t>(type | argument);
        else
            LongHead(type, argument);
    }
    void LongHead(std::uint8_t type, std::uint64_t argument)
    {
        const int info = argument <= 0xff ? 24 : argument <= 0xffff ? 25 : argument <= 0xffffffff ? 26 : 27;
        const int length = 1 << (info - 24);
        std::uint8_t* at = Room(static_cast<std::size_t>(1 + length));
        at[0] = static_cast<std::uint8_t>(type | info);
        BigEndian(at + 1, argument, length);
    }
    static void BigEndian(std::uint8_t* at, std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> ((bytes - 1 - i) * 8));
    }
    // Room for `count` more bytes, counted as written.
    [[gnu::always_inline]] std::uint8_t* Room(std::size_t count)
    {
        if (external_ != nullptr) return Append(count);
        if (buffer_.size() - used_ < count) Grow(count);
        std::uint8_t* at = buffer_.data() + used_;
        used_ += count;
        return at;
    }
    void Grow(std::size_t count);
    std::uint8_t* Append(std::size_t count);

    std::vector<std::uint8_t>* external_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    std::size_t used_ = 0;
};

// The data is not well-formed CBOR, is cut short, or passes a bound: nothing after
// this point can be trusted.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data is well-formed but holds another kind of item than the one asked for
// (or a number out of the asked range). The item can still be skipped.
class Mismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Limits {
    // Arrays, maps and tags inside one another.
    std::size_t maxDepth = 64;
    std::size_t maxTextBytes = std::size_t{16} << 20;
};

// Reads items from a byte span, trusting nothing it reads: every length is checked
// against the bytes left and the limits before anything is taken or allocated.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data, Limits limits = {}) : data_(data), limits_(limits) {}

    std::size_t position() const { return position_; }
    // Back to a position this reader has been at.
    void Seek(std::size_t position) { position_ = position; }
    bool AtEnd() const { return position_ >= data_.size(); }
    std::size_t remaining() const { return data_.size() - position_; }

    Major PeekMajor() const { return PeekHead().major; }
    // Takes a null when one is next.
    bool TryNull();
    // Takes the tag when it is next.
    bool TryTag(std::uint64_t tag);

    std::uint64_t ReadUnsigned();
    std::int64_t ReadSigned();
    bool ReadBool();
    float ReadFloat32();
    double ReadFloat64();
    // A text string (checked to be UTF-8) or a byte string. The view points into the data.
    std::string_view ReadText();
    // The count read is at most what the bytes left could hold.
    std::uint64_t ReadArrayHeader();
    std::uint64_t ReadMapHeader();
    // Passes over one whole item, checking it as it goes.
    void Skip();

    // Held while reading the inside of an array, map or tag; fails past the depth limit.
    class Nest {
    public:
        explicit Nest(Reader& reader);
        ~Nest() { --reader_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Reader& reader_;
    };

private:
    struct Head {
        Major major;
        std::uint8_t info;
        std::uint64_t argument;
        std::size_t size; // bytes of the head itself
    };
    Head PeekHead() const;
    Head Take(Major expected, const char* what);
    [[noreturn]] void Unexpected(const Head& head, const char* expected) const;

    std::span<const std::uint8_t> data_;
    Limits limits_;
    std::size_t position_ = 0;
    std::size_t depth_ = 0;
    // Skip's open containers, kept between calls so skipping allocates once.
    std::vector<std::uint64_t> skipLeft_;
};

} // namespace Vorek::Services::SaveLoadService::Cbor
