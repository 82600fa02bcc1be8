// The data folder's JSON documents are refused whole, with the field named and none
// of the file's bytes quoted, when the library would crash on them, hang on them or
// settle them silently.

#include "Platform/Engine/DataDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace Vorek::Platform::Engine::DataDocument {
namespace {

std::string Nested(std::size_t levels, const std::string& inside = "1")
{
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

// The field of the first item `levels` lists down: "[0][0]...".
std::string FirstItems(int levels)
{
    std::string path;
    for (int i = 0; i < levels; ++i) path += "[0]";
    return path;
}

TEST(DataDocument, RefusesWhatTheLibraryWouldTakeNamingTheField)
{
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {R"({"AdsControl": 1e999999})", "field 'AdsControl': the number is out of range"},
        {R"({"a": {"b": [1, 2, -1e400]}})", "field 'a.b[2]': the number is out of range"},
        {R"({"ClearDataOnNextInit": 0, "ClearDataOnNextInit": 1})",
         "field 'ClearDataOnNextInit': appears twice in its object"},
        {R"({"list": [{"id": 1}, {"id": 2, "x": 1, "id": 3}]})", "field 'list[1].id': appears twice in its object"},
        {Nested(65), "field '" + FirstItems(64) + "': nests deeper than 64 levels"},
        {R"({"deep": )" + Nested(65000) + "}", "field 'deep" + FirstItems(63) + "': nests deeper than 64 levels"},
        // The library would quote what it read: a NUL, an escape sequence, bytes that are not UTF-8.
        {std::string("{\"a\": tru\0e}", 12),
         "broken JSON at line 1, column 10 in field 'a': syntax error while parsing value - invalid literal"},
        {"{\"a\": \x1b[31mred}", "broken JSON at line 1, column 7 in field 'a': syntax error while parsing value - "
                                 "invalid literal"},
        {"{\"a\": \"\xff\"}", "broken JSON at line 1, column 8 in field 'a': syntax error while parsing value - "
                              "invalid string: ill-formed UTF-8 byte"},
        {R"({"a": 1)", "broken JSON at line 1, column 8 in field 'a': syntax error while parsing object - unexpected "
                       "end of input; expected '}'"},
        {"", "broken JSON at line 1, column 1: syntax error while parsing value - unexpected end of input; expected "
             "'[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error;
        EXPECT_FALSE(Parse(c.text, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(DataDocument, TakesSoundDocumentsUpToTheDepthBound)
{
    std::string error = "stale";
    const auto deepest = Parse(Nested(64), error);
    ASSERT_TRUE(deepest.has_value()) << error;
    EXPECT_EQ(error, "");

    // The same key in different objects is no duplicate.
    const auto document = Parse(R"({"a": {"id": 1}, "b": {"id": 1}, "c": [{"id": 1}, {"id": 2}]})", error);
    ASSERT_TRUE(document.has_value()) << error;
    EXPECT_EQ((*document)["c"][1]["id"], 2);
}

} // namespace
} // namespace Vorek::Platform::Engine::DataDocument
