#pragma once

// A text drawn by the UI or in the world, laid out with a deterministic glyph model:
// every character is a quad as wide as its advance in the font description and as
// high as the font's ascender to descender, on lines that are bands of the font's
// line height, within the text's rectangle less its margins.
//
// The rectangle is the size and pivot of the object's RectTransform when it has one
// (anchors apart, the size follows the parents' rectangles up to the canvas or the
// screen), else the part's own; positions are local to the object, with the pivot at
// the origin and y up. The colour is the graphic's `color`.
//
// Lines wrap at white space (the white space stays at the end of the line it ends);
// a word longer than the line is broken between characters, and a line break
// character starts a new line. White space never wraps and a line always keeps its
// first visible character. With automatic sizing the font size is the largest one
// between the minimum and the maximum, on a grid of hundredths from the minimum, at
// which every line fits the rectangle; when none fits, the minimum.
//
// Rich text knows one tag: "<alpha=#XX>" (two hexadecimal digits) sets the alpha of
// the characters after it to XX / 255 of the text's colour, and "</alpha>" returns
// it to full. Anything else between angle brackets is shown as it is written.
//
// Layout is lazy: a change marks the text, and the next read of its tables, sizes or
// counts lays it out once (a new colour alone only recolours the tables). The tables
// are reused, so laying out a text of no more characters and lines than before
// allocates nothing.

#include "Platform/Engine/ValueTypes.h"
#include "Platform/Text/FontDescription.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/ILayoutElement.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Text {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Colours multiplied into the four corners of every character quad while the vertex
// gradient is switched on.
struct VertexGradient {
    Engine::Color topLeft = Engine::Color::white();
    Engine::Color topRight = Engine::Color::white();
    Engine::Color bottomLeft = Engine::Color::white();
    Engine::Color bottomRight = Engine::Color::white();

    bool operator==(const VertexGradient&) const = default;
};

// One corner of a character quad.
struct CharacterCorner {
    Engine::Vector3 position;
    // The corner of the glyph's cell in its atlas: the unit square, (0, 0) at the
    // bottom left.
    Engine::Vector2 uv0;
    // Scale data for the text shader: x is the character's font size, y is 0.
    Engine::Vector2 uv2;
    Engine::Color color;
};

struct CharacterInfo {
    char32_t character = 0;
    // False for white space and control characters, which draw nothing.
    bool isVisible = false;
    int lineNumber = 0;
    float pointSize = 0.0f;
    // The pen's x before and after the character, and the y of its line's baseline.
    float origin = 0.0f;
    float xAdvance = 0.0f;
    float baseLine = 0.0f;
    // The text's colour with the character's alpha tag applied.
    Engine::Color color;
    CharacterCorner bottomLeft;
    CharacterCorner topLeft;
    CharacterCorner topRight;
    CharacterCorner bottomRight;
};

struct LineInfo {
    // All its characters, white space and the line break that ends it included.
    int characterCount = 0;
    int visibleCharacterCount = 0;
    // Character indices; the last is first - 1 and the visible ones -1 on a line
    // without characters or without visible characters.
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int firstVisibleCharacterIndex = -1;
    int lastVisibleCharacterIndex = -1;
    // From the left edge of its first visible character to the right edge of its
    // last one (0 without visible characters), and the x where it starts.
    float length = 0.0f;
    float leftExtent = 0.0f;
    float baseline = 0.0f;
    float lineHeight = 0.0f;
    // The y of the top and the bottom of its character boxes.
    float ascender = 0.0f;
    float descender = 0.0f;
};

class TextComponent : public UI::Graphic, public UI::ILayoutElement {
public:
    TextComponent();

    const std::string& text() const { return text_; }
    void text(std::string_view value);

    // The monospace font until another is given; null gives it back.
    const FontDescription& font() const { return *font_; }
    void font(std::shared_ptr<const FontDescription> value);

    // The size the text is laid out at: with automatic sizing, the one it chose last
    // (reading it lays the text out first).
    float fontSize() const;
    void fontSize(float value);
    // Switching it off keeps the size chosen for the text as it stands.
    bool enableAutoSizing() const { return autoSizing_; }
    void enableAutoSizing(bool value);
    float fontSizeMin() const { return fontSizeMin_; }
    void fontSizeMin(float value);
    float fontSizeMax() const { return fontSizeMax_; }
    void fontSizeMax(float value);

    bool enableWordWrapping() const { return wordWrapping_; }
    void enableWordWrapping(bool value);
    bool richText() const { return richText_; }
    void richText(bool value);

    // Left, top, right and bottom, inside the rectangle.
    Engine::Vector4 margin() const { return margin_; }
    void margin(Engine::Vector4 value);
    HorizontalAlignment horizontalAlignment() const { return horizontal_; }
    void horizontalAlignment(HorizontalAlignment value);
    VerticalAlignment verticalAlignment() const { return vertical_; }
    void verticalAlignment(VerticalAlignment value);

    bool enableVertexGradient() const { return vertexGradient_; }
    void enableVertexGradient(bool value);
    const VertexGradient& colorGradient() const { return gradient_; }
    void colorGradient(const VertexGradient& value);

    // The layout rectangle: of the RectTransform when the object has one, else the
    // part's own (100 by 50, pivot in the middle, at first). Setting the size or the
    // pivot of a text with a RectTransform sets the RectTransform's size delta or pivot.
    Engine::Vector2 rectSize() const;
    void rectSize(Engine::Vector2 value);
    Engine::Vector2 pivot() const;
    void pivot(Engine::Vector2 value);

    // Drawn with the text and kept for whoever draws it; they change no layout.
    float outlineWidth = 0.0f;
    Engine::Color outlineColor = Engine::Color::black();
    Engine::Color glowColor = Engine::Color::white();
    float glowPower = 0.0f;

    // Lays the text out now, changed or not.
    void ForceMeshUpdate();

    // The layout's tables, laid out first when anything changed.
    int characterCount() const;
    int lineCount() const;
    std::span<const CharacterInfo> characterInfo() const;
    std::span<const LineInfo> lineInfo() const;

    // The width of the widest line left unwrapped and the height of the lines as laid
    // out, at the size in use, margins included.
    float preferredWidth() const;
    float preferredHeight() const override;
    // Whether the lines as laid out leave the rectangle.
    bool isTextOverflowing() const;

    // How many times the text was laid out.
    int layoutCount() const { return layoutCount_; }

private:
    struct Glyph {
        char32_t character;
        float advance; // in ems
        float alpha;
        bool visible;
        bool breakable;
        bool lineBreak;
    };
    struct LineSpan {
        int first = 0;
        int end = 0;
        int firstVisible = -1;
        int lastVisible = -1;
        int visibleCount = 0;
        float visibleLeft = 0.0f;  // pen offsets from the line's start
        float visibleRight = 0.0f;
    };
    struct Box {
        float left, right, top, bottom;
        float width() const { return right > left ? right - left : 0.0f; }
        float height() const { return top > bottom ? top - bottom : 0.0f; }
    };

    void Changed() { dirty_ = true; }
    void Reshape() { shapeDirty_ = true; dirty_ = true; }
    void LayOutIfNeeded() const;
    void LayOut() const;
    void Shape() const;
    Box InnerBox() const;
    // False when it stopped at more than `maxLines` lines.
    bool BreakLines(float scale, float maxWidth, bool wrap, std::vector<LineSpan>& lines,
                    std::size_t maxLines = static_cast<std::size_t>(-1)) const;
    float LargestPossibleSize(const Box& box) const;
    bool Fits(float scale, const Box& box) const;
    void Place(float scale, const Box& box) const;
    void Colour() const;

    std::string text_;
    std::shared_ptr<const FontDescription> font_;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    bool autoSizing_ = false;
    bool wordWrapping_ = true;
    bool richText_ = true;
    Engine::Vector4 margin_{};
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool vertexGradient_ = false;
    VertexGradient gradient_;
    Engine::Vector2 ownSize_{100.0f, 50.0f};
    Engine::Vector2 ownPivot_{0.5f, 0.5f};

    // Layout state, rebuilt on read.
    mutable float fontSize_ = 36.0f;
    mutable bool dirty_ = true;
    mutable bool shapeDirty_ = true;
    mutable bool overflowing_ = false;
    mutable int layoutCount_ = 0;
    mutable Engine::Vector2 laidOutSize_{};
    mutable Engine::Vector2 laidOutPivot_{};
    mutable Engine::Color laidOutColor_{};
    mutable std::u32string codePoints_;
    mutable std::vector<Glyph> glyphs_;
    // Of the shaped glyphs: the sum and the largest of the visible advances, and the
    // lines the line breaks make.
    mutable float visibleEms_ = 0.0f;
    mutable float widestEm_ = 0.0f;
    mutable int hardLines_ = 0;
    mutable std::vector<LineSpan> lines_;
    mutable std::vector<LineSpan> trialLines_;
    mutable std::vector<CharacterInfo> characters_;
    mutable std::vector<LineInfo> lineInfo_;
};

} // namespace Vorek::Platform::Text
