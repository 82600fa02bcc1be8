/*
 * Checks how a text is cut into separate triangles with random offsets, time ranges and sounds for
 * an animated mesh. Generate lays out the string and has the generator fill the fixture's output
 * vectors, which the tests then compare with the text's own glyph corners. Randomness is replaced
 * by rules: integer draws come from the splits and ranges queues or fall back to their lower
 * bound, and tests swap in float rules of their own. A test must therefore set its rules and
 * queues before it calls Generate.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/TextComponent.h"
#include "Views/GraffitiEffects/TextMeshPartsGenerator.h"
#include "support/FrameTestWorld.h"
#include "Views/GraffitiEffects/EffectsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

using namespace Vorek::Views::GraffitiEffects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using TextPart = Vorek::Platform::Text::TextComponent;

namespace {

// Member order matters: scope is built from world and random, so both must be declared before it,
// and it is destroyed before either of them.
class TextMeshParts : public ::testing::Test {
protected:
    TextMeshParts() : scope(world.engine().random(), random)
    {
        text.rectSize({2000.0f, 200.0f});
    }

    void Generate(const std::string& value)
    {
        text.text(value);
        generator.GenerateMeshData(text, vertices, uv, uv2, triangles, trianglesEnd, verticesRange, charsRange,
                                   charDeltas, charCenters, rotations, triangleSounds, charSounds);
    }

    // The split choices (0 or 1) of the base triangles, in draw order; the other
    // integer draws take their lower bound, or come from `ranges` for the 0..255
    // draws of the time ranges.
    void Splits(std::initializer_list<int> values) { splits.insert(splits.end(), values); }

    Vorek::Testing::FrameTestWorld world;
    Vorek::Testing::RuleRandom random;
    Vorek::Testing::RandomScope scope;
    // Two entries are used up per visible glyph, one for each base triangle, glyph after glyph. An
    // empty queue means no split.
    std::deque<int> splits;
    std::deque<int> ranges;
    SceneObject object{"Text"};
    TextPart& text = object.AddPart<TextPart>();
    TextMeshPartsGenerator generator;

    // The vectors from here to rotations run parallel, with one entry per vertex (triangles holds
    // the indices). triangleSounds has one entry per triangle and charSounds one per visible
    // glyph. They are reused between calls, and a new call replaces the old contents.
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<int> triangles;
    std::vector<Vector3> trianglesEnd;
    std::vector<FloatRange> verticesRange;
    std::vector<FloatRange> charsRange;
    std::vector<Vector3> charDeltas;
    std::vector<Vector2> charCenters;
    std::vector<float> rotations;
    std::vector<FloatRange> triangleSounds;
    std::vector<FloatRange> charSounds;

    void SetUp() override
    {
        random.ints = [this](int min, int max) {
            // The upper bound is exclusive and serves to tell the draws apart: 2 marks a split
            // choice, 256 a time range byte.
            if (max == 2 && !splits.empty()) {
                const int value = splits.front();
                splits.pop_front();
                return value;
            }
            if (max == 256 && !ranges.empty()) {
                const int value = ranges.front();
                ranges.pop_front();
                return value;
            }
            return min;
        };
    }
};

} // namespace

TEST_F(TextMeshParts, UnsplitOnceAndTwiceSplitGlyphsGiveSixNineAndTwelveVertices)
{
    struct Case {
        std::initializer_list<int> splits;
        std::size_t vertices;
    };
    // An unsplit glyph is two triangles, 6 vertices, and a split turns one triangle into two,
    // adding 3. So {1, 0} gives 6 + 3 = 9 and {1, 1} gives 12.
    for (const Case& c : {Case{{0, 0}, 6u}, Case{{1, 0}, 9u}, Case{{0, 1}, 9u}, Case{{1, 1}, 12u}}) {
        Splits(c.splits);
        Generate("a");
        EXPECT_EQ(vertices.size(), c.vertices);
        const std::size_t n = vertices.size();
        EXPECT_EQ(uv.size(), n);
        EXPECT_EQ(uv2.size(), n);
        EXPECT_EQ(trianglesEnd.size(), n);
        EXPECT_EQ(verticesRange.size(), n);
        EXPECT_EQ(charsRange.size(), n);
        EXPECT_EQ(charDeltas.size(), n);
        EXPECT_EQ(charCenters.size(), n);
        EXPECT_EQ(rotations.size(), n);
        EXPECT_EQ(triangleSounds.size(), n / 3);
        EXPECT_EQ(charSounds.size(), 1u);
        ASSERT_EQ(triangles.size(), n);
        // Indices simply count up because triangles share no vertices, which lets neighbouring
        // triangles carry different data and move apart.
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(triangles[i], static_cast<int>(i));
    }
}

TEST_F(TextMeshParts, ASplitCutsTheTriangleBetweenTheCornersOfThePatternAndKeepsItsArea)
{
    // The first base triangle (bottom left, top left, top right) split by pattern
    // (1, 2, 0) at 0.5: the new point halves the way between the pattern's second
    // and third corners, top right and bottom left.
    Splits({1, 0});
    // The old rule is copied into the capture before the assignment. Captured by reference, it
    // would call itself without end.
    random.ints = [base = random.ints](int min, int max) { return max == 3 ? 1 : base(min, max); };
    // The cut position is recognised by its lower bound of 0.4; other float draws get their
    // minimum.
    random.floats = [](float min, float) { return min == 0.4f ? 0.5f : min; };
    Generate("a");
    ASSERT_EQ(vertices.size(), 9u);
    const auto& info = text.characterInfo()[0];
    const Vector3 bl = info.bottomLeft.position, tl = info.topLeft.position, tr = info.topRight.position;
    // With corners bl (0, 0), tl (0, 2) and tr (2, 2) the middle is (1, 1). Both halves have area
    // 1, together the 2 of the whole, and both keep its winding.
    const Vector3 middle = (tr + bl) * 0.5f;
    // (x, y, m) = (top left, top right, middle), then (z, x, m) = (bottom left, top left, middle).
    EXPECT_EQ(vertices[0], tl);
    EXPECT_EQ(vertices[1], tr);
    EXPECT_EQ(vertices[2], middle);
    EXPECT_EQ(vertices[3], bl);
    EXPECT_EQ(vertices[4], tl);
    EXPECT_EQ(vertices[5], middle);
    // The texture coordinate is interpolated with the same factor as the position, so the glyph
    // image does not shift at the cut.
    EXPECT_EQ(uv[2].x, 0.5f * (info.topRight.uv0.x + info.bottomLeft.uv0.x));
}

TEST_F(TextMeshParts, WhiteSpaceAndEmptyTextsGiveNothing)
{
    Splits({1, 1});
    // Fills the vectors first, so that the checks below show old results being cleared, not just
    // nothing being added.
    Generate("abc");
    ASSERT_FALSE(vertices.empty());
    for (const std::string value : {"", "   ", " \n "}) {
        Generate(value);
        EXPECT_TRUE(vertices.empty());
        EXPECT_TRUE(triangles.empty());
        EXPECT_TRUE(charSounds.empty());
        EXPECT_TRUE(triangleSounds.empty());
        EXPECT_TRUE(generator.splitedTriangles().empty());
    }
}

TEST_F(TextMeshParts, EveryBoundIsAMultipleOf255thsWithMinNotAboveMax)
{
    // Draws 255, 0, 7, 7, 200, 3 ...: pairs in either order and equal pairs.
    ranges.assign({255, 0, 7, 7, 200, 3, 0, 0, 128, 129, 254, 1});
    int seen = 0;
    random.ints = [this, &seen, base = random.ints](int min, int max) {
        // Once the queue is empty the draws run 0, 37, 74, 111, 148, 185, 222, 3. Neighbouring
        // draws are never equal, so an equal pair can come only from the queue, and 222, 3 still
        // tests a descending pair.
        if (max == 256 && ranges.empty()) return (seen++ * 37) % 256;
        return base(min, max);
    };
    Splits({1, 0, 0, 1});
    Generate("a b");
    ASSERT_FALSE(verticesRange.empty());
    auto check = [](const FloatRange& range) {
        EXPECT_LE(0.0f, range.Min);
        EXPECT_LE(range.Min, range.Max);
        EXPECT_LE(range.Max, 1.0f);
        // Exact comparison works because a bound is a whole number divided by 255: 7 / 255 rounds
        // back to 7 and divides to the same float.
        for (float bound : {range.Min, range.Max}) EXPECT_EQ(std::round(bound * 255.0f) / 255.0f, bound);
    };
    for (const auto& range : verticesRange) check(range);
    for (const auto& range : charsRange) check(range);
    // The first pair drawn is 255, 0, which has to be put in order before it becomes 0..1.
    EXPECT_EQ(verticesRange[0], (FloatRange{0.0f, 1.0f}));
    bool sawEqual = false;
    for (const auto& range : triangleSounds) sawEqual |= range.Min == range.Max;
    EXPECT_TRUE(sawEqual);
}

TEST_F(TextMeshParts, AGlyphsVerticesShareItsDataAndATrianglesThreeVerticesShareTheirs)
{
    text.rectSize({2000.0f, 200.0f});
    TextMeshPartsGenerator& g = generator;
    g.CharRange = {10.0f, 20.0f};
    g.TrianglesRange = {1.0f, 2.0f};
    // Floats by rule: the middle of every range, so each glyph and triangle gets the
    // same direction and distance but the rotation is 0; give the rotation per glyph
    // by counting.
    int rotationDraws = 0;
    random.floats = [&rotationDraws](float min, float max) {
        if (min == -360.0f) return static_cast<float>(10 * ++rotationDraws);
        return 0.5f * (min + max);
    };
    Splits({1, 1, 0, 1});
    Generate("ab");
    ASSERT_EQ(charSounds.size(), 2u);
    const std::size_t firstGlyph = 12; // a: two splits
    // The queue gives a two splits (12 vertices) and b one (9), 21 in all.
    ASSERT_EQ(vertices.size(), firstGlyph + 9);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::size_t glyphStart = i < firstGlyph ? 0 : firstGlyph;
        EXPECT_EQ(rotations[i], i < firstGlyph ? 10.0f : 20.0f);
        EXPECT_EQ(charDeltas[i], charDeltas[glyphStart]);
        EXPECT_EQ(charCenters[i], charCenters[glyphStart]);
        EXPECT_EQ(charsRange[i], charsRange[glyphStart]);
        // Rounds down to the triangle's first vertex: 7 - 7 % 3 = 6.
        const std::size_t triangleStart = i - i % 3;
        EXPECT_EQ(trianglesEnd[i], trianglesEnd[triangleStart]);
        EXPECT_EQ(verticesRange[i], verticesRange[triangleStart]);
        EXPECT_EQ(trianglesEnd[i].z, 0.0f);
    }
    // The midpoint rule draws a distance of 15 from 10..20 and 1.5 from 1..2. The offset has
    // exactly that length, so the direction must be normalised before it is scaled.
    EXPECT_NEAR(charDeltas[0].magnitude(), 15.0f, 1e-4f);
    EXPECT_NEAR(trianglesEnd[0].magnitude(), 1.5f, 1e-5f);
    const auto& info = text.characterInfo()[1];
    EXPECT_FLOAT_EQ(charCenters[firstGlyph].x, 0.25f * (info.bottomLeft.position.x + info.topLeft.position.x +
                                                        info.topRight.position.x + info.bottomRight.position.x));
}

TEST_F(TextMeshParts, ZeroRangesAndAPointAtTheCentreGiveNoOffset)
{
    generator.CharRange = {0.0f, 0.0f};
    generator.TrianglesRange = {0.0f, 0.0f};
    random.floats = [](float min, float max) { return 0.5f * (min + max); };
    Generate("ab");
    for (const auto& offset : trianglesEnd) EXPECT_EQ(offset, Vector3::zero());
    for (const auto& offset : charDeltas) EXPECT_EQ(offset, Vector3::zero());

    // A point drawn at the centre (squared radius 0) has no direction: with wide
    // distance ranges the offsets are still zero.
    generator.CharRange = {5.0f, 5.0f};
    // With both bounds at 5 the distance is 5 whatever is drawn, so a zero offset can come only
    // from the missing direction. A division by the zero length would give NaN and fail the
    // comparison.
    generator.TrianglesRange = {5.0f, 5.0f};
    random.floats = [](float min, float max) { return min == 0.0f && max == 1.0f ? 0.0f : min; };
    Generate("ab");
    ASSERT_FALSE(trianglesEnd.empty());
    for (const auto& offset : trianglesEnd) EXPECT_EQ(offset, Vector3::zero());
    for (const auto& offset : charDeltas) EXPECT_EQ(offset, Vector3::zero());
}
