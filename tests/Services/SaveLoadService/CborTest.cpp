// The save file's CBOR: what the writer produces is read the same by an
// independent decoder, and the reader refuses data that is malformed or passes a
// bound without reading past it.

#include "Platform/Core/Json.h"
#include "Services/SaveLoadService/Cbor.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using namespace Services::SaveLoadService;

// Runs write on a writer that fills a fresh buffer and returns the bytes, so each test gets one
// self-contained piece of CBOR.
std::vector<std::uint8_t> Written(const std::function<void(Cbor::Writer&)>& write)
{
    std::vector<std::uint8_t> bytes;
    Cbor::Writer writer(bytes);
    write(writer);
    return bytes;
}

TEST(Cbor, IntegersTakeTheShortestFormAndReadBack)
{
    // The values sit on both sides of each point where the head grows: 23 fits in the first byte,
    // 24 needs one more, 256 two, 65536 four and 4294967296 eight. A negative n is stored as -1 -
    // n, so -24 is stored as 23 and still fits, while -25 is stored as 24 and doesn't.
    const std::vector<std::int64_t> values{0,     1,           23,          24,          255,
                                           256,   65535,       65536,       4294967295LL, 4294967296LL,
                                           -1,    -24,         -25,         -256,        -257,
                                           -65537, std::numeric_limits<std::int64_t>::min(),
                                           std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t value : values) {
        SCOPED_TRACE(value);
        const auto bytes = Written([&](Cbor::Writer& w) { w.Signed(value); });
        // The independent encoder picks the same shortest form.
        EXPECT_EQ(bytes, nlohmann::json::to_cbor(nlohmann::json(value)));
        Cbor::Reader reader(bytes);
        EXPECT_EQ(reader.ReadSigned(), value);
        EXPECT_TRUE(reader.AtEnd());
    }
    const auto largest = Written([](Cbor::Writer& w) { w.Unsigned(std::numeric_limits<std::uint64_t>::max()); });
    EXPECT_EQ(nlohmann::json::from_cbor(largest).get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    Cbor::Reader reader(largest);
    // The largest unsigned value is well-formed but doesn't fit a signed 64-bit integer. The
    // mismatch must leave the reader in front of the item, since the next line reads the same one
    // as unsigned.
    EXPECT_THROW(reader.ReadSigned(), Cbor::Mismatch);
    EXPECT_EQ(reader.ReadUnsigned(), std::numeric_limits<std::uint64_t>::max());
}

TEST(Cbor, FloatsKeepEveryBit)
{
    // Includes a negative zero, the smallest denormal and a NaN with payload bits, which a detour
    // through arithmetic or a shorter form could change.
    const std::vector<float> values{0.0f,
                                    -0.0f,
                                    1.0f / 3.0f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::bit_cast<float>(0x7fc01234u)};
    for (const float value : values) {
        // Traces the bit pattern, which tells apart values that print alike, such as NaNs.
        SCOPED_TRACE(std::bit_cast<std::uint32_t>(value));
        const auto bytes = Written([&](Cbor::Writer& w) { w.Float32(value); });
        // One head byte, 0xfa, and four bytes of value. Even 0.0, which would fit the
        // half-precision form, is not shortened.
        ASSERT_EQ(bytes.size(), 5u);
        EXPECT_EQ(bytes[0], 0xfa);
        Cbor::Reader reader(bytes);
        // Compares bits because == would treat -0.0 as 0.0 and a NaN as different from itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reader.ReadFloat32()), std::bit_cast<std::uint32_t>(value));
        if (!std::isnan(value)) {
            const double independent = nlohmann::json::from_cbor(bytes).get<double>();
            EXPECT_EQ(independent, static_cast<double>(value));
        }
    }
    const auto bytes = Written([](Cbor::Writer& w) { w.Float64(0.1); });
    // 0.1 has no exact 32-bit form, so the independent encoder also picks the 64-bit one and the
    // bytes can be compared.
    EXPECT_EQ(bytes, nlohmann::json::to_cbor(nlohmann::json(0.1)));
    Cbor::Reader reader(bytes);
    EXPECT_EQ(reader.ReadFloat64(), 0.1);
}

TEST(Cbor, TextIsUtf8AndOtherBytesTravelAsAByteString)
{
    struct Case {
        std::string text;
        Cbor::Major major;
    };
    // Well-formed UTF-8 is written as text and anything else as a byte string, so no string is
    // lost or altered. The entries that start with "eight ascii then" put the deciding bytes after
    // a longer run of ASCII, so the check can't stop at the beginning. The bytes f4 90 80 80 would
    // decode to 0x110000, one past the last code point.
    const std::vector<Case> cases{{"", Cbor::Major::Text},
                                  {"plain", Cbor::Major::Text},
                                  {"ünï字😀", Cbor::Major::Text},
                                  {"\xff\xfe", Cbor::Major::Bytes},
                                  {"\xc0\xaf", Cbor::Major::Bytes},         // overlong
                                  {"\xed\xa0\x80", Cbor::Major::Bytes},     // a surrogate
                                  {"ab\xe2\x82", Cbor::Major::Bytes},       // cut short
                                  {"eight ascii then ü", Cbor::Major::Text},
                                  {"eight ascii then \xf4\x90\x80\x80", Cbor::Major::Bytes}, // past U+10FFFF
                                  {"\xf8\x88\x80\x80\x80", Cbor::Major::Bytes}};  // five bytes
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const auto bytes = Written([&](Cbor::Writer& w) { w.Text(test.text); });
        Cbor::Reader reader(bytes);
        EXPECT_EQ(reader.PeekMajor(), test.major);
        // ReadText accepts both kinds and returns the original bytes, so a caller needn't know
        // which one was written.
        EXPECT_EQ(reader.ReadText(), test.text);
        // The independent decoder turns a byte string into a binary value, not a string, so only
        // the text cases can be compared this way.
        if (test.major == Cbor::Major::Text) {
            EXPECT_EQ(nlohmann::json::from_cbor(bytes).get<std::string>(), test.text);
        }
    }
}

TEST(Cbor, TheReaderRefusesWhatIsMalformedOrOutOfBounds)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::function<void(Cbor::Reader&)> read;
    };
    // 0x81 opens an array of one element, so this is a 0 inside 65 nested arrays.
    std::vector<std::uint8_t> deep(65, 0x81);
    deep.push_back(0x00);
    // Each entry pairs its bytes with the read that must refuse them. The length cases promise
    // more than follows: 0x19 needs two bytes and gets one, 0x65 needs five and gets two, 0x9a
    // claims 65536 elements with one byte left, and 0xa2 claims two pairs, at least four bytes,
    // with two left. In 0xf8 0x14 the value 20 is below 32, which the long form doesn't allow.
    const std::vector<Case> cases{
        {"nothing", {}, [](Cbor::Reader& r) { r.Skip(); }},
        {"a head cut short", {0x19, 0x01}, [](Cbor::Reader& r) { r.ReadUnsigned(); }},
        {"a string longer than the data", {0x65, 'a', 'b'}, [](Cbor::Reader& r) { r.ReadText(); }},
        {"a string past the limit", {0x7a, 0x01, 0x00, 0x00, 0x01}, [](Cbor::Reader& r) { r.ReadText(); }},
        {"text that is not UTF-8", {0x62, 0xc3, 0x28}, [](Cbor::Reader& r) { r.ReadText(); }},
        {"an array longer than the data", {0x9a, 0x00, 0x01, 0x00, 0x00, 0x01}, [](Cbor::Reader& r) { r.ReadArrayHeader(); }},
        {"a map longer than the data", {0xa2, 0x01, 0x02}, [](Cbor::Reader& r) { r.ReadMapHeader(); }},
        {"an indefinite array", {0x9f, 0x01, 0xff}, [](Cbor::Reader& r) { r.Skip(); }},
        {"a reserved head", {0x1c}, [](Cbor::Reader& r) { r.Skip(); }},
        {"a simple value in the long form", {0xf8, 0x14}, [](Cbor::Reader& r) { r.Skip(); }},
        {"nesting past the limit", deep, [](Cbor::Reader& r) { r.Skip(); }},
        {"a lone break", {0xff}, [](Cbor::Reader& r) { r.Skip(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Cbor::Reader reader(test.bytes);
        EXPECT_THROW(test.read(reader), Cbor::Error);
    }
    // Nesting within the limit reads.
    std::vector<std::uint8_t> within(63, 0x81);
    within.push_back(0x00);
    Cbor::Reader reader(within);
    EXPECT_NO_THROW(reader.Skip());
    EXPECT_TRUE(reader.AtEnd());
}

// Skipping passes exactly one whole item, whatever it holds (empty containers,
// tags, strings, maps inside arrays), and counts the depth from where the reader is.
TEST(Cbor, SkipPassesOneWholeItemAndCountsTheDepthFromTheReader)
{
    // The outer array holds [], a map of two pairs, -300, an empty string and [[false]]. The map
    // leads from "tagged" to a tagged [1.5, {}] and from "text" to a string with two-byte
    // characters.
    const auto bytes = Written([](Cbor::Writer& w) {
        w.ArrayHeader(5);
        w.ArrayHeader(0);
        w.MapHeader(2);
        w.Text("tagged");
        // A tag belongs to the item after it. Skip must not count it as an element, or it would
        // stop one item early.
        w.Tag(Cbor::kSelfDescribeTag);
        w.ArrayHeader(2);
        w.Float32(1.5f);
        w.MapHeader(0);
        w.Text("text");
        w.Text("\xc3\xa9t\xc3\xa9");
        w.Signed(-300);
        w.Text("");
        w.ArrayHeader(1);
        w.ArrayHeader(1);
        w.Bool(false);
        w.Unsigned(7); // the item after
    });
    Cbor::Reader reader(bytes);
    reader.Skip();
    // Getting the 7 shows that Skip ended exactly behind the array; one item too few or too many
    // would give another value or an error.
    EXPECT_EQ(reader.ReadUnsigned(), 7u);
    EXPECT_TRUE(reader.AtEnd());

    // 63 arrays around a number: within the limit from the top, past it one level in.
    std::vector<std::uint8_t> deep{0x81};
    // Makes 64 arrays in all. The first reader starts at the second byte and sees 63, while the
    // other starts at the top and enters the outermost array itself.
    deep.insert(deep.end(), 63, 0x81);
    deep.push_back(0x00);
    Cbor::Reader top(std::span<const std::uint8_t>(deep).subspan(1));
    EXPECT_NO_THROW(top.Skip());
    EXPECT_TRUE(top.AtEnd());
    Cbor::Reader inner(deep);
    EXPECT_EQ(inner.ReadArrayHeader(), 1u);
    // Counts one level on this reader for as long as nest is in scope. The same 63 arrays that
    // could be skipped from the top now pass the limit, so nested callers can't exceed it by
    // skipping.
    Cbor::Reader::Nest nest(inner);
    EXPECT_THROW(inner.Skip(), Cbor::Error);
    // A skip that failed leaves nothing behind for the next one.
    inner.Seek(deep.size() - 1);
    // The reader now stands on the last byte, a plain 0, still one level deep. This would throw if
    // the failed skip had left its own levels counted.
    EXPECT_NO_THROW(inner.Skip());
    EXPECT_TRUE(inner.AtEnd());
}

TEST(Cbor, AWellFormedItemOfAnotherKindIsAMismatchThatCanBeSkipped)
{
    const auto bytes = Written([](Cbor::Writer& w) {
        w.ArrayHeader(2);
        w.Text("not a number");
        w.Bool(true);
    });
    Cbor::Reader reader(bytes);
    EXPECT_EQ(reader.ReadArrayHeader(), 2u);
    const std::size_t at = reader.position();
    EXPECT_THROW(reader.ReadSigned(), Cbor::Mismatch);
    EXPECT_THROW(reader.ReadFloat32(), Cbor::Mismatch);
    // Two refused reads have not moved the reader. A caller can therefore catch the mismatch, skip
    // the unwanted item and carry on with the next, as the following lines do.
    EXPECT_EQ(reader.position(), at);
    reader.Skip();
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
} // namespace Vorek::Testing
