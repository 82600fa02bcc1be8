#include "Platform/Core/RegexText.h"

#include <gtest/gtest.h>

#include <string>

namespace Vorek::Platform::Core::Regex {
namespace {

TEST(RegexUnescape, TurnsEachEscapeIntoItsCharacter)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {R"(one\ntwo)", "one\ntwo"},
        {R"(\a\b\e\f\r\t\v)", std::string("\a\b\x1B\f\r\t\v")},
        {R"(\\ \. \" \' \ )", "\\ . \" '  "},
        {R"(\x41\x7a)", "Az"},
        {R"(\u0416!)", "\xD0\x96!"},
        {R"(\u20AC)", "\xE2\x82\xAC"},
        {R"(\0)", std::string(1, '\0')},
        {R"(\101\1012)", "AA2"},
        {R"(\777)", "\xC3\xBF"},
        {R"(\cA\cz)", std::string("\x01\x1A")},
        {"Привет\\nмир", "Привет\nмир"},
        // The two halves of a pair are one character; a half alone is none.
        {R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},
        {R"(\uD83D!)", "\xEF\xBF\xBD!"},
        {R"(\uDE00\uD83D)", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {R"(\uD83D\u0041)", "\xEF\xBF\xBD" "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Unescape(c.text), c.expected);
    }
}

TEST(RegexUnescape, RefusesMalformedEscapesNamingTheirPlace)
{
    struct Case {
        std::string text;
        std::string offset;
    };
    const Case cases[] = {
        {"end\\", "offset 3"},
        {R"(ab\q)", "offset 2"},
        {R"(\8)", "offset 0"},
        {R"(x\_)", "offset 1"},
        {R"(\x4)", "offset 0"},
        {R"(\u12G4)", "offset 0"},
        {R"(\c1)", "offset 0"},
        {"\\Ж", "offset 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Unescape(c.text);
            ADD_FAILURE() << "unescaped";
        } catch (const RegexParseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.offset), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Vorek::Platform::Core::Regex
