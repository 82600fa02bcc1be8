/*
 * Checks text layout from the string down to the corners of a character's quad. A test sets up a
 * TextComponent, usually through TopLeft, sets the text and then reads the character and line
 * tables; that read is what runs a pending layout. Expected positions are worked out from the
 * monospace metrics below, with y growing upwards, so lines further down have lower values. Lines
 * and ExpectConsistentMonospace turn the tables into something that many cases can compare. The
 * last test covers the Unicode helpers that layout builds on.
 */
#include "Platform/Text/TextComponent.h"

#include "Platform/Engine/Screen.h"
#include "Platform/Text/Unicode.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace Vorek::Platform::Text {
namespace {

using Engine::Color;
using Engine::Vector2;

// With the built-in monospace font at size 10 a character is 6 wide, a line band is
// 12 high, and the baseline of line k lies 9 + 12 k below the top of the box.
constexpr float kSize = 10.0f;
constexpr float kAdvance = 6.0f;
constexpr float kLine = 12.0f;
// The character box reaches from 8 above the baseline to 2 below it, 10 in all. The band of 12
// leaves 1 spare on either side, so the baseline lies 1 + 8 = 9 below the top.
constexpr float kFirstBaseline = -9.0f;

// A text whose pivot is its top-left corner, so that x runs from 0 and y from 0 down.
void TopLeft(TextComponent& text, float width, float height)
{
    text.rectSize({width, height});
    text.pivot({0.0f, 1.0f});
    text.fontSize(kSize);
}

std::string Utf8(std::u32string_view characters)
{
    std::string out;
    // The checked append throws on a code point that is not valid, such as a lone surrogate, so
    // the layout must have put replacements in their place before.
    for (const char32_t c : characters) utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(out));
    return out;
}

// The characters of every line, as UTF-8.
std::vector<std::string> Lines(const TextComponent& text)
{
    std::vector<std::string> lines;
    const auto characters = text.characterInfo();
    for (const LineInfo& line : text.lineInfo()) {
        std::u32string chars;
        // The last index is inclusive. An empty line has its last index one below its first, so
        // the loop does not run and the line comes out as "".
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i)
            chars.push_back(characters[static_cast<std::size_t>(i)].character);
        lines.push_back(Utf8(chars));
    }
    return lines;
}

// What every layout of the monospace font must hold: characters follow each other on
// their line without gaps, with boxes as wide as their advance, and each line's
// counts and extent match its characters.
void ExpectConsistentMonospace(const TextComponent& text, const std::string& name)
{
    const auto characters = text.characterInfo();
    const auto lines = text.lineInfo();
    int expectedFirst = 0;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const LineInfo& line = lines[number];
        EXPECT_EQ(line.firstCharacterIndex, expectedFirst) << name << ": line " << number << " starts where the last ended";
        EXPECT_EQ(line.lastCharacterIndex - line.firstCharacterIndex + 1, line.characterCount) << name;
        EXPECT_FLOAT_EQ(line.baseline, kFirstBaseline - kLine * static_cast<float>(number)) << name;
        int visible = 0;
        // Starting from the first character's own origin makes the check work for any alignment.
        // The guard is for an empty last line: "ab\n" has 3 characters and its second line starts
        // at index 3, which is past the end of the table.
        float pen = line.firstCharacterIndex < static_cast<int>(characters.size()) && line.characterCount > 0
                        ? characters[static_cast<std::size_t>(line.firstCharacterIndex)].origin
                        : 0.0f;
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
            const CharacterInfo& c = characters[static_cast<std::size_t>(i)];
            EXPECT_EQ(c.lineNumber, static_cast<int>(number)) << name << ": character " << i;
            EXPECT_EQ(c.isVisible, !IsWhiteSpace(c.character)) << name << ": character " << i;
            EXPECT_FLOAT_EQ(c.origin, pen) << name << ": character " << i << " follows the one before";
            EXPECT_FLOAT_EQ(c.bottomLeft.position.x, c.origin) << name;
            // A line break takes a place in the table but no width.
            EXPECT_FLOAT_EQ(c.bottomRight.position.x - c.bottomLeft.position.x, IsLineBreak(c.character) ? 0.0f : kAdvance)
                << name << ": character " << i;
            // The next character must start exactly where this one ended.
            pen = c.xAdvance;
            visible += c.isVisible ? 1 : 0;
        }
        EXPECT_EQ(line.visibleCharacterCount, visible) << name << ": line " << number;
        // Extents run from the first to the last visible character, so trailing white space does
        // not count: "hello " is 30 long, not 36.
        if (visible > 0) {
            const CharacterInfo& first = characters[static_cast<std::size_t>(line.firstVisibleCharacterIndex)];
            const CharacterInfo& last = characters[static_cast<std::size_t>(line.lastVisibleCharacterIndex)];
            EXPECT_FLOAT_EQ(line.leftExtent, first.bottomLeft.position.x) << name;
            EXPECT_FLOAT_EQ(line.length, last.bottomRight.position.x - first.bottomLeft.position.x) << name;
        } else {
            // A line without visible characters, such as a lone line feed, has no visible index to
            // look up, so just its length is checked.
            EXPECT_EQ(line.length, 0.0f) << name;
        }
        // A sum over the lines gives the next start, so a character that is skipped or listed
        // twice shows up here or in the final count.
        expectedFirst += line.characterCount;
    }
    EXPECT_EQ(expectedFirst, text.characterCount()) << name << ": every character is on a line";
}

// One text with the lines it must break into; white space and line feeds stay at the end of the
// line they close.
struct LayoutCase {
    const char* name;
    std::string text;
    float width; // in characters of the monospace font at size 10
    bool wrap;
    std::vector<std::string> lines;
};

TEST(TextLayout, LinesWrapAtWhiteSpaceBreakLongWordsAndDecodeEveryByteSequence)
{
    // With room for 10, "ab cdefghijklmn" has 7 places left after "ab ", too few for the word of
    // 12, so the word moves down whole. It is still too long there and breaks after "cdefghijkl",
    // leaving "mn". Some literals are split, as in "a\xFF" "b", because a hex escape would
    // otherwise swallow a following b as another digit.
    const std::vector<LayoutCase> cases = {
        {"wraps at a space, which stays on its line", "hello world", 10, true, {"hello ", "world"}},
        {"a line exactly full takes no wrap", "abcdefghij", 10, true, {"abcdefghij"}},
        {"a word longer than the line breaks between characters", "abcdefghijklmn", 10, true, {"abcdefghij", "klmn"}},
        {"a long word after a short one moves down whole first", "ab cdefghijklmn", 10, true, {"ab ", "cdefghijkl", "mn"}},
        {"several white spaces are kept", "ab   cd", 10, true, {"ab   cd"}},
        {"a run of white spaces stays before the wrap", "abcd    efghij", 10, true, {"abcd    ", "efghij"}},
        {"white space hangs past the edge without wrapping", "abcdefghij   k", 10, true, {"abcdefghij   ", "k"}},
        {"leading white space of the text stays", "  ab", 10, true, {"  ab"}},
        {"a line feed ends its line", "ab\ncd", 10, true, {"ab\n", "cd"}},
        {"a trailing line feed opens an empty line", "ab\n", 10, true, {"ab\n", ""}},
        {"two line feeds leave an empty line between", "a\n\nb", 10, true, {"a\n", "\n", "b"}},
        {"white space after a line feed starts the next line", "ab\n  cd", 10, true, {"ab\n", "  cd"}},
        {"a no-break space does not wrap", "aaaaa\xC2\xA0" "bbbbb", 10, true, {"aaaaa\xC2\xA0" "bbbb", "b"}},
        {"two-byte characters count once", "привет мир", 8, true, {"привет ", "мир"}},
        {"three- and four-byte characters count once", "€a😀b", 10, true, {"€a😀b"}},
        {"an ideographic space is white space to wrap at", "日本\xE3\x80\x80語です", 3, true, {"日本\xE3\x80\x80", "語です"}},
        {"a stray byte becomes one replacement", "a\xFF" "b", 10, true, {"a\xEF\xBF\xBD" "b"}},
        {"a cut sequence at the end becomes one replacement", "ab\xE2\x82", 10, true, {"ab\xEF\xBF\xBD"}},
        {"an overlong form becomes one replacement", "\xC0\xAFz", 10, true, {"\xEF\xBF\xBDz"}},
        {"a surrogate becomes one replacement", "\xED\xA0\x80z", 10, true, {"\xEF\xBF\xBDz"}},
        {"a lone continuation byte becomes one replacement", "\x80z", 10, true, {"\xEF\xBF\xBDz"}},
        {"a stray byte after letters of two bytes", "жж\xFFж", 10, true, {"жж\xEF\xBF\xBDж"}},
        {"without wrapping only line feeds end lines", "hello world again\nx", 10, false, {"hello world again\n", "x"}},
        {"an empty text has no lines", "", 10, true, {}},
        {"a text of one line feed has two lines", "\n", 10, true, {"\n", ""}},
        {"a rectangle narrower than a character takes one a line", "abc", 0.5f, true, {"a", "b", "c"}},
    };
    for (const LayoutCase& c : cases) {
        TextComponent text;
        // The width turns from characters into units here: 10 becomes 60, and 0.5 becomes 3, half
        // a character.
        TopLeft(text, c.width * kAdvance, 1000.0f);
        text.enableWordWrapping(c.wrap);
        text.text(c.text);
        EXPECT_EQ(Lines(text), c.lines) << c.name;
        ExpectConsistentMonospace(text, c.name);
    }
}

TEST(TextLayout, TheLineTableOfATwoLineTextGivesCountsExtentsBaselinesAndHeights)
{
    // Left edges follow from the free width: centred, (60 - 30) / 2 = 15 and (60 - 18) / 2 = 21;
    // right, 60 - 30 = 30 and 60 - 18 = 42. Margins go left, top, right, bottom, so a right margin
    // of 6 moves the right edge to 54 and the lines to 24 and 36, while a top margin of 4 lowers
    // both baselines by 4.
    struct Case {
        const char* name;
        HorizontalAlignment alignment;
        Engine::Vector4 margin;
        float firstLeft;
        float secondLeft;
        float top;
    };
    // "ab cd\nefg" in a box 60 wide: the lines are 5 and 3 characters (30 and 18) long.
    const std::vector<Case> cases = {
        {"left", HorizontalAlignment::Left, {}, 0.0f, 0.0f, 0.0f},
        {"left within margins", HorizontalAlignment::Left, {5.0f, 4.0f, 0.0f, 0.0f}, 5.0f, 5.0f, -4.0f},
        {"centred", HorizontalAlignment::Center, {}, 15.0f, 21.0f, 0.0f},
        {"right", HorizontalAlignment::Right, {}, 30.0f, 42.0f, 0.0f},
        {"right within margins", HorizontalAlignment::Right, {0.0f, 0.0f, 6.0f, 0.0f}, 24.0f, 36.0f, 0.0f},
    };
    for (const Case& c : cases) {
        TextComponent text;
        TopLeft(text, 60.0f, 100.0f);
        text.horizontalAlignment(c.alignment);
        text.margin(c.margin);
        text.text("ab cd\nefg");
        ASSERT_EQ(text.lineCount(), 2) << c.name;
        const LineInfo& first = text.lineInfo()[0];
        const LineInfo& second = text.lineInfo()[1];
        EXPECT_EQ(first.characterCount, 6) << c.name << ": the space and the line feed count";
        EXPECT_EQ(first.visibleCharacterCount, 4) << c.name;
        EXPECT_EQ(second.characterCount, 3) << c.name;
        EXPECT_EQ(second.firstCharacterIndex, 6) << c.name;
        // The space inside the line is not visible but still counts in the length, so 4 visible
        // characters span 5 advances; the line feed adds nothing.
        EXPECT_FLOAT_EQ(first.length, 5 * kAdvance) << c.name;
        EXPECT_FLOAT_EQ(second.length, 3 * kAdvance) << c.name;
        EXPECT_FLOAT_EQ(first.leftExtent, c.firstLeft) << c.name;
        EXPECT_FLOAT_EQ(second.leftExtent, c.secondLeft) << c.name;
        EXPECT_FLOAT_EQ(first.baseline, c.top + kFirstBaseline) << c.name;
        EXPECT_FLOAT_EQ(second.baseline, c.top + kFirstBaseline - kLine) << c.name;
        EXPECT_FLOAT_EQ(first.lineHeight, kLine) << c.name;
        EXPECT_FLOAT_EQ(second.lineHeight, kLine) << c.name;
        // Ascender and descender are positions in the box, not distances from the baseline, and
        // they move with the line.
        EXPECT_FLOAT_EQ(first.ascender, first.baseline + 8.0f) << c.name;
        EXPECT_FLOAT_EQ(first.descender, first.baseline - 2.0f) << c.name;
    }
}

TEST(TextLayout, ACharacterQuadHasItsCornersInOrderWithTheUnitCellAndItsSizeAsScale)
{
    TextComponent text;
    TopLeft(text, 60.0f, 100.0f);
    text.text("xa");
    // The second character is used because its left edge is at 6; at 0, a missing pen offset would
    // go unnoticed.
    const CharacterInfo& a = text.characterInfo()[1];
    // Baseline at -9, box from 2 below it to 8 above it, 6 wide from x = 6.
    const std::vector<std::pair<const CharacterCorner*, Vector2>> corners = {
        {&a.bottomLeft, {6.0f, -11.0f}}, {&a.topLeft, {6.0f, -1.0f}}, {&a.topRight, {12.0f, -1.0f}}, {&a.bottomRight, {12.0f, -11.0f}}};
    // The cells are in the same order as the corners above: bottom left, top left, top right,
    // bottom right.
    const std::vector<Vector2> cells = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_FLOAT_EQ(corners[i].first->position.x, corners[i].second.x) << "corner " << i;
        EXPECT_FLOAT_EQ(corners[i].first->position.y, corners[i].second.y) << "corner " << i;
        EXPECT_EQ(corners[i].first->uv0, cells[i]) << "corner " << i;
        EXPECT_EQ(corners[i].first->uv2, (Vector2{kSize, 0.0f})) << "corner " << i;
    }
    EXPECT_EQ(a.pointSize, kSize);
}

TEST(TextLayout, VerticalAlignmentAndThePivotPlaceTheLinesInTheBox)
{
    // The pivot is the point where y is 0. With a pivot of 0.5 the box top is at 50, so the first
    // baseline is at 41. Centred, the 24 high block has its top at 12, which gives 3. At the
    // bottom with pivot 0, the block's top is at 24, which gives 15.
    struct Case {
        const char* name;
        VerticalAlignment alignment;
        Vector2 pivot;
        float firstBaseline;
    };
    // Two lines (24 high) in a box 100 high.
    const std::vector<Case> cases = {
        {"top, pivot at the top", VerticalAlignment::Top, {0.0f, 1.0f}, -9.0f},
        {"top, pivot in the middle", VerticalAlignment::Top, {0.0f, 0.5f}, 50.0f - 9.0f},
        {"middle, pivot in the middle", VerticalAlignment::Middle, {0.0f, 0.5f}, 12.0f - 9.0f},
        {"bottom, pivot at the bottom", VerticalAlignment::Bottom, {0.0f, 0.0f}, 24.0f - 9.0f},
    };
    for (const Case& c : cases) {
        TextComponent text;
        TopLeft(text, 60.0f, 100.0f);
        // This replaces the top-left pivot that TopLeft has just set.
        text.pivot(c.pivot);
        text.verticalAlignment(c.alignment);
        text.text("ab\ncd");
        EXPECT_FLOAT_EQ(text.lineInfo()[0].baseline, c.firstBaseline) << c.name;
        EXPECT_FLOAT_EQ(text.lineInfo()[1].baseline, c.firstBaseline - kLine) << c.name;
    }
}

TEST(TextAutoSizing, ShrinksToTheLargestFittingSizeAndStopsAtTheMinimum)
{
    struct Case {
        const char* name;
        std::string text;
        Vector2 box;
        bool wrap;
        float min;
        float max;
        float expected; // the largest size that fits, found by hand
        bool overflows;
    };
    // For the minimum case, one line at size 8 is 9.6 high and the box is only 5, so nothing fits:
    // 8 is kept and the overflow reported. In the last case the minimum of 12 wins over the
    // maximum of 4, and ten letters take 72 of the 600 units.
    const std::vector<Case> cases = {
        // 10 characters of 0.6 em in 60: at most size 10.
        {"shrinks one line to the width", "abcdefghij", {60.0f, 100.0f}, false, 1.0f, 20.0f, 10.0f, false},
        // 2 lines of "aaaa bbbb " and "cccc" need 9 x 0.6 s <= 60 and 2 x 1.2 s <= 24: size 10;
        // one line would need size 7.14, three lines size 6.67.
        {"chooses the wrapping that fits largest", "aaaa bbbb cccc", {60.0f, 24.0f}, true, 1.0f, 20.0f, 10.0f, false},
        // Three lines of 1.2 em in 36: at most size 10, wherever the minimum lies.
        {"shrinks lines to the height", "a\nb\nc", {100.0f, 36.0f}, true, 2.5f, 30.0f, 10.0f, false},
        {"keeps the maximum when it fits", "ab", {100.0f, 100.0f}, true, 5.0f, 20.0f, 20.0f, false},
        {"stops at the minimum", "abcdefghijklmnopqrstuvwxyz", {10.0f, 5.0f}, true, 8.0f, 20.0f, 8.0f, true},
        {"a maximum below the minimum takes the minimum", "abcdefghij", {600.0f, 100.0f}, true, 12.0f, 4.0f, 12.0f, false},
    };
    for (const Case& c : cases) {
        TextComponent text;
        TopLeft(text, c.box.x, c.box.y);
        text.enableWordWrapping(c.wrap);
        text.fontSizeMin(c.min);
        text.fontSizeMax(c.max);
        text.enableAutoSizing(true);
        text.text(c.text);
        // Sizes are tried in steps of a hundredth from the minimum.
        EXPECT_LE(text.fontSize(), c.expected + 1e-3f) << c.name;
        // The steps are 0.01 apart, so rounding may leave the chosen size one step under the exact
        // answer; the extra 0.001 is slack for floats.
        EXPECT_GT(text.fontSize(), c.expected - 0.011f) << c.name;
        EXPECT_EQ(text.isTextOverflowing(), c.overflows) << c.name;
        EXPECT_FLOAT_EQ(text.characterInfo()[0].pointSize, text.fontSize()) << c.name << ": laid out at that size";
    }
}

TEST(TextAutoSizing, SwitchingItOffKeepsTheSizeChosenForTheTextSetWhileItWasOn)
{
    TextComponent text;
    TopLeft(text, 60.0f, 100.0f);
    text.enableWordWrapping(false);
    text.fontSizeMin(1.0f);
    text.fontSizeMax(40.0f);
    text.enableAutoSizing(true);
    text.text("abcdefghij");
    // Layout waits for a read, so no size has been chosen at this point. Switching off has to
    // settle the size first, or the font size would stay at the one from before.
    text.enableAutoSizing(false); // before anything read the layout
    const float chosen = text.fontSize();
    EXPECT_NEAR(chosen, 10.0f, 0.011f);
    // Twenty letters at size 10 need 120 of the 60 units, so the text overflows instead of
    // shrinking.
    text.text("abcdefghijabcdefghij");
    EXPECT_EQ(text.fontSize(), chosen) << "a later text keeps the size";
    EXPECT_TRUE(text.isTextOverflowing());
}

TEST(TextLayout, LaysOutOnceOnReadAfterAChangeAndReusesItsTables)
{
    TextComponent text;
    TopLeft(text, 60.0f, 100.0f);
    text.text("hello world");
    EXPECT_EQ(text.layoutCount(), 0) << "nothing is laid out before a read";
    // The first read runs the one layout, and the reads after it reuse the result. The addresses
    // are kept to show later that the tables were not allocated anew.
    const CharacterInfo* characters = text.characterInfo().data();
    const LineInfo* lines = text.lineInfo().data();
    text.lineCount();
    EXPECT_EQ(text.layoutCount(), 1);

    text.text("hello world");
    text.characterCount();
    EXPECT_EQ(text.layoutCount(), 1) << "the same text again changes nothing";

    // The new text also has 11 characters on two lines, so the existing tables have room for it.
    text.text("world hello");
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"world ", "hello"}));
    EXPECT_EQ(text.layoutCount(), 2);
    EXPECT_EQ(text.characterInfo().data(), characters) << "a text of the same size reuses the character table";
    EXPECT_EQ(text.lineInfo().data(), lines) << "and the line table";

    text.ForceMeshUpdate();
    EXPECT_EQ(text.layoutCount(), 3) << "a forced layout runs even without a change";

    // A width of 18 holds three characters, so both words break; the space still goes on the line
    // of "ld".
    text.rectSize({18.0f, 100.0f});
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"wor", "ld ", "hel", "lo"})) << "a new rectangle lays the text out again";
}

TEST(TextLayout, FollowsTheRectTransformOfItsObjectAnchoredInItsParents)
{
    // The canvas takes its size from the screen, which the stretched rectangle below relies on, so
    // the scope has to last for the whole test.
    Engine::Screen::Scope screen{{200, 400, 160.0f}};
    Engine::SceneObject canvas{"Canvas"};
    canvas.AddPart<UI::Canvas>();
    Engine::SceneObject object{"Text"};
    object.transform().SetParent(&canvas.transform(), false);
    auto& rect = object.AddPart<UI::RectTransform>();
    auto& text = object.AddPart<TextComponent>();
    text.fontSize(kSize);
    text.pivot({0.0f, 1.0f});
    EXPECT_EQ(rect.pivot, (Vector2{0.0f, 1.0f})) << "the pivot is the RectTransform's";
    // A width of 30 holds 5 characters, so the ten letters take two lines. The size set here goes
    // through to the RectTransform.
    text.rectSize({30.0f, 100.0f});
    EXPECT_EQ(rect.sizeDelta(), (Vector2{30.0f, 100.0f}));
    text.text("abcdefghij");
    EXPECT_EQ(text.lineCount(), 2);

    // Stretched across a canvas 200 wide, less 20 on each side: 160, room for 26 characters.
    rect.anchorMin = {0.0f, 0.0f};
    // The fields are written directly on the RectTransform without telling the text, so the text
    // has to get its size from there.
    rect.anchorMax = {1.0f, 1.0f};
    rect.offsetMin = {20.0f, 0.0f};
    rect.offsetMax = {-20.0f, 0.0f};
    EXPECT_EQ(text.rectSize(), (Vector2{160.0f, 400.0f}));
    // At 6 a character, 160 units hold 26 with 4 to spare, so the 27th goes to a second line.
    text.text(std::string(27, 'x'));
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.lineInfo()[0].characterCount, 26);
}

TEST(TextRichText, AlphaTagsSetTheAlphaOfTheCharactersAfterThemAndTakeNoPlace)
{
    struct Case {
        const char* name;
        std::string text;
        bool richText;
        std::string shown;
        std::vector<float> alphas; // of the text's colour alpha
    };
    // The two hex digits are divided by 255: #80 is 128 / 255 and #1a is 26 / 255. The closing tag
    // brings the factor back to 1. A tag that is not understood stays in the text, so
    // "<alpha=#8G>a" shows all its 12 characters.
    const std::vector<Case> cases = {
        {"a tag before the text", "<alpha=#80>ab", true, "ab", {128.0f / 255, 128.0f / 255}},
        {"tags change the alpha on the way", "x<alpha=#FF>y<alpha=#00>z", true, "xyz", {1.0f, 1.0f, 0.0f}},
        {"lower-case digits", "<alpha=#1a>p</alpha>q", true, "pq", {26.0f / 255, 1.0f}},
        {"a tag with a bad digit is text", "<alpha=#8G>a", true, "<alpha=#8G>a", std::vector<float>(12, 1.0f)},
        {"another tag is text", "<b>a", true, "<b>a", std::vector<float>(4, 1.0f)},
        {"without rich text a tag is text", "<alpha=#80>a", false, "<alpha=#80>a", std::vector<float>(12, 1.0f)},
    };
    for (const Case& c : cases) {
        TextComponent text;
        TopLeft(text, 600.0f, 100.0f);
        // The colour's own alpha of 0.5 shows that a tag multiplies it and does not replace it:
        // #80 ends up at about 0.251.
        text.color = {1.0f, 0.5f, 0.25f, 0.5f};
        text.richText(c.richText);
        text.text(c.text);
        // A mismatch must end the test here, because the loop below indexes the character table by
        // the expected count.
        ASSERT_EQ(Lines(text), std::vector<std::string>{c.shown}) << c.name;
        for (std::size_t i = 0; i < c.alphas.size(); ++i) {
            const CharacterInfo& info = text.characterInfo()[i];
            EXPECT_FLOAT_EQ(info.color.a, 0.5f * c.alphas[i]) << c.name << ": character " << i;
            EXPECT_FLOAT_EQ(info.topRight.color.a, 0.5f * c.alphas[i]) << c.name << ": character " << i;
            // The tag acts on alpha alone, so green stays as set.
            EXPECT_FLOAT_EQ(info.color.g, 0.5f) << c.name;
        }
    }
}

TEST(TextColour, ANewColourRecoloursWithoutLayoutAndTheGradientTintsEachCorner)
{
    TextComponent text;
    TopLeft(text, 600.0f, 100.0f);
    text.text("<alpha=#00>a</alpha>b");
    // This read runs the layout, so the count taken next already includes it.
    text.characterCount();
    const int layouts = text.layoutCount();
    // The colour is a plain field, so the tables can only pick up the change when they are read
    // next.
    text.color = {0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(text.characterInfo()[1].bottomLeft.color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(text.characterInfo()[0].color.a, 0.0f) << "the tag still holds";
    EXPECT_EQ(text.layoutCount(), layouts) << "a colour moves no character";

    // The corners come in the order top left, top right, bottom left, bottom right. Each is
    // multiplied with the green text colour, so red and blue end up 0: the first corner has green
    // 0 and turns black, and the second halves only the alpha.
    text.colorGradient({{1.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.5f}, {0.5f, 0.5f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    EXPECT_EQ(text.characterInfo()[1].topLeft.color, (Color{0.0f, 1.0f, 0.0f, 1.0f})) << "the gradient waits for its switch";
    text.enableVertexGradient(true);
    const CharacterInfo& b = text.characterInfo()[1];
    EXPECT_EQ(b.topLeft.color, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(b.topRight.color, (Color{0.0f, 1.0f, 0.0f, 0.5f}));
    EXPECT_EQ(b.bottomLeft.color, (Color{0.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(b.bottomRight.color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST(TextLayout, PreferredSizesMeasureTheLinesWithTheMargins)
{
    TextComponent text;
    // The box is only 10 high, less than one line, so the preferred height cannot be just the box
    // height.
    TopLeft(text, 60.0f, 10.0f);
    text.margin({1.0f, 2.0f, 3.0f, 4.0f});
    text.text("hello world again");
    // 56 inside: "hello " / "world " / "again"; unwrapped, 17 characters.
    EXPECT_FLOAT_EQ(text.preferredHeight(), 3 * kLine + 2.0f + 4.0f);
    // The width is measured as if nothing wrapped: 17 x 6 + 4 = 106, well beyond the box.
    EXPECT_FLOAT_EQ(text.preferredWidth(), 17 * kAdvance + 1.0f + 3.0f);
    EXPECT_EQ(text.lineCount(), 3) << "measuring the width leaves the layout as it was";
}

TEST(TextLayout, AFontDescriptionGivesCharactersTheirOwnAdvances)
{
    auto font = std::make_shared<FontDescription>();
    // Advances are in parts of the font size, so 0.2 gives 2 units at size 10. The space is not
    // set and keeps the monospace 6.
    font->SetAdvance(U'i', 0.2f);
    font->SetAdvance(U'W', 1.0f);
    TextComponent text;
    TopLeft(text, 40.0f, 100.0f);
    text.font(font);
    text.text("iiW Wi");
    // i 2, W 10, space 6: "iiW " is 20 wide, "Wi" would end at 32, so it fits; then 'W' is 10 more.
    const auto characters = text.characterInfo();
    EXPECT_FLOAT_EQ(characters[2].xAdvance, 14.0f);
    EXPECT_FLOAT_EQ(characters[5].xAdvance, 32.0f);
    EXPECT_EQ(text.lineCount(), 1);
    // "iiW " ends at 20 and the next 'W' would end at 30, beyond 25, so the whole word moves down.
    text.rectSize({25.0f, 100.0f});
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"iiW ", "Wi"}));
    // Null goes back to the built-in font, where three characters of 6 end at 18.
    text.font(nullptr);
    EXPECT_EQ(text.font().name, "Monospace");
    EXPECT_FLOAT_EQ(text.characterInfo()[2].xAdvance, 18.0f);
}

TEST(TextUnicode, WhiteSpaceFollowsTheUnicodePropertyAndLengthsCountUtf16Units)
{
    // U+200B, U+180E and U+FEFF have no visible shape but lack the White_Space property. U+00A0
    // has it, although the layout does not wrap there.
    const std::vector<std::pair<char32_t, bool>> spaces = {
        {U' ', true},     {U'\t', true},    {U'\n', true},    {U'\r', true},     {0x85, true},   {0xA0, true},
        {0x1680, true},   {0x2000, true},   {0x200A, true},   {0x2028, true},    {0x202F, true}, {0x205F, true},
        {0x3000, true},   {U'a', false},    {0x200B, false},  {0x180E, false},   {0xFEFF, false}, {0x1F600, false},
    };
    for (const auto& [c, expected] : spaces) EXPECT_EQ(IsWhiteSpace(c), expected) << "U+" << std::hex << static_cast<unsigned>(c);

    // The emoji lies beyond U+FFFF and takes two UTF-16 units, so "a😀" has 3. Bad bytes count as
    // their replacement character: the cut sequence of two bytes gives one unit.
    const std::vector<std::pair<std::string, std::size_t>> lengths = {
        {"", 0}, {"abc", 3}, {"привет", 6}, {"a😀", 3}, {"a\xFF", 2}, {"\xE2\x82", 1}};
    for (const auto& [text, units] : lengths) EXPECT_EQ(Utf16Length(text), units) << text;

    // An empty text counts as white space only, since it holds nothing else.
    EXPECT_TRUE(IsWhiteSpaceOnly(""));
    EXPECT_TRUE(IsWhiteSpaceOnly(" \xE3\x80\x80\t"));
    EXPECT_FALSE(IsWhiteSpaceOnly(" a "));
    EXPECT_FALSE(IsWhiteSpaceOnly(" \xFF")) << "a bad byte is a replacement character";
}

} // namespace
} // namespace Vorek::Platform::Text
