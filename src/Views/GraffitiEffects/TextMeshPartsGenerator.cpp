/*
 * Turns laid-out characters into separate triangles with random scatter data, in two passes. The
 * first cuts the quads and collects the pieces in splitedTriangles_; the second walks that list in
 * order and appends each piece's data to the caller's lists, which stay in step with one another.
 * Both passes draw from the engine's shared generator, so moving, adding or skipping a draw
 * changes every later result for the same generator state. The scratch buffers hold one character
 * at a time and are refilled for the next.
 */
#include "Views/GraffitiEffects/TextMeshPartsGenerator.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace Vorek::Views::GraffitiEffects {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

Platform::Engine::Random& Draws() { return Platform::Engine::Engine::Current().random(); }

int Corner(const Vector3Int& indices, int position)
{
    return position == 0 ? indices.x : position == 1 ? indices.y : indices.z;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// VectorSet holds three-component vectors, so uv pairs are stored with a zero z that the Inject
// methods drop again.
Vector3 Flat(Vector2 v) { return {v.x, v.y, 0.0f}; }

} // namespace

// Copies the corner values, so the record stays usable after the scratch lists are refilled; the
// stored indices refer to those lists and mean something only until then. The indices are not
// checked and must be valid in all three lists.
Triangle::Triangle(int x, int y, int z, int charId, Vector2 charCenter, const std::vector<Vector3>& vertices,
                   const std::vector<Vector2>& uv, const std::vector<Vector2>& uv2)
    : CharId(charId), CharCenter(charCenter), triangle{x, y, z}
{
    const auto i = [](int index) { return static_cast<std::size_t>(index); };
    vertex = {vertices[i(x)], vertices[i(y)], vertices[i(z)]};
    uv0 = {Flat(uv[i(x)]), Flat(uv[i(y)]), Flat(uv[i(z)])};
    this->uv2 = {Flat(uv2[i(x)]), Flat(uv2[i(y)]), Flat(uv2[i(z)])};
}

// Each pattern is a rotation of the corners: the first entry is the corner the cut starts from,
// the other two the edge it meets. Rotating, not swapping, keeps the winding.
TextMeshPartsGenerator::TextMeshPartsGenerator()
    : splitTrianglePatterns{Vector3Int{0, 1, 2}, Vector3Int{1, 2, 0}, Vector3Int{2, 0, 1}}
{
}

// Sorting the two draws keeps Min at or below Max: 204 and 51 give 0.2 to 0.8. Equal draws give a
// range of zero length.
FloatRange TextMeshPartsGenerator::GetActiveRange()
{
    const float a = static_cast<float>(Draws().Range(0, 256)) / 255.0f;
    const float b = static_cast<float>(Draws().Range(0, 256)) / 255.0f;
    return {std::min(a, b), std::max(a, b)};
}

Vector3 TextMeshPartsGenerator::RandomDirection()
{
    const float angle = Draws().Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float radius = std::sqrt(Draws().Range(0.0f, 1.0f));
    const Vector3 point{radius * std::cos(angle), radius * std::sin(angle), 0.0f};
    // Normalising a point this close to the centre would divide by almost nothing; the zero
    // returned instead leaves the piece without an offset.
    if (point.magnitude() <= 0.00001f) return Vector3::zero();
    return point.normalized();
}

// Ten of the lists get three entries per triangle, so one vertex index reads them all. Two visible
// glyphs with one of their four base triangles split give 5 triangles: 15 entries in each of those
// lists, 5 triangle sound ranges and 2 glyph sound ranges. A text without visible characters
// leaves all twelve empty.
void TextMeshPartsGenerator::GenerateMeshData(
    Platform::Text::TextComponent& text, std::vector<Vector3>& vertices, std::vector<Vector2>& uv,
    std::vector<Vector2>& uv2, std::vector<int>& triangles, std::vector<Vector3>& trianglesEndVertices,
    std::vector<FloatRange>& verticesActiveRange, std::vector<FloatRange>& charsActiveRange,
    std::vector<Vector3>& charDeltas, std::vector<Vector2>& charCenters, std::vector<float>& charVertRotation,
    std::vector<FloatRange>& triangleSoundPoints, std::vector<FloatRange>& charSoundPoints)
{
    vertices.clear();
    uv.clear();
    uv2.clear();
    triangles.clear();
    trianglesEndVertices.clear();
    verticesActiveRange.clear();
    charsActiveRange.clear();
    charDeltas.clear();
    charCenters.clear();
    charVertRotation.clear();
    triangleSoundPoints.clear();
    charSoundPoints.clear();
    splitedTriangles_.clear();

    // The layout is refreshed before it is read, so the characters match the current text.
    text.ForceMeshUpdate();
    // One read of the layout: each read checks the text's rectangle against the last one.
    const std::span<const Platform::Text::CharacterInfo> characters = text.characterInfo();
    const int count = static_cast<int>(characters.size());
    for (int c = 0; c < count; ++c) AddCharTriangles(characters[static_cast<std::size_t>(c)], c);

    // Character indices start at 0, so -1 makes the first triangle draw its glyph's values.
    int lastCharId = -1;
    float rotation = 0.0f;
    FloatRange charRange{};
    Vector3 charOffset{};
    for (const Triangle& triangle : splitedTriangles_) {
        InjectVertices(triangle, vertices);
        InjectUvs(triangle, uv);
        InjectUvs2(triangle, uv2);
        const Vector3 direction = RandomDirection();
        const float distance = Draws().Range(TrianglesRange.Min, TrianglesRange.Max);
        InjectTrianglesEndPositions(direction * distance, trianglesEndVertices);
        InjectTriangles(triangles);
        const FloatRange range = GetActiveRange();
        InjectVerticesActiveRange(range, verticesActiveRange);
        InjectCharCenters(triangle, charCenters);
        triangleSoundPoints.push_back(range);
        // Works because the first pass appends all triangles of a character next to each other;
        // scattered ones would draw the glyph values again and add extra sound ranges.
        if (triangle.CharId != lastCharId) {
            rotation = Draws().Range(-360.0f, 360.0f);
            charRange = GetActiveRange();
            charSoundPoints.push_back(charRange);
            // A statement of its own fixes the draw order, as C++ does not say which operand of a
            // product is evaluated first.
            const Vector3 charDirection = RandomDirection();
            charOffset = charDirection * Draws().Range(CharRange.Min, CharRange.Max);
            lastCharId = triangle.CharId;
        }
        for (int k = 0; k < 3; ++k) {
            charDeltas.push_back(charOffset);
            charVertRotation.push_back(rotation);
            charsActiveRange.push_back(charRange);
        }
    }
}

// Adds to what is already collected, without clearing it or refreshing the layout. The index is
// not checked.
void TextMeshPartsGenerator::SetCharTriangles(const Platform::Text::TextComponent& text, int charIndex)
{
    AddCharTriangles(text.characterInfo()[static_cast<std::size_t>(charIndex)], charIndex);
}

void TextMeshPartsGenerator::AddCharTriangles(const Platform::Text::CharacterInfo& info, int charIndex)
{
    buffers.vertexes.clear();
    // Skipped characters use no random draws but keep their index: in "a b" the glyphs have ids 0
    // and 2, yet only two glyph sound ranges result.
    if (Platform::Text::IsWhiteSpace(info.character) || !info.isVisible) return;

    // The order walks round the quad, so 0, 1, 2 and 2, 3, 0 below share the diagonal from bottom
    // left to top right.
    for (const Platform::Text::CharacterCorner* corner :
         {&info.bottomLeft, &info.topLeft, &info.topRight, &info.bottomRight})
        buffers.vertexes.push_back({corner->position, corner->uv0, corner->uv2});
    buffers.vertices.clear();
    buffers.uv.clear();
    buffers.uv2.clear();
    Vector2 center{};
    for (const auto& corner : buffers.vertexes) {
        buffers.vertices.push_back(corner.position);
        buffers.uv.push_back(corner.uv0);
        buffers.uv2.push_back(corner.uv2);
        center.x += corner.position.x;
        center.y += corner.position.y;
    }
    center.x /= 4.0f;
    center.y /= 4.0f;

    buffers.charTriangles.clear();
    buffers.charTriangles.emplace_back(0, 1, 2, charIndex, center, buffers.vertices, buffers.uv, buffers.uv2);
    buffers.charTriangles.emplace_back(2, 3, 0, charIndex, center, buffers.vertices, buffers.uv, buffers.uv2);
    // A split grows the scratch vertex lists and splitedTriangles_ but not charTriangles, so this
    // loop's references stay valid.
    for (const Triangle& base : buffers.charTriangles) {
        if (Draws().Range(0, 2) == 1) {
            const Vector3Int& pattern = splitTrianglePatterns[static_cast<std::size_t>(Draws().Range(0, 3))];
            SplitTriangle(pattern, charIndex, center, base, splitedTriangles_, buffers.vertices, buffers.uv,
                          buffers.uv2);
        } else {
            splitedTriangles_.push_back(base);
        }
    }
}

// Maps pattern positions to vertex indices: triangle (2, 3, 0) with pattern (1, 2, 0) gives (3, 0,
// 2).
Vector3Int TextMeshPartsGenerator::GetTriangleIndexexByPattern(const Triangle& triangle, const Vector3Int& pattern)
{
    return {Corner(triangle.triangle, pattern.x), Corner(triangle.triangle, pattern.y),
            Corner(triangle.triangle, pattern.z)};
}

// Cuts from the pattern's first corner to a point on the opposite edge. With four vertices, source
// (0, 1, 2) and pattern (0, 1, 2), the new vertex is 4 and the pieces are (0, 1, 4) and (2, 0, 4),
// both wound like the source.
void TextMeshPartsGenerator::SplitTriangle(const Vector3Int& pattern, int charId, Vector2 charCenter,
                                           const Triangle& source, std::vector<Triangle>& into,
                                           std::vector<Vector3>& vertices, std::vector<Vector2>& uv,
                                           std::vector<Vector2>& uv2)
{
    const float t = std::clamp(Draws().Range(0.4f, 0.6f), 0.0f, 1.0f);
    const Vector3Int corners = GetTriangleIndexexByPattern(source, pattern);
    const auto b = static_cast<std::size_t>(corners.y);
    const auto c = static_cast<std::size_t>(corners.z);
    // One t serves position and both uv sets, so the texture stays in place across the cut.
    const Vector3 position = Lerp(vertices[b], vertices[c], t);
    const Vector2 first = Lerp(uv[b], uv[c], t);
    const Vector2 second = Lerp(uv2[b], uv2[c], t);
    vertices.push_back(position);
    uv.push_back(first);
    uv2.push_back(second);
    // The index is taken after the push and used for all three lists, which therefore must have
    // equal lengths.
    const int m = static_cast<int>(vertices.size()) - 1;
    into.emplace_back(corners.x, corners.y, m, charId, charCenter, vertices, uv, uv2);
    into.emplace_back(corners.z, corners.x, m, charId, charCenter, vertices, uv, uv2);
}

void TextMeshPartsGenerator::InjectVertices(const Triangle& triangle, std::vector<Vector3>& into)
{
    for (int k = 0; k < 3; ++k) into.push_back(triangle.vertex[k]);
}

void TextMeshPartsGenerator::InjectUvs(const Triangle& triangle, std::vector<Vector2>& into)
{
    for (int k = 0; k < 3; ++k) into.push_back({triangle.uv0[k].x, triangle.uv0[k].y});
}

void TextMeshPartsGenerator::InjectUvs2(const Triangle& triangle, std::vector<Vector2>& into)
{
    for (int k = 0; k < 3; ++k) into.push_back({triangle.uv2[k].x, triangle.uv2[k].y});
}

void TextMeshPartsGenerator::InjectTrianglesEndPositions(Vector3 offset, std::vector<Vector3>& into)
{
    for (int k = 0; k < 3; ++k) into.push_back({offset.x, offset.y, 0.0f});
}

void TextMeshPartsGenerator::InjectTriangles(std::vector<int>& into)
{
    // The size before the push is the next free vertex number, as both lists grow by three per
    // triangle: the third triangle gets 6, 7, 8.
    const int first = static_cast<int>(into.size());
    for (int k = 0; k < 3; ++k) into.push_back(first + k);
}

void TextMeshPartsGenerator::InjectVerticesActiveRange(FloatRange range, std::vector<FloatRange>& into)
{
    for (int k = 0; k < 3; ++k) into.push_back(range);
}

void TextMeshPartsGenerator::InjectCharCenters(const Triangle& triangle, std::vector<Vector2>& into)
{
    for (int k = 0; k < 3; ++k) into.push_back(triangle.CharCenter);
}

} // namespace Vorek::Views::GraffitiEffects
