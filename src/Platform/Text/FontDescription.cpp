/*
 * Looks up how far each character moves the pen and reads a font's measures from a JSON file.
 * ReadFontFile passes the parsed root to a reader that fills a default FontDescription field by
 * field and stops at the first problem with a ContentError naming the field. Per-character widths
 * go in through SetAdvance, which keeps the list sorted by character; Advance relies on that order
 * for its binary search.
 */
#include "Platform/Text/FontDescription.h"

#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"
#include "Platform/Text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorek::Platform::Text {

float FontDescription::Advance(char32_t c) const
{
    // Tested ahead of the control characters, since a tab (0x09) lies below 0x20 and would
    // otherwise get no width.
    if (c == U'\t') return tabAdvance;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || IsLineBreak(c)) return 0.0f;
    const auto found = std::lower_bound(advances.begin(), advances.end(), c,
                                        [](const std::pair<char32_t, float>& entry, char32_t key) { return entry.first < key; });
    // The search stops at the first entry not below the character, which may be a later one: with
    // entries for A and C, asking for B lands on C, so the key is compared before its width is
    // used.
    return found != advances.end() && found->first == c ? found->second : advance;
}

void FontDescription::SetAdvance(char32_t c, float value)
{
    const auto found = std::lower_bound(advances.begin(), advances.end(), c,
                                        [](const std::pair<char32_t, float>& entry, char32_t key) { return entry.first < key; });
    // Inserting at the position found keeps the list sorted and free of duplicates; setting a
    // character again overwrites its width.
    if (found != advances.end() && found->first == c) found->second = value;
    else advances.insert(found, {c, value});
}

const FontDescription& FontDescription::Monospace()
{
    static const FontDescription font;
    return font;
}

namespace {

using Json = nlohmann::ordered_json;

class FontFileReader {
public:
    explicit FontFileReader(const std::filesystem::path& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const
    {
        throw Configs::ContentError(file_, problem, {0, 0, field});
    }

    float Length(const Json& value, const std::string& field, bool allowNegative) const
    {
        if (!value.is_number()) Fail(field, "must be a number, found " + value.dump());
        const double number = value.get<double>();
        // Compared as a double, before narrowing to float could overflow. The negated form also
        // turns away NaN, for which every such comparison is false.
        if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())))
            Fail(field, "is out of the range of a number: " + value.dump());
        if (!allowNegative && number < 0.0) Fail(field, "must not be negative, found " + value.dump());
        return static_cast<float>(number);
    }

    FontDescription Read(const Json& root) const
    {
        if (!root.is_object()) Fail("", "must be an object, found " + std::string(root.type_name()));
        FontDescription font;
        for (const auto& [key, value] : root.items()) {
            // A null counts as a field left out and keeps its default, whatever the key, so even
            // an unknown name passes with null.
            if (value.is_null()) continue;
            if (key == "name") {
                if (!value.is_string()) Fail(key, "must be a text, found " + value.dump());
                font.name = value.get<std::string>();
            } else if (key == "advance") {
                font.advance = Length(value, key, false);
            } else if (key == "lineHeight") {
                font.lineHeight = Length(value, key, false);
                // Tests the narrowed float, not the number in the file: 1e-60 is above 0 as a
                // double but becomes 0 here and is refused.
                if (!(font.lineHeight > 0.0f)) Fail(key, "must be above 0, found " + value.dump());
            } else if (key == "ascender") {
                font.ascender = Length(value, key, true);
            } else if (key == "descender") {
                font.descender = Length(value, key, true);
            } else if (key == "tabAdvance") {
                font.tabAdvance = Length(value, key, false);
            } else if (key == "advances") {
                ReadAdvances(value, font);
            } else {
                Fail(key, "is not a field of a font");
            }
        }
        // Waits until all fields are read, because they may come in any order and either one may
        // still hold its default. Equal values pass.
        if (font.descender > font.ascender)
            Fail("descender", "must not be above the ascender (" + std::to_string(font.ascender) + ")");
        return font;
    }

private:
    void ReadAdvances(const Json& value, FontDescription& font) const
    {
        if (!value.is_object()) Fail("advances", "must be an object of characters, found " + std::string(value.type_name()));
        std::u32string characters;
        for (const auto& [key, advance] : value.items()) {
            const std::string field = "advances." + key;
            characters.clear();
            DecodeUtf8(key, characters);
            // A decoded replacement character counts only if the key is that character's own UTF-8
            // bytes; otherwise it stands for text that did not decode.
            if (characters.size() != 1 || (characters[0] == kReplacementCharacter && key != "\xEF\xBF\xBD"))
                Fail(field, "must name one character");
            font.SetAdvance(characters[0], Length(advance, field, false));
        }
    }

    // Held by reference, so the path must outlive the reader.
    const std::filesystem::path& file_;
};

} // namespace

FontDescription ReadFontFile(const std::filesystem::path& file)
{
    return FontFileReader(file).Read(Configs::ConfigsLoader::ReadObject(file));
}

} // namespace Vorek::Platform::Text
