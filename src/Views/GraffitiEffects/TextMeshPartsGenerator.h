#pragma once

// Cuts a laid-out text into the loose pieces of the assembling-letters effect: every
// visible glyph's quad becomes two to four triangles with three vertices of their
// own, and every triangle and every glyph gets a random scatter offset, the glyph a
// rotation, and both a time range within the animation. The result goes into twelve
// lists owned by the caller (see GenerateMeshData); nothing is drawn or played here.
//
// Random draws, all from the engine's generator, in this order: per glyph, for each
// of its two base triangles an integer of {0, 1} (1 splits it), then for a split one
// integer of {0, 1, 2} (the pattern) and a float in [0.4, 0.6] (where it splits);
// then per triangle, in order, a scatter direction, a distance and a time range,
// and before the first triangle of each glyph also the glyph's rotation, time range,
// direction and distance. A direction is a point inside the unit circle drawn as an
// angle in [0, 2 pi] and a squared radius in [0, 1]; a time range is two integers in
// [0, 255] divided by 255.
//
// Every list, buffer and triangle record is reused: a generation allocates only when
// a list grows.

#include "Platform/Engine/ValueTypes.h"
#include "Tools/Math/Range.h"

#include <array>
#include <vector>

namespace Vorek::Platform::Text {
class TextComponent;
struct CharacterInfo;
}
namespace Vorek::Platform::Engine {
class Random;
}

namespace Vorek::Views::GraffitiEffects {

using FloatRange = Tools::Math::Range<float>;

// Three corner vectors read by index; any index but 0, 1 and 2 reads zero.
struct VectorSet {
    Platform::Engine::Vector3 v0{};
    Platform::Engine::Vector3 v1{};
    Platform::Engine::Vector3 v2{};

    Platform::Engine::Vector3 operator[](int index) const
    {
        return index == 0 ? v0 : index == 1 ? v1 : index == 2 ? v2 : Platform::Engine::Vector3{};
    }
};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
};

// One triangle of one glyph, with its own copies of its corners' data.
struct Triangle {
    int CharId = 0;
    Platform::Engine::Vector2 CharCenter{};
    Vector3Int triangle{};
    VectorSet vertex{};
    VectorSet uv0{};
    VectorSet uv2{};

    Triangle() = default;
    Triangle(int x, int y, int z, int charId, Platform::Engine::Vector2 charCenter,
             const std::vector<Platform::Engine::Vector3>& vertices, const std::vector<Platform::Engine::Vector2>& uv,
             const std::vector<Platform::Engine::Vector2>& uv2);
};

// The scratch lists of the glyph being cut.
struct TextMeshPartsGeneratorBuffers {
    struct Corner {
        Platform::Engine::Vector3 position{};
        Platform::Engine::Vector2 uv0{};
        Platform::Engine::Vector2 uv2{};
    };
    std::vector<Corner> vertexes;
    std::vector<Platform::Engine::Vector3> vertices;
    std::vector<Platform::Engine::Vector2> uv;
    std::vector<Platform::Engine::Vector2> uv2;
    std::vector<Triangle> charTriangles;
};

class TextMeshPartsGenerator {
public:
    TextMeshPartsGenerator();

    // The bounds of the glyph and the triangle scatter distances.
    FloatRange CharRange{};
    FloatRange TrianglesRange{};

    // Clears the twelve lists and fills them from the text's layout: per vertex
    // (three a triangle) its position, uv and uv2, the index list 0..n-1, the
    // triangle's offset and time range, the glyph's time range, offset, centre and
    // rotation (degrees); then one triangle time range per triangle and one glyph time
    // range per glyph, for the sound cues.
    void GenerateMeshData(Platform::Text::TextComponent& text, std::vector<Platform::Engine::Vector3>& vertices,
                          std::vector<Platform::Engine::Vector2>& uv, std::vector<Platform::Engine::Vector2>& uv2,
                          std::vector<int>& triangles, std::vector<Platform::Engine::Vector3>& trianglesEndVertices,
                          std::vector<FloatRange>& verticesActiveRange, std::vector<FloatRange>& charsActiveRange,
                          std::vector<Platform::Engine::Vector3>& charDeltas,
                          std::vector<Platform::Engine::Vector2>& charCenters, std::vector<float>& charVertRotation,
                          std::vector<FloatRange>& triangleSoundPoints, std::vector<FloatRange>& charSoundPoints);

    // Appends the triangles of character `charIndex` to the text's triangles; white
    // space gives none.
    void SetCharTriangles(const Platform::Text::TextComponent& text, int charIndex);
    // Two draws of [0, 255] / 255, the smaller as Min.
    static FloatRange GetActiveRange();
    void SplitTriangle(const Vector3Int& pattern, int charId, Platform::Engine::Vector2 charCenter,
                       const Triangle& source, std::vector<Triangle>& into,
                       std::vector<Platform::Engine::Vector3>& vertices, std::vector<Platform::Engine::Vector2>& uv,
                       std::vector<Platform::Engine::Vector2>& uv2);
    static Vector3Int GetTriangleIndexexByPattern(const Triangle& triangle, const Vector3Int& pattern);

    const std::vector<Triangle>& splitedTriangles() const { return splitedTriangles_; }

private:
    static void InjectVertices(const Triangle& triangle, std::vector<Platform::Engine::Vector3>& into);
    static void InjectUvs(const Triangle& triangle, std::vector<Platform::Engine::Vector2>& into);
    static void InjectUvs2(const Triangle& triangle, std::vector<Platform::Engine::Vector2>& into);
    static void InjectTrianglesEndPositions(Platform::Engine::Vector3 offset,
                                            std::vector<Platform::Engine::Vector3>& into);
    static void InjectTriangles(std::vector<int>& into);
    static void InjectVerticesActiveRange(FloatRange range, std::vector<FloatRange>& into);
    static void InjectCharCenters(const Triangle& triangle, std::vector<Platform::Engine::Vector2>& into);
    // A unit direction inside the plane, or zero for a point too near the centre.
    static Platform::Engine::Vector3 RandomDirection();
    // The same from the character's laid-out info, read once for the whole text.
    void AddCharTriangles(const Platform::Text::CharacterInfo& info, int charIndex);

    std::array<Vector3Int, 3> splitTrianglePatterns;
    std::vector<Triangle> splitedTriangles_;
    TextMeshPartsGeneratorBuffers buffers;
};

} // namespace Vorek::Views::GraffitiEffects
