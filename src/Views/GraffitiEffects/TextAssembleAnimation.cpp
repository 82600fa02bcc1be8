/*
 * Draws a text as loose triangles that gather into letters, standing in for the real text while
 * the animation runs. Init binds the text, UpdateEffectMesh cuts it into per-vertex arrays and
 * bakes them into chunk renderers, and StartAnimation drives three progress values from tweens
 * into the renderers' materials. End then hides the chunks, shows the text again and reports
 * completion. The calls have to come in that order, since each uses what the one before left in
 * the members. Uninit drops the tweens, which are tagged with this object.
 */
#include "Views/GraffitiEffects/TextAssembleAnimation.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Texture.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Views/GraffitiEffects/TextMeshAssembleRenderers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vorek::Views::GraffitiEffects {

using Platform::Engine::Vector3;
using Platform::Engine::Vector4;
using Platform::Tween::TweenManager;

namespace {

// The identity local transform gives the child the same space as its parent, whatever offset, turn
// or scale it had under an earlier one.
void PlaceUnder(Platform::Engine::Transform& child, Platform::Engine::Transform& parent)
{
    child.SetParent(&parent, false);
    child.localPosition(Vector3::zero());
    child.localScale(Vector3::one());
    child.localEulerAngles(Vector3::zero());
}

// The nearest byte to value * 255, halves away from zero (as lround, without its call):
// the scaled value lies in [0, 255], so its whole part and the rest are exact.
std::uint8_t Byte(float value)
{
    // The first test also sends NaN to 0, so the cast below stays defined. A value of 0.5 scales
    // to 127.5 and comes out as 128.
    const float scaled = (value >= 0.0f ? std::min(value, 1.0f) : 0.0f) * 255.0f;
    const int whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

} // namespace

// Keeps a plain pointer to the text, which must therefore outlive the animation. The generator is
// kept between uses, while the sounds object is made anew each time, with a null game context when
// no contexts were injected.
void TextAssembleAnimation::Init(Platform::Text::TextComponent& text)
{
    textRef_ = &text;
    text.enabled = true;
    if (!textMeshGenerator) textMeshGenerator = std::make_unique<TextMeshPartsGenerator>();
    soundsControl_ = std::make_unique<TextAssembleAnimationSounds>(contexts != nullptr ? contexts->game.get() : nullptr);
    if (text.hasSceneObject() && hasSceneObject()) PlaceUnder(transform(), text.transform());
}

// Needs Init first, for the text and the generator. It only prepares: the chunks end up switched
// off and the real text stays enabled until StartAnimation swaps them.
void TextAssembleAnimation::UpdateEffectMesh(FloatRange trianglesDeltaRange, FloatRange charsDeltaRange)
{
    sceneObject().SetActive(true);
    // The generator lays the text out anew before it cuts it.
    textRef_->enabled = true;
    textMeshGenerator->TrianglesRange = trianglesDeltaRange;
    textMeshGenerator->CharRange = charsDeltaRange;
    textMeshGenerator->GenerateMeshData(*textRef_, vertices_, uv_, uv2_, triangles_, trianglesEndVertices_,
                                         verticesActiveRange_, charsActiveRange_, charDeltas_, charCenters_,
                                         charVertRotation_, triangleSoundPoints_, charSoundPoints_);
    const int n = static_cast<int>(vertices_.size());
    // No visible glyph, no chunk: a zero-width mesh and texture would be drawn for nothing.
    chunks_ = (n + ChunkSize - 1) / ChunkSize;

    for (TextMeshAssembleBaseRenderer* renderer : renderers_) {
        renderer->sceneObject().SetActive(false);
        renderer->SetMesh(renderer->Mesh);
    }
    for (int i = 0; i < chunks_; ++i) {
        // Renderers are kept from call to call and a new one is made only when the list runs out.
        // As i grows by one and each pass adds at most one, the equality test is enough.
        if (i == static_cast<int>(renderers_.size())) {
            auto& made = Platform::Engine::Objects().Instantiate(*canvasRendererSample);
            renderers_.push_back(&made);
            PlaceUnder(made.transform(), transform());
        }
        TextMeshAssembleBaseRenderer& renderer = *renderers_[static_cast<std::size_t>(i)];
        renderer.sceneObject().SetActive(true);
        renderer.Init(*effectMaterial);
        FillChunk(renderer, i);
        renderer.SetMesh(renderer.Mesh);
        // Hidden again once filled; ShowChunks turns it on when the animation starts.
        renderer.sceneObject().SetActive(false);
    }
}

// Copies one slice of the vertex arrays into the renderer's mesh and bakes the activity ranges
// into a small texture. With ChunkSize + 6 vertices, chunk 1 starts at ChunkSize, has w = 6 and
// uses indices 0 to 5. Vertices are not shared between triangles, so ChunkSize must be a multiple
// of three or a triangle would be split between two meshes.
void TextAssembleAnimation::FillChunk(TextMeshAssembleBaseRenderer& renderer, int chunk)
{
    const int n = static_cast<int>(vertices_.size());
    const int first = ChunkSize * chunk;
    const int w = std::min(ChunkSize, n - first);

    // One column per vertex and two rows: row 0 for the triangle's active range, row 1 for the
    // letter's.
    auto texture = std::make_shared<Platform::Render::Texture>(w, 2, Platform::Render::TextureFormat::RGBA32, false,
                                                               true);
    // Neighbouring columns belong to different vertices, so filtering between them would mix
    // unrelated ranges.
    texture->filterMode = Platform::Render::FilterMode::Point;
    texture->wrapMode = Platform::Render::TextureWrapMode::Clamp;

    Platform::Render::Mesh& mesh = *renderer.Mesh;
    mesh.Clear();
    auto& positions = mesh.vertices();
    auto& uv0 = mesh.uv2Components(0);
    auto& uv1 = mesh.uv2Components(1);
    auto& uv2 = mesh.uv4Components(2);
    auto& uv3 = mesh.uv4Components(3);
    auto& indices = mesh.triangles();
    auto& colors = mesh.colors();
    // The colour is copied into the mesh here; a later change of the text's colour shows only
    // after the next UpdateEffectMesh.
    const Platform::Engine::Color color = textRef_->color;
    for (int j = 0; j < w; ++j) {
        const auto v = static_cast<std::size_t>(first + j);
        positions.push_back(vertices_[v]);
        uv0.push_back(uv_[v]);
        uv1.push_back(uv2_[v]);
        uv2.push_back(Vector4{charDeltas_[v].x, charDeltas_[v].y, trianglesEndVertices_[v].x,
                              trianglesEndVertices_[v].y});
        // The third component is the vertex's column in the baked texture, counted from 0 in each
        // chunk; _Count below gives the width that goes with it.
        uv3.push_back(Vector4{charCenters_[v].x, charCenters_[v].y, static_cast<float>(j), charVertRotation_[v]});
        colors.push_back(color);
        indices.push_back(j);
        // Ranges are held to 8 bits and clamped to 0..1: 0.25 to 0.5 is stored as 64 and 128.
        texture->SetPixel(j, 0, {Byte(verticesActiveRange_[v].Min), Byte(verticesActiveRange_[v].Max), 0, 0});
        texture->SetPixel(j, 1, {Byte(charsActiveRange_[v].Min), Byte(charsActiveRange_[v].Max), 0, 0});
    }
    texture->Apply();
    if (const auto material = renderer.Material()) {
        static const std::string bakedData = "_BakedData";
        static const std::string count = "_Count";
        material->SetTexture(bakedData, texture);
        material->SetFloat(count, static_cast<float>(w));
    }
    mesh.UploadMeshData(false);
}

// Gives null for an index out of range and for a renderer without a material.
std::shared_ptr<Platform::Render::Texture> TextAssembleAnimation::BakedData(int chunk) const
{
    if (chunk < 0 || chunk >= static_cast<int>(renderers_.size())) return nullptr;
    const auto material = renderers_[static_cast<std::size_t>(chunk)]->Material();
    return material ? material->GetTexture("_BakedData") : nullptr;
}

// The real text goes off as the chunks come on, otherwise the letters would be drawn twice.
void TextAssembleAnimation::ShowChunks()
{
    textRef_->enabled = false;
    for (TextMeshAssembleBaseRenderer* renderer : renderers_) {
        renderer->sceneObject().SetActive(true);
        renderer->SetMesh(renderer->Mesh);
    }
}

// Each tween runs from 1 (apart) to 0 (assembled), and its setter stores the value in the fields
// and passes it to the materials. Sound points are loaded before the tweens are made, because the
// setters ask for sounds from their first step. Each sequence carries this object as its id so
// that Uninit can find it.
void TextAssembleAnimation::StartAnimation(float trianglesTime, float charTime, AssembleAnimationType type)
{
    TweenManager& tweens = TweenManager::Current();
    const auto one = [] { return 1.0f; };
    switch (type) {
    // Two sequences run from the same moment, the second held back by trianglesTime; with times 2
    // and 1 the whole takes 3 and End runs once, after the letters. The turn rises while the
    // triangles gather and falls with the letters: triangles at 0.25 give a rotation of 0.75,
    // letters at 0.25 give 0.25.
    case AssembleAnimationType::Full: {
        Progress = 1.0f;
        CharProgress = 1.0f;
        RotationProgress = 0.0f;
        ShowChunks();
        soundsControl_->InitChar(charSoundPoints_);
        soundsControl_->InitTris(triangleSoundPoints_);
        auto& triangles = tweens.To(one, [this](float p) {
            soundsControl_->TrySpawnTrisSound(p);
            Progress = p;
            RotationProgress = 1.0f - p;
            SetProgress(p, CharProgress, 1.0f - p);
        }, 0.0f, trianglesTime);
        // Sets the exact end values, so the letters' phase starts from fully gathered triangles
        // and a full turn.
        tweens.CreateSequence().Append(triangles).SetId(this).OnComplete([this] {
            Progress = 0.0f;
            RotationProgress = 1.0f;
            SetProgress(0.0f, CharProgress, 1.0f);
        });
        auto& chars = tweens.To(one, [this](float p) {
            soundsControl_->TrySpawnCharSound(p);
            CharProgress = p;
            RotationProgress = p;
            SetProgress(Progress, p, p);
        }, 0.0f, charTime);
        tweens.CreateSequence().AppendInterval(trianglesTime).Append(chars).SetId(this).OnComplete(
            [this] { End(AssembleAnimationType::Full); });
        break;
    }
    // The letters count as in place from the start (CharProgress 0), and the turn follows the
    // triangles down.
    case AssembleAnimationType::OnlyTriangles: {
        Progress = 1.0f;
        CharProgress = 0.0f;
        RotationProgress = 1.0f;
        ShowChunks();
        soundsControl_->InitTris(triangleSoundPoints_);
        auto& tween = tweens.To(one, [this](float p) {
            Progress = p;
            RotationProgress = p;
            SetProgress(p, CharProgress, p);
            soundsControl_->TrySpawnTrisSound(p);
        }, 0.0f, trianglesTime);
        tweens.CreateSequence().Append(tween).SetId(this).OnComplete(
            [this] { End(AssembleAnimationType::OnlyTriangles); });
        break;
    }
    case AssembleAnimationType::OnlyChars: {
        Progress = 0.0f;
        CharProgress = 1.0f;
        RotationProgress = 1.0f;
        ShowChunks();
        soundsControl_->InitChar(charSoundPoints_);
        auto& tween = tweens.To(one, [this](float p) {
            CharProgress = p;
            RotationProgress = p;
            SetProgress(Progress, p, p);
            soundsControl_->TrySpawnCharSound(p);
        }, 0.0f, charTime);
        tweens.CreateSequence().Append(tween).SetId(this).OnComplete([this] { End(AssembleAnimationType::OnlyChars); });
        break;
    }
    // Lasts trianglesTime and uses the letters' sound points; charTime has no part in it.
    case AssembleAnimationType::OnlyRotation: {
        Progress = 0.0f;
        CharProgress = 0.0f;
        RotationProgress = 1.0f;
        ShowChunks();
        soundsControl_->InitChar(charSoundPoints_);
        auto& tween = tweens.To(one, [this](float p) {
            RotationProgress = p;
            SetProgress(Progress, CharProgress, p);
            soundsControl_->TrySpawnCharSound(p);
        }, 0.0f, trianglesTime);
        tweens.CreateSequence().Append(tween).SetId(this).OnComplete(
            [this] { End(AssembleAnimationType::OnlyRotation); });
        break;
    }
    // A value outside the enum starts nothing, so OnAnimationComplete is not called for it.
    default:
        break;
    }
}

void TextAssembleAnimation::End(AssembleAnimationType type)
{
    // Settles the values that the finished tween moved. OnlyRotation needs nothing here: its other
    // two values were 0 from the start and its tween ends at 0.
    if (type == AssembleAnimationType::OnlyTriangles) {
        Progress = 0.0f;
        RotationProgress = 0.0f;
        SetProgress(0.0f, CharProgress, 0.0f);
    } else if (type != AssembleAnimationType::OnlyRotation) {
        CharProgress = 0.0f;
        RotationProgress = 0.0f;
        SetProgress(Progress, 0.0f, 0.0f);
    }
    for (TextMeshAssembleBaseRenderer* renderer : renderers_) {
        renderer->sceneObject().SetActive(false);
        renderer->Redraw();
    }
    if (textRef_ != nullptr) textRef_->enabled = true;
    // Comes last, so the listener finds the chunks hidden and the real text back on.
    if (OnAnimationComplete) OnAnimationComplete();
}

// Writes to the materials only; callers keep the matching fields in step themselves. The property
// names are static so that the strings are not built again at each tween step.
void TextAssembleAnimation::SetProgress(float progress, float charProgress, float rotationProgress)
{
    static const std::string progressName = "_Progress";
    static const std::string charProgressName = "_CharProgress";
    static const std::string rotationProgressName = "_RotationProgress";
    for (TextMeshAssembleBaseRenderer* renderer : renderers_) {
        const auto material = renderer->Material();
        if (!material) continue;
        material->SetFloat(progressName, progress);
        material->SetFloat(charProgressName, charProgress);
        material->SetFloat(rotationProgressName, rotationProgress);
    }
}

// The tween callbacks hold this object's pointer, so this has to run before the object goes away.
// The check covers a tween manager that is already gone.
void TextAssembleAnimation::Uninit()
{
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

} // namespace Vorek::Views::GraffitiEffects
