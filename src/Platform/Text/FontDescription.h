#pragma once

// The metrics a text is laid out with. Every length is a fraction of the font size
// (an "em"): at font size 10 an advance of 0.6 moves the pen by 6 units. A character
// without an advance of its own takes `advance`, so a description with no list of
// advances is a monospace font.
//
// A font file in content is a JSON object, every field but "name" optional:
//
//     {"name": "Sample Sans", "advance": 0.55, "lineHeight": 1.25, "ascender": 0.8,
//      "descender": -0.25, "tabAdvance": 2.2, "advances": {" ": 0.3, "i": 0.25}}
//
// Each key of "advances" is one character, written as UTF-8.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Text {

struct FontDescription {
    std::string name = "Monospace";
    // Of every character without an advance of its own.
    float advance = 0.6f;
    // The distance between the baselines of two lines; each line is a band this high.
    float lineHeight = 1.2f;
    // The top and the bottom of a character's box, from the baseline (the descender
    // is below it, so usually negative). The box sits in the middle of the line's band.
    float ascender = 0.8f;
    float descender = -0.2f;
    // Of a tab character.
    float tabAdvance = 2.4f;
    // Advances of single characters, ordered by character, each character once.
    std::vector<std::pair<char32_t, float>> advances;

    // The advance of `c` in ems. Line breaks and other control characters but the tab
    // take none.
    float Advance(char32_t c) const;

    // Sets the advance of one character, keeping `advances` ordered.
    void SetAdvance(char32_t c, float value);

    // The font a text uses until it is given another.
    static const FontDescription& Monospace();
};

// Reads a font file. Fails with Configs::ContentError naming the file and the place
// or field: a missing file, broken JSON, a field given twice, an unknown field, a
// wrong type, a negative or out-of-range length, a line height that is not above 0,
// a descender above the ascender, or a key of "advances" that is not one character.
FontDescription ReadFontFile(const std::filesystem::path& file);

} // namespace Vorek::Platform::Text
