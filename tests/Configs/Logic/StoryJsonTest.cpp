#include "Configs/Logic/StoryJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Configs {
namespace {

using Json = nlohmann::json;

// Equal values of equal kinds all the way down: the library's own comparison takes
// an unsigned 1, a signed 1 and a float 1.0 for the same value.
::testing::AssertionResult SameTree(const Json& got, const Json& want, const std::string& at = "$")
{
    if (got.type() != want.type())
        return ::testing::AssertionFailure() << at << ": " << got.type_name() << " " << got.dump() << ", expected "
                                             << want.type_name() << " " << want.dump();
    if (want.is_object()) {
        if (got.size() != want.size()) return ::testing::AssertionFailure() << at << ": " << got.dump();
        for (auto it = want.begin(); it != want.end(); ++it) {
            if (!got.contains(it.key())) return ::testing::AssertionFailure() << at << ": no key " << it.key();
            if (auto same = SameTree(got[it.key()], it.value(), at + "." + it.key()); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (want.is_array()) {
        if (got.size() != want.size()) return ::testing::AssertionFailure() << at << ": " << got.dump();
        for (std::size_t i = 0; i < want.size(); ++i)
            if (auto same = SameTree(got[i], want[i], at + "[" + std::to_string(i) + "]"); !same) return same;
        return ::testing::AssertionSuccess();
    }
    if (got != want) return ::testing::AssertionFailure() << at << ": " << got.dump() << ", expected " << want.dump();
    return ::testing::AssertionSuccess();
}

TEST(StoryJson, ReadsEveryDocumentAsTheJsonLibraryDoes)
{
    const std::vector<std::string> documents{
        R"({"nodes": [{"uid": "a", "type": "EndScript", "fields": {}}], "links": []})",
        R"({"zero": 0, "minusZero": -0, "small": -7, "big": 18446744073709551615, "bigger": 18446744073709551616,
            "lowest": -9223372036854775808, "lower": -9223372036854775809, "half": 0.5, "tiny": -2.5e-3,
            "wide": 1E5, "signed": 2e+2, "under": 1e-400, "digits": 3.14159265358979323846})",
        R"({"escapes": "\"\\\/\b\f\n\r\t", "coded": "\u00e9\u20AC\ud83d\ude00\u0000end", "raw": "é€😀"})",
        " \t\r\n[true, false, null, [], {}, [[[\"deep\"]]], {\"a\": {\"b\": {\"c\": 1}}}] \n",
        "\xEF\xBB\xBF{\"after a byte-order mark\": 1}",
        R"("a text alone")",
        "-12",
    };
    for (const std::string& text : documents) {
        const StoryJson::Parsed parsed = StoryJson::Parse(text);
        EXPECT_TRUE(parsed.complete) << text;
        EXPECT_TRUE(parsed.faults.empty()) << text << "\n" << parsed.faults.front().message;
        EXPECT_TRUE(SameTree(parsed.document, Json::parse(text))) << text;
    }
}

TEST(StoryJson, EveryBrokenDocumentIsAFault)
{
    const std::vector<std::string> broken{
        R"({"a": 1, "a": 2})",  // a repeated key
        R"({"a": 01})",          // a leading zero
        R"({"a": 1.})",          // a point without digits
        R"({"a": -})",           // a sign without digits
        R"({"a": 1e999})",       // out of range
        R"({"a": tru})",         // a cut literal
        R"({"a": "\ud83d"})",    // half of a surrogate pair
        R"({"a": "\ude00"})",    // the other half alone
        R"({"a": "\x"})",        // an unknown escape
        "{\"a\": \"\xC3\x28\"}", // ill-formed UTF-8
        "{\"a\": \"\xED\xA0\x80\"}", // a surrogate written as UTF-8
        "{\"a\": \"line\nbreak\"}",  // a control character
        R"({"a": [1, 2,]})",     // a comma too many
        R"({"a": 1} {})",        // a second document
        R"({"a": "open)",        // an unclosed text
        "",
        std::string(129, '[') + std::string(129, ']'),
    };
    for (const std::string& text : broken) {
        const StoryJson::Parsed parsed = StoryJson::Parse(text);
        EXPECT_FALSE(parsed.faults.empty()) << text;
    }
}

} // namespace
} // namespace Vorek::Configs
