/*
 * Checks the reading of a font description from JSON: the values it takes, the defaults it falls
 * back to and the errors it raises. The fixture gives a test its own temporary folder, Write puts
 * the JSON text there, and ReadFontFile gets the resulting path. Broken input has to end in a
 * ContentError whose file, field, line or problem text points to the fault.
 */
#include "Platform/Text/FontDescription.h"
#include "support/SourcePaths.h"

#include "Configs/ContentError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vorek::Platform::Text {
namespace {

class FontFile : public ::testing::Test {
protected:
    ~FontFile() override { std::filesystem::remove_all(folder_); }

    // Each call overwrites the same Font.json, so a loop over cases must read one file before it
    // writes the next. The stream is a temporary that closes at the end of its statement, so the
    // text is on disk when the path is returned.
    std::filesystem::path Write(const std::string& contents)
    {
        const auto file = folder_ / "Font.json";
        // Binary mode keeps line feeds as written on every platform.
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

    std::filesystem::path folder_ = Testing::FreshTempFolder("vorek-font");
};

TEST_F(FontFile, ReadsTheMetricsAndTheAdvancesOfSingleCharacters)
{
    const FontDescription font = ReadFontFile(Write(R"({"name": "Sample Sans", "advance": 0.5, "lineHeight": 1.5,
        "ascender": 0.9, "descender": -0.3, "tabAdvance": 2, "advances": {" ": 0.25, "W": 0.9, "ж": 0.7, "😀": 1.2}})"));
    EXPECT_EQ(font.name, "Sample Sans");
    EXPECT_FLOAT_EQ(font.lineHeight, 1.5f);
    EXPECT_FLOAT_EQ(font.ascender, 0.9f);
    EXPECT_FLOAT_EQ(font.descender, -0.3f);
    // 'a' is not listed in the file and falls back to the general advance of 0.5. The tab takes
    // its own field, and a line feed has no width.
    const std::vector<std::pair<char32_t, float>> advances = {
        {U'a', 0.5f}, {U' ', 0.25f}, {U'W', 0.9f}, {U'ж', 0.7f}, {U'😀', 1.2f}, {U'\t', 2.0f}, {U'\n', 0.0f}};
    for (const auto& [c, advance] : advances) EXPECT_FLOAT_EQ(font.Advance(c), advance) << static_cast<unsigned>(c);
}

TEST(FontFiles, TheSampleContentFontIsReadable)
{
    const FontDescription font = ReadFontFile(std::filesystem::path(VorekTest::SampleContentDir()) / "Fonts" / "HudText.json");
    EXPECT_EQ(font.name, "HudText");
    EXPECT_LT(font.Advance(U'i'), font.Advance(U'a')) << "a proportional font";
    EXPECT_LT(font.Advance(U'a'), font.Advance(U'W'));
}

TEST_F(FontFile, LeavesOutFieldsAtTheMonospaceDefaults)
{
    const FontDescription font = ReadFontFile(Write(R"({"advance": 0.5})"));
    const FontDescription& monospace = FontDescription::Monospace();
    EXPECT_EQ(font.name, monospace.name);
    EXPECT_EQ(font.lineHeight, monospace.lineHeight);
    EXPECT_EQ(font.ascender, monospace.ascender);
    EXPECT_TRUE(font.advances.empty());
}

TEST_F(FontFile, ABrokenFileIsAContentErrorNamingTheFileAndTheField)
{
    struct Case {
        const char* contents;
        std::string field;
        std::string problem;
    };
    // 1e40 is a valid JSON number but above the largest float, about 3.4e38. Fields inside
    // "advances" are named with a dot and their key, so the empty key gives "advances." with
    // nothing after the dot.
    const std::vector<Case> cases = {
        {R"({"advance": "wide"})", "advance", "must be a number"},
        {R"({"advance": -0.5})", "advance", "must not be negative"},
        {R"({"advance": 1e40})", "advance", "out of the range"},
        {R"({"lineHeight": 0})", "lineHeight", "must be above 0"},
        {R"({"name": 3})", "name", "must be a text"},
        {R"({"ascender": 0.5, "descender": 0.6})", "descender", "must not be above the ascender"},
        {R"({"colour": [1, 1, 1, 1]})", "colour", "is not a field of a font"},
        {R"({"advances": [0.5]})", "advances", "must be an object of characters"},
        {R"({"advances": {"ab": 0.5}})", "advances.ab", "must name one character"},
        {R"({"advances": {"": 0.5}})", "advances.", "must name one character"},
        {R"({"advances": {"i": -0.1}})", "advances.i", "must not be negative"},
        {R"({"advances": {"i": true}})", "advances.i", "must be a number"},
    };
    for (const Case& c : cases) {
        const auto file = Write(c.contents);
        try {
            ReadFontFile(file);
            // Reached only if the broken text was accepted. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.contents << " was read";
        } catch (const Configs::ContentError& error) {
            EXPECT_EQ(error.file(), file) << c.contents;
            EXPECT_EQ(error.field(), c.field) << c.contents;
            // The expected text is a fragment, so the message may say more around it.
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << c.contents << ": " << error.what();
        }
    }
}

TEST_F(FontFile, AMissingOrUnparsableFileIsAContentErrorWithItsPlace)
{
    struct Case {
        std::string contents;
        int line;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"{\n  \"advance\": 0.5,\n}", 3, ""}, {"[0.5]", 1, ""}, {R"({"advance": 1, "advance": 2})", 0, "advance"}};
    for (const auto& [contents, line, field] : cases) {
        const auto file = Write(contents);
        try {
            ReadFontFile(file);
            ADD_FAILURE() << contents << " was read";
        } catch (const Configs::ContentError& error) {
            EXPECT_EQ(error.file(), file) << contents;
            EXPECT_EQ(error.line(), line) << contents << ": " << error.what();
            EXPECT_EQ(error.field(), field) << contents << ": " << error.what();
        }
    }
    EXPECT_THROW(ReadFontFile(folder_ / "Missing.json"), Configs::ContentError);
}

} // namespace
} // namespace Vorek::Platform::Text
