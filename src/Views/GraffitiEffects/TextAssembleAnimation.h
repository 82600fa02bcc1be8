#pragma once

// The assembling-letters effect over one text: the text is hidden, chunk meshes cut
// from its glyphs (TextMeshPartsGenerator) are shown in its place, and three progress
// values (1 scattered or turned, 0 assembled) are tweened into every chunk material,
// whose shader moves the pieces. Short cues mark pieces arriving. At the end the
// text is shown again and OnAnimationComplete runs.
//
// A use: Init, UpdateEffectMesh, StartAnimation; the host ends it with Uninit
// (which stops the tweens without completion) and returns the object to the pool.
//
// Chunks hold at most 999 vertices. Per vertex j of chunk i (source vertex 999 i + j)
// the mesh holds: position; uv0 and uv1 (the text's two coordinate sets); uv2 = the
// glyph offset x, y and the triangle offset x, y; uv3 = the glyph centre x, y, j and
// the glyph rotation; the text's colour; indices 0..w-1. The chunk's baked texture is
// w by 2 texels: row 0 holds the triangle time range (red Min, green Max), row 1 the
// glyph time range, in 255ths. A text without visible glyphs makes no chunk.

#include "Platform/Engine/ValueTypes.h"
#include "Views/GraffitiEffects/AssembleAnimationType.h"
#include "Services/Pool/PoolObjBase.h"
#include "Views/GraffitiEffects/TextAssembleAnimationSounds.h"
#include "Views/GraffitiEffects/TextMeshPartsGenerator.h"

#include <functional>
#include <memory>
#include <vector>

class Contexts;

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::Render {
class Material;
class Texture;
}

namespace Vorek::Views::GraffitiEffects {

class TextMeshAssembleBaseRenderer;

class TextAssembleAnimation : public ::PoolObjBase {
public:
    static constexpr int ChunkSize = 999;

    // Injected when the object is made; cues are spawned in its game context.
    ::Contexts* contexts = nullptr;
    // Runs once when a started animation ends.
    std::function<void()> OnAnimationComplete;
    // Template of the chunk renderers (either variant).
    TextMeshAssembleBaseRenderer* canvasRendererSample = nullptr;
    // The material with the assembling shader; each chunk gets a copy.
    std::shared_ptr<Platform::Render::Material> effectMaterial;

    float Progress = 0.0f;
    float CharProgress = 0.0f;
    float RotationProgress = 0.0f;

    void Init(Platform::Text::TextComponent& text);
    void UpdateEffectMesh(FloatRange trianglesDeltaRange, FloatRange charsDeltaRange);
    void StartAnimation(float trianglesTime, float charTime, AssembleAnimationType type);
    void SetProgress(float progress, float charProgress, float rotationProgress);
    void Uninit();

    Platform::Text::TextComponent* textRef() const { return textRef_; }
    const std::vector<TextMeshAssembleBaseRenderer*>& renderers() const { return renderers_; }
    // The chunks the last UpdateEffectMesh made.
    int chunkCount() const { return chunks_; }
    TextAssembleAnimationSounds* soundsControl() const { return soundsControl_.get(); }
    // The baked texture of chunk i of the last UpdateEffectMesh.
    std::shared_ptr<Platform::Render::Texture> BakedData(int chunk) const;

    // The generator's output of the last UpdateEffectMesh.
    const std::vector<Platform::Engine::Vector3>& vertices() const { return vertices_; }
    const std::vector<FloatRange>& triangleSoundPoints() const { return triangleSoundPoints_; }
    const std::vector<FloatRange>& charSoundPoints() const { return charSoundPoints_; }

private:
    void ShowChunks();
    void FillChunk(TextMeshAssembleBaseRenderer& renderer, int chunk);
    void End(AssembleAnimationType type);

    Platform::Text::TextComponent* textRef_ = nullptr;
    std::vector<TextMeshAssembleBaseRenderer*> renderers_;
    std::unique_ptr<TextAssembleAnimationSounds> soundsControl_;
    std::unique_ptr<TextMeshPartsGenerator> textMeshGenerator;
    int chunks_ = 0;

    std::vector<Platform::Engine::Vector3> vertices_;
    std::vector<Platform::Engine::Vector2> uv_;
    std::vector<Platform::Engine::Vector2> uv2_;
    std::vector<int> triangles_;
    std::vector<Platform::Engine::Vector3> trianglesEndVertices_;
    std::vector<FloatRange> verticesActiveRange_;
    std::vector<FloatRange> charsActiveRange_;
    std::vector<Platform::Engine::Vector3> charDeltas_;
    std::vector<Platform::Engine::Vector2> charCenters_;
    std::vector<float> charVertRotation_;
    std::vector<FloatRange> triangleSoundPoints_;
    std::vector<FloatRange> charSoundPoints_;
};

} // namespace Vorek::Views::GraffitiEffects
