/*
 * Turns a UTF-8 string into the character and line tables that readers get, with the work split by
 * what changed. Setters only raise flags: Reshape() when the glyphs themselves are stale,
 * Changed() when only their arrangement is. Readers whose answer depends on the layout go through
 * LayOutIfNeeded(), which runs LayOut(): Shape() if needed, then the size search, Place() and
 * Colour(). Shaped glyphs keep their advances in ems, so trying another font size needs no new
 * decoding. The const readers write this shared mutable state, so simultaneous reads from several
 * threads need locking outside.
 */
#include "Platform/Text/TextComponent.h"

#include "Platform/Text/Unicode.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorek::Platform::Text {

namespace {

// Sizes and widths are compared with this much slack, so that a line exactly as
// wide as the rectangle fits whatever the rounding of its sum.
constexpr float kFitSlack = 1e-3f;
// Automatic sizing tries the sizes min, min + step, min + 2 step ... up to the maximum.
constexpr float kAutoSizeStep = 0.01f;

// Returns -1 for anything but an ASCII hexadecimal digit, which Shape() takes to mean that the tag
// is ordinary text.
int HexDigit(char32_t c)
{
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// `at` must not be past the end of the text: the subtraction is unsigned and would wrap to a huge
// count.
bool StartsWith(const std::u32string& text, std::size_t at, std::u32string_view prefix)
{
    return text.size() - at >= prefix.size() && std::u32string_view(text).substr(at, prefix.size()) == prefix;
}

Engine::Color Multiply(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Engine::Vector2 ScreenSize()
{
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

// Declared ahead because SizeOf() and ParentSize() call each other, climbing one RectTransform at
// a time until a fixed size, a canvas or the root ends the climb.
Engine::Vector2 SizeOf(const Engine::Transform& transform, const UI::RectTransform& rect);

// The size of the rectangle an object's RectTransform is anchored in: its nearest
// parent's with a RectTransform, or the screen's at a canvas or the scene root.
Engine::Vector2 ParentSize(const Engine::Transform& transform)
{
    for (const Engine::Transform* at = transform.parent(); at != nullptr; at = at->parent()) {
        // Tested before the RectTransform, so a canvas that has both counts as the screen and its
        // own rectangle is not read.
        if (at->sceneObject().GetPart<UI::Canvas>() != nullptr) return ScreenSize();
        if (const auto* rect = at->sceneObject().GetPart<UI::RectTransform>()) return SizeOf(*at, *rect);
    }
    return ScreenSize();
}

// The part of the parent between the anchors plus the size delta. In a parent of 800 by 600,
// anchors (0, 0) to (1, 0.5) with a delta of (-20, 10) give 780 by 310.
Engine::Vector2 SizeOf(const Engine::Transform& transform, const UI::RectTransform& rect)
{
    // Equal anchors span nothing of the parent, so the delta is the whole size and the climb
    // through the parents is spared.
    if (rect.anchorMin == rect.anchorMax) return rect.sizeDelta();
    const Engine::Vector2 parent = ParentSize(transform);
    const Engine::Vector2 span = rect.anchorMax - rect.anchorMin;
    return Engine::Vector2{parent.x * span.x, parent.y * span.y} + rect.sizeDelta();
}

// The built-in font, held without ownership.
std::shared_ptr<const FontDescription> DefaultFont()
{
    // The aliasing constructor over an empty shared_ptr gives a non-null pointer that deletes
    // nothing, so the font it points to must outlive the texts that use it.
    return {std::shared_ptr<const FontDescription>(), &FontDescription::Monospace()};
}

} // namespace

TextComponent::TextComponent() : font_(DefaultFont()) {}

void TextComponent::text(std::string_view value)
{
    if (value == text_) return;
    text_.assign(value);
    Reshape();
}

// font_ is never left null, and the layout dereferences it unchecked. The glyphs hold advances of
// the old font, hence a reshape and not just a new layout.
void TextComponent::font(std::shared_ptr<const FontDescription> value)
{
    font_ = value ? std::move(value) : DefaultFont();
    Reshape();
}

float TextComponent::fontSize() const
{
    if (autoSizing_) LayOutIfNeeded();
    return fontSize_;
}

// While automatic sizing is on, the next layout overwrites this value with the size it chooses.
void TextComponent::fontSize(float value)
{
    if (value == fontSize_) return;
    fontSize_ = value;
    Changed();
}

void TextComponent::enableAutoSizing(bool value)
{
    if (value == autoSizing_) return;
    // Must run while autoSizing_ is still true: a pending change is then sized automatically, and
    // fontSize_ keeps that result as the fixed size.
    if (!value) LayOutIfNeeded();
    autoSizing_ = value;
    Changed();
}

void TextComponent::fontSizeMin(float value)
{
    if (value == fontSizeMin_) return;
    fontSizeMin_ = value;
    Changed();
}

void TextComponent::fontSizeMax(float value)
{
    if (value == fontSizeMax_) return;
    fontSizeMax_ = value;
    Changed();
}

void TextComponent::enableWordWrapping(bool value)
{
    if (value == wordWrapping_) return;
    wordWrapping_ = value;
    Changed();
}

void TextComponent::richText(bool value)
{
    if (value == richText_) return;
    richText_ = value;
    Reshape();
}

void TextComponent::margin(Engine::Vector4 value)
{
    if (value == margin_) return;
    margin_ = value;
    Changed();
}

void TextComponent::horizontalAlignment(HorizontalAlignment value)
{
    if (value == horizontal_) return;
    horizontal_ = value;
    Changed();
}

void TextComponent::verticalAlignment(VerticalAlignment value)
{
    if (value == vertical_) return;
    vertical_ = value;
    Changed();
}

// The gradient only affects colours, but it is not among the values LayOutIfNeeded() compares, so
// the change has to be marked here to reach the tables.
void TextComponent::enableVertexGradient(bool value)
{
    if (value == vertexGradient_) return;
    vertexGradient_ = value;
    Changed();
}

void TextComponent::colorGradient(const VertexGradient& value)
{
    if (value == gradient_) return;
    gradient_ = value;
    Changed();
}

Engine::Vector2 TextComponent::rectSize() const
{
    if (hasSceneObject())
        if (const auto* rect = sceneObject().GetPart<UI::RectTransform>()) return SizeOf(transform(), *rect);
    return ownSize_;
}

// Raises no flag, since LayOutIfNeeded() compares the size itself. With anchors apart the value
// does not read back: setting 100 by 50 on a rectangle stretched over a parent of 800 by 600 makes
// it 900 by 650.
void TextComponent::rectSize(Engine::Vector2 value)
{
    if (hasSceneObject())
        if (auto* rect = sceneObject().GetPart<UI::RectTransform>()) {
            rect->sizeDelta(value);
            return;
        }
    ownSize_ = value;
}

Engine::Vector2 TextComponent::pivot() const
{
    if (hasSceneObject())
        if (const auto* rect = sceneObject().GetPart<UI::RectTransform>()) return rect->pivot;
    return ownPivot_;
}

void TextComponent::pivot(Engine::Vector2 value)
{
    if (hasSceneObject())
        if (auto* rect = sceneObject().GetPart<UI::RectTransform>()) {
            rect->pivot = value;
            return;
        }
    ownPivot_ = value;
}

// Decodes the text again only if shapeDirty_ is set; otherwise the existing glyphs are sized and
// placed anew.
void TextComponent::ForceMeshUpdate() { LayOut(); }

// Counts decoded characters without the recognised tags, not bytes, so indices into the table are
// not offsets into text().
int TextComponent::characterCount() const
{
    LayOutIfNeeded();
    return static_cast<int>(characters_.size());
}

int TextComponent::lineCount() const
{
    LayOutIfNeeded();
    return static_cast<int>(lineInfo_.size());
}

// The span looks into characters_ itself: a later layout rewrites what it shows, and may
// reallocate the storage and leave it dangling. Fetch it again after a change.
std::span<const CharacterInfo> TextComponent::characterInfo() const
{
    LayOutIfNeeded();
    return characters_;
}

std::span<const LineInfo> TextComponent::lineInfo() const
{
    LayOutIfNeeded();
    return lineInfo_;
}

float TextComponent::preferredWidth() const
{
    LayOutIfNeeded();
    // Uses trialLines_ so that the placed lines_ stay as they are. Without wrapping the width
    // passed is ignored. visibleRight leaves out white space at a line's end but includes any at
    // its start.
    BreakLines(fontSize_, 0.0f, false, trialLines_);
    float widest = 0.0f;
    for (const LineSpan& line : trialLines_) widest = std::max(widest, line.visibleRight);
    return widest + margin_.x + margin_.z;
}

// Depends on the current width through wrapping: two lines of the default font at size 36 need 2 *
// 1.2 * 36 = 86.4 units plus the margins.
float TextComponent::preferredHeight() const
{
    LayOutIfNeeded();
    return static_cast<float>(lineInfo_.size()) * font_->lineHeight * fontSize_ + margin_.y + margin_.w;
}

bool TextComponent::isTextOverflowing() const
{
    LayOutIfNeeded();
    return overflowing_;
}

// Size, pivot and colour can change without a setter of this class being called, a parent's
// rectangle included, so they are compared with the last layout's values on each read. A full
// layout recolours too, hence the else.
void TextComponent::LayOutIfNeeded() const
{
    if (dirty_ || rectSize() != laidOutSize_ || pivot() != laidOutPivot_) LayOut();
    else if (color != laidOutColor_) Colour();
}

void TextComponent::LayOut() const
{
    if (shapeDirty_) Shape();
    // Recorded before InnerBox(), which computes the box from these two members.
    laidOutSize_ = rectSize();
    laidOutPivot_ = pivot();
    const Box box = InnerBox();

    float size = fontSize_;
    if (autoSizing_) {
        const float low = fontSizeMin_;
        // A maximum below the minimum counts as the minimum, so the range is never reversed.
        const float high = std::max(fontSizeMin_, fontSizeMax_);
        // No size above this one can fit, so the search starts below it.
        const float possible = LargestPossibleSize(box);
        // Tried first because it ends the search at once. Empty text fits at any size and gets the
        // maximum here.
        if (high <= possible && Fits(high, box)) {
            size = high;
        } else if (low > possible || !Fits(low, box)) {
            size = low;
        } else {
            // low fits and nothing above min(high, possible) does: the largest fitting
            // step lies in between.
            int fits = 0;
            // Counts steps above low, with one added so that the search starts on a step known to
            // fail. From 18 with a largest possible size of 26.355 that is floor(835.5) + 1 = 836,
            // which about ten trials settle.
            int failsAt = static_cast<int>(std::floor((std::min(high, possible) - low) / kAutoSizeStep)) + 1;
            // Step `fits` is known to fit and step `failsAt` to fail; each trial halves the gap
            // until they are neighbours. This relies on smaller sizes fitting wherever a larger
            // one does.
            while (failsAt - fits > 1) {
                const int middle = fits + (failsAt - fits) / 2;
                if (Fits(low + static_cast<float>(middle) * kAutoSizeStep, box)) fits = middle;
                else failsAt = middle;
            }
            size = std::min(high, low + static_cast<float>(fits) * kAutoSizeStep);
        }
        fontSize_ = size;
    }
    Place(size, box);
    dirty_ = false;
    ++layoutCount_;
}

// Decodes the text, takes out the alpha tags and gathers the totals that LargestPossibleSize()
// needs. A tag leaves no glyph, only the alpha stored in the glyphs after it.
void TextComponent::Shape() const
{
    codePoints_.clear();
    DecodeUtf8(text_, codePoints_);
    glyphs_.clear();
    visibleEms_ = 0.0f;
    widestEm_ = 0.0f;
    hardLines_ = codePoints_.empty() ? 0 : 1;
    float alpha = 1.0f;
    const FontDescription& font = *font_;
    for (std::size_t i = 0; i < codePoints_.size(); ++i) {
        const char32_t c = codePoints_[i];
        if (richText_ && c == U'<') {
            // The whole tag is 11 characters: 8 of prefix, digits at 8 and 9, and the bracket at
            // 10. The length test comes before the indexing, and a malformed tag falls through and
            // is shown as text.
            if (StartsWith(codePoints_, i, U"<alpha=#") && codePoints_.size() - i >= 11 && codePoints_[i + 10] == U'>') {
                const int high = HexDigit(codePoints_[i + 8]);
                const int low = HexDigit(codePoints_[i + 9]);
                if (high >= 0 && low >= 0) {
                    // The digits 80 give 8 * 16 + 0 = 128, an alpha of about 0.5.
                    alpha = static_cast<float>(high * 16 + low) / 255.0f;
                    // One less than the tag's length, because the loop's own increment takes the
                    // last character.
                    i += 10;
                    continue;
                }
            } else if (StartsWith(codePoints_, i, U"</alpha>")) {
                alpha = 1.0f;
                i += 7;
                continue;
            }
        }
        const bool space = IsWhiteSpace(c);
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        const Glyph& glyph = glyphs_.emplace_back(Glyph{c, font.Advance(c), alpha, !space && !control, IsBreakingSpace(c), IsLineBreak(c)});
        if (glyph.visible) {
            visibleEms_ += glyph.advance;
            widestEm_ = std::max(widestEm_, glyph.advance);
        }
        hardLines_ += glyph.lineBreak ? 1 : 0;
    }
    shapeDirty_ = false;
}

// Edges relative to the pivot, y up: 100 by 50 with a centred pivot and no margins runs from -50
// to 50 and from -25 to 25. Margins that cross make Box report a width or height of 0.
TextComponent::Box TextComponent::InnerBox() const
{
    const Engine::Vector2 size = laidOutSize_;
    const Engine::Vector2 at = laidOutPivot_;
    return {-at.x * size.x + margin_.x, (1.0f - at.x) * size.x - margin_.z, (1.0f - at.y) * size.y - margin_.y,
            -at.y * size.y + margin_.w};
}

float TextComponent::LargestPossibleSize(const Box& box) const
{
    // Every line is a band of the line height, the line breaks make hardLines_ of them
    // at least, every visible advance lies on some line within the width, and the
    // widest character must fit on its own. The slack keeps a size that fits exactly.
    const float lineHeight = font_->lineHeight;
    const float width = box.width() + kFitSlack;
    const float height = box.height() + kFitSlack;
    float largest = std::numeric_limits<float>::max();
    if (hardLines_ > 0) largest = std::min(largest, height / (lineHeight * static_cast<float>(hardLines_)));
    // Visible ems V at size s need V * s of width spread over at most height / (lineHeight * s)
    // lines, so s * s is at most width * height / (lineHeight * V). Ten characters of 0.6 em in
    // 100 by 50 at line height 1.2 give about 26.4, tighter than the 41.7 for a single line.
    if (visibleEms_ > 0.0f) largest = std::min(largest, std::sqrt(width * height / (lineHeight * visibleEms_)));
    if (widestEm_ > 0.0f) largest = std::min(largest, width / widestEm_);
    return largest * 1.0001f;
}

// Splits the glyphs into consecutive spans without gaps, greedily filling each line. When it
// returns false, `lines` holds only the lines up to the one too many.
bool TextComponent::BreakLines(float scale, float maxWidth, bool wrap, std::vector<LineSpan>& lines,
                               std::size_t maxLines) const
{
    lines.clear();
    const int count = static_cast<int>(glyphs_.size());
    int start = 0;
    while (start < count) {
        LineSpan line;
        line.first = start;
        LineSpan atBreak; // the line as it stood at the last wrap opportunity
        int breakAt = -1;
        bool pendingBreak = false;
        bool endedByBreak = false;
        float pen = 0.0f;
        int at = start;
        for (; at < count; ++at) {
            const Glyph& glyph = glyphs_[static_cast<std::size_t>(at)];
            const float advance = glyph.advance * scale;
            if (glyph.lineBreak) {
                ++at;
                endedByBreak = true;
                break;
            }
            if (!glyph.visible) {
                pen += advance;
                // Only white space after a visible character opens a wrap opportunity, so
                // indentation never leaves a blank line behind it.
                pendingBreak = pendingBreak || (glyph.breakable && line.visibleCount > 0);
                continue;
            }
            // The break falls before the first visible character after the white space, and the
            // line is saved as it was before that word. At 6 units a character and a width of 25,
            // "ab cd" overflows at d (24 to 30); the saved line ends at 12, and the next one
            // starts at c.
            if (pendingBreak) {
                breakAt = at;
                atBreak = line;
                pendingBreak = false;
            }
            // Requiring a visible character already on the line gives each line at least one, so
            // the outer loop advances even at a width of 0.
            if (wrap && line.visibleCount > 0 && pen + advance > maxWidth + kFitSlack) {
                if (breakAt > start) {
                    line = atBreak;
                    at = breakAt;
                }
                break;
            }
            if (line.visibleCount == 0) {
                line.firstVisible = at;
                line.visibleLeft = pen;
            }
            pen += advance;
            line.visibleRight = pen;
            line.lastVisible = at;
            ++line.visibleCount;
        }
        line.first = start;
        line.end = at;
        lines.push_back(line);
        if (lines.size() > maxLines) return false;
        start = at;
        // A break as the last character still opens a line, which the outer loop would not reach:
        // "a" and a line break make two lines, the second empty.
        if (endedByBreak && start == count) lines.push_back({count, count, -1, -1, 0, 0.0f, 0.0f});
    }
    // Checked again because the empty last line is added after the test in the loop.
    return lines.size() <= maxLines;
}

// Turns the height into a line limit so that BreakLines() can give up early: a height of 50 at
// size 20 and line height 1.2 holds floor(50.001 / 24) = 2 lines.
bool TextComponent::Fits(float scale, const Box& box) const
{
    const float lines = std::floor((box.height() + kFitSlack) / (font_->lineHeight * scale));
    if (lines < 1.0f) return glyphs_.empty();
    // The cap keeps the conversion to an integer defined when a tiny size makes the quotient huge
    // or infinite.
    const auto maxLines = static_cast<std::size_t>(std::min(lines, 1e9f));
    if (!BreakLines(scale, box.width(), wordWrapping_, trialLines_, maxLines)) return false;
    // Still needed after wrapping: unwrapped lines, or a single character wider than the box, can
    // stick out.
    for (const LineSpan& line : trialLines_)
        if (line.visibleRight > box.width() + kFitSlack) return false;
    return true;
}

// Breaks the lines for good and writes each field of both tables. The resized vectors still hold
// old entries, and these are all overwritten because the spans cover each glyph exactly once.
void TextComponent::Place(float scale, const Box& box) const
{
    BreakLines(scale, box.width(), wordWrapping_, lines_);
    const FontDescription& font = *font_;
    const float lineHeight = font.lineHeight * scale;
    const float total = static_cast<float>(lines_.size()) * lineHeight;
    float top = box.top;
    // Text taller than the box sticks out equally above and below when centred, and only at the
    // top when aligned to the bottom.
    if (vertical_ == VerticalAlignment::Middle) top = box.top - (box.height() - total) * 0.5f;
    else if (vertical_ == VerticalAlignment::Bottom) top = box.bottom + total;
    // The character box sits in the middle of its line's band.
    const float baselineDrop = ((font.lineHeight - (font.ascender - font.descender)) * 0.5f + font.ascender) * scale;

    overflowing_ = total > box.height() + kFitSlack;
    characters_.resize(glyphs_.size());
    lineInfo_.resize(lines_.size());
    const Engine::Vector2 uv2{scale, 0.0f};
    for (std::size_t number = 0; number < lines_.size(); ++number) {
        const LineSpan& span = lines_[number];
        overflowing_ = overflowing_ || span.visibleRight > box.width() + kFitSlack;
        const float baseline = top - static_cast<float>(number) * lineHeight - baselineDrop;
        const float ascender = baseline + font.ascender * scale;
        const float descender = baseline + font.descender * scale;
        float originX = box.left;
        // Aligned by visibleRight, so white space at the end of a line does not shift it, while
        // indentation counts as part of its width.
        if (horizontal_ == HorizontalAlignment::Center) originX = box.left + (box.width() - span.visibleRight) * 0.5f;
        else if (horizontal_ == HorizontalAlignment::Right) originX = box.right - span.visibleRight;

        LineInfo& line = lineInfo_[number];
        line.characterCount = span.end - span.first;
        line.visibleCharacterCount = span.visibleCount;
        line.firstCharacterIndex = span.first;
        line.lastCharacterIndex = span.end - 1;
        line.firstVisibleCharacterIndex = span.firstVisible;
        line.lastVisibleCharacterIndex = span.lastVisible;
        line.length = span.visibleCount > 0 ? span.visibleRight - span.visibleLeft : 0.0f;
        line.leftExtent = originX + (span.visibleCount > 0 ? span.visibleLeft : 0.0f);
        line.baseline = baseline;
        line.lineHeight = lineHeight;
        line.ascender = ascender;
        line.descender = descender;

        float pen = originX;
        for (int index = span.first; index < span.end; ++index) {
            const Glyph& glyph = glyphs_[static_cast<std::size_t>(index)];
            CharacterInfo& info = characters_[static_cast<std::size_t>(index)];
            const float right = pen + glyph.advance * scale;
            info.character = glyph.character;
            info.isVisible = glyph.visible;
            info.lineNumber = static_cast<int>(number);
            info.pointSize = scale;
            info.origin = pen;
            info.xAdvance = right;
            info.baseLine = baseline;
            const auto corner = [&](CharacterCorner& target, float x, float y, Engine::Vector2 uv) {
                target.position = {x, y, 0.0f};
                target.uv0 = uv;
                target.uv2 = uv2;
            };
            corner(info.bottomLeft, pen, descender, {0.0f, 0.0f});
            corner(info.topLeft, pen, ascender, {0.0f, 1.0f});
            corner(info.topRight, right, ascender, {1.0f, 1.0f});
            corner(info.bottomRight, right, descender, {1.0f, 0.0f});
            pen = right;
        }
    }
    Colour();
}

// Needs characters_ and glyphs_ to match index by index, so it runs after Place() or on tables
// that are otherwise current. The tag's alpha scales the text's own: 0.5 on a colour with alpha
// 0.5 gives 0.25.
void TextComponent::Colour() const
{
    for (std::size_t index = 0; index < characters_.size(); ++index) {
        CharacterInfo& info = characters_[index];
        info.color = {color.r, color.g, color.b, color.a * glyphs_[index].alpha};
        info.bottomLeft.color = vertexGradient_ ? Multiply(info.color, gradient_.bottomLeft) : info.color;
        info.topLeft.color = vertexGradient_ ? Multiply(info.color, gradient_.topLeft) : info.color;
        info.topRight.color = vertexGradient_ ? Multiply(info.color, gradient_.topRight) : info.color;
        info.bottomRight.color = vertexGradient_ ? Multiply(info.color, gradient_.bottomRight) : info.color;
    }
    // Remembered so that the next read recolours only if the colour differs again.
    laidOutColor_ = color;
}

} // namespace Vorek::Platform::Text
