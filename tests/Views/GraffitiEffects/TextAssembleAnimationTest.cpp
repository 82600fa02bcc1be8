/*
 * Checks how a text is cut into triangle pieces, packed into chunks of mesh, material and baked
 * texture, and then animated. Each run goes through Init, UpdateEffectMesh and StartAnimation, and
 * may be ended early by Uninit. Scripted random draws fix the splits, time ranges and angles, so
 * vertex counts and texels can be worked out by hand. Time passes only through tweens.Update,
 * which makes the phases, completions and sound cues exact. Renderers outlive a run and are reused
 * by the next text.
 */
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/CanvasRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/Texture.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Views/GraffitiEffects/EffectsTestSupport.h"
#include "Views/GraffitiEffects/TextAssembleAnimation.h"
#include "Views/GraffitiEffects/TextAssembleTemplates.h"
#include "Views/GraffitiEffects/TextMeshAssembleRenderers.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Vorek::Views::GraffitiEffects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Engine::Vector4;
using Vorek::Platform::Render::Color32;
using TextPart = Vorek::Platform::Text::TextComponent;

namespace {

class TextAssemble : public ::testing::Test {
protected:
    TextAssemble() : scope(world.engine().random(), random)
    {
        text.rectSize({100000.0f, 2000.0f});
        // Red, green and blue all differ, so channels put in the wrong order would show in the
        // mesh colours.
        text.color = {0.5f, 0.25f, 1.0f, 1.0f};
        SceneObject& root = Vorek::Platform::Engine::Objects().Create("Assemble");
        TextAssembleTemplates::BuildCanvas(root);
        animation = root.GetPart<TextAssembleAnimation>();
        animation->contexts = &world.contexts;
        // Counts the calls instead of setting a flag, so that a second completion would be
        // noticed.
        animation->OnAnimationComplete = [this] { ++completions; };
    }

    // Glyph g's base triangles split as `split(g)` says: 0 none, 1 the first, 2 both.
    void SplitGlyphs(std::function<int(int)> split)
    {
        // Draws with an upper bound of 2 are taken as split decisions, two in a row for each
        // glyph; others get their lower bound. With split(g) = 1 the pair is 1, 0. The counter
        // lives in the stored function and keeps running, so SplitGlyphs has to be called again
        // before a new text if the glyph numbers matter.
        random.ints = [split, triangle = 0](int min, int max) mutable {
            if (max != 2) return min;
            const int glyph = triangle / 2;
            const int splits = split(glyph);
            const int value = (triangle % 2 == 0) ? (splits >= 1 ? 1 : 0) : (splits >= 2 ? 1 : 0);
            ++triangle;
            return value;
        };
    }

    // The text has to be set before Init, which reads it. The bounds (1, 2) and (3, 4) do not
    // overlap, so a value drawn from one cannot be mistaken for the other.
    void Prepare(const std::string& value)
    {
        text.text(value);
        animation->Init(text);
        animation->UpdateEffectMesh({1.0f, 2.0f}, {3.0f, 4.0f});
    }

    // Each cue leaves an AudioSound entity in the game context, so the number of entities with
    // this path is the number of cues played.
    std::size_t Sounds(const std::string& path)
    {
        std::size_t count = 0;
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            if (entity->audioSound().Path == path) ++count;
        return count;
    }

    Vorek::Testing::FrameTestWorld world;
    Vorek::Testing::RuleRandom random;
    Vorek::Testing::RandomScope scope;
    Vorek::Platform::Tween::TweenManager tweens;
    SceneObject textObject{"Text"};
    TextPart& text = textObject.AddPart<TextPart>();
    TextAssembleAnimation* animation = nullptr;
    int completions = 0;
};

} // namespace

TEST_F(TextAssemble, ChunksHoldAtMost999Vertices)
{
    struct Case {
        int glyphs;
        std::function<int(int)> split;
        std::vector<int> widths;
    };
    // An unsplit glyph is 2 triangles, 6 vertices; each split adds one triangle, 3 vertices. So
    // 111 * 9 = 999 just fits, 167 * 6 = 1002 leaves 3 over, 222 * 9 = 1998 fills two chunks, and
    // 9 + 332 * 6 = 2001 gives 999, 999 and 3. A glyph may therefore be spread over two chunks.
    const std::vector<Case> cases{
        {111, [](int) { return 1; }, {999}},
        {167, [](int) { return 0; }, {999, 3}},
        {222, [](int) { return 1; }, {999, 999}},
        {333, [](int g) { return g == 0 ? 1 : 0; }, {999, 999, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyphs);
        SplitGlyphs(c.split);
        Prepare(std::string(static_cast<std::size_t>(c.glyphs), 'a'));
        ASSERT_EQ(animation->chunkCount(), static_cast<int>(c.widths.size()));
        // At least as many, not exactly: the animation is shared by all cases and keeps the
        // renderers it made for earlier ones.
        ASSERT_GE(animation->renderers().size(), c.widths.size());
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            const TextMeshAssembleBaseRenderer& renderer = *animation->renderers()[i];
            EXPECT_EQ(renderer.Mesh->vertexCount(), c.widths[i]);
            // Indices start from 0 in each chunk, so the last one is the chunk's width minus 1.
            EXPECT_EQ(renderer.Mesh->triangles().back(), c.widths[i] - 1);
            EXPECT_EQ(animation->BakedData(static_cast<int>(i))->width(), c.widths[i]);
            EXPECT_EQ(renderer.Material()->GetFloat("_Count"), static_cast<float>(c.widths[i]));
            // Preparing leaves the renderers hidden; StartAnimation turns them on.
            EXPECT_FALSE(renderer.sceneObject().activeSelf());
        }
    }
    // The last, longest text made three renderers; they stay for the next use.
    EXPECT_EQ(animation->renderers().size(), 3u);
}

TEST_F(TextAssemble, AChunkCarriesThePiecesInItsChannelsAndItsTexture)
{
    // One unsplit glyph: two triangles of three vertices. Time ranges: triangle 1
    // (51, 102), triangle 2 (255, 0) -> (0, 255), the glyph (10, 20).
    std::deque<int> ranges{51, 102, 10, 20, 255, 0};
    // An upper bound of 256 marks the time range draws, which are taken from the queue in pairs:
    // first triangle, glyph, second triangle. Split draws get their lower bound 0, which keeps the
    // glyph at two triangles.
    random.ints = [&ranges](int min, int max) {
        if (max != 256) return min;
        const int value = ranges.front();
        ranges.pop_front();
        return value;
    };
    // A lower bound of -360 marks the rotation, fixed at 45. The other draws take the middle of
    // their range, which gives the lengths 1.5 from (1, 2) and 3.5 from (3, 4) checked below.
    random.floats = [](float min, float max) { return min == -360.0f ? 45.0f : 0.5f * (min + max); };
    Prepare("a");
    ASSERT_EQ(animation->chunkCount(), 1);
    const TextMeshAssembleBaseRenderer& renderer = *animation->renderers()[0];
    const auto& mesh = *renderer.Mesh;
    ASSERT_EQ(mesh.vertexCount(), 6);
    const auto& info = text.characterInfo()[0];
    // The mean x of the glyph's four corners, the centre that all six vertices share.
    const float cx = 0.25f * (info.bottomLeft.position.x + info.topLeft.position.x + info.topRight.position.x +
                              info.bottomRight.position.x);
    for (int j = 0; j < 6; ++j) {
        const auto v = static_cast<std::size_t>(j);
        EXPECT_EQ(mesh.vertices()[v], animation->vertices()[v]);
        // z holds the vertex's index within its chunk, which is also its column in the baked
        // texture.
        EXPECT_EQ(mesh.uv3()[v].z, static_cast<float>(j));
        EXPECT_EQ(mesh.uv3()[v].w, 45.0f);
        EXPECT_FLOAT_EQ(mesh.uv3()[v].x, cx);
        // Only the lengths of the two offsets are checked, since their directions are drawn as
        // well.
        EXPECT_NEAR(std::hypot(mesh.uv2()[v].x, mesh.uv2()[v].y), 3.5f, 1e-4f);
        EXPECT_NEAR(std::hypot(mesh.uv2()[v].z, mesh.uv2()[v].w), 1.5f, 1e-5f);
        EXPECT_EQ(mesh.colors()[v], text.color);
        EXPECT_EQ(mesh.triangles()[v], j);
    }
    EXPECT_EQ(mesh.uv0()[1], info.topLeft.uv0);
    EXPECT_EQ(mesh.uv1()[0], info.bottomLeft.uv2);

    const auto texture = animation->BakedData(0);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->format(), Vorek::Platform::Render::TextureFormat::RGBA32);
    EXPECT_TRUE(texture->linear());
    EXPECT_FALSE(texture->mipChain());
    EXPECT_EQ(texture->filterMode, Vorek::Platform::Render::FilterMode::Point);
    EXPECT_EQ(texture->wrapMode, Vorek::Platform::Render::TextureWrapMode::Clamp);
    EXPECT_EQ(texture->applyCount(), 1);
    for (int j = 0; j < 3; ++j) {
        // Row 0 holds the range of the triangle and row 1 that of the glyph. The three vertices of
        // a triangle share one range, so they have equal texels.
        EXPECT_EQ(texture->GetPixel(j, 0), (Color32{51, 102, 0, 0}));
        // The pair was drawn as 255, 0 and is stored in ascending order.
        EXPECT_EQ(texture->GetPixel(j + 3, 0), (Color32{0, 255, 0, 0}));
        EXPECT_EQ(texture->GetPixel(j, 1), (Color32{10, 20, 0, 0}));
        EXPECT_EQ(texture->GetPixel(j + 3, 1), (Color32{10, 20, 0, 0}));
    }
    const auto material = renderer.Material();
    // The renderer has a material of its own, so the values set for a chunk do not end up in the
    // shared effectMaterial.
    EXPECT_NE(material, animation->effectMaterial);
    for (const char* name : {"_TrianglesEndVertices", "_CharDeltas", "_VerticesActiveRange"}) {
        const auto& values = material->GetVectorArray(name);
        // The arrays have the full 999 entries although this chunk has only 6 vertices.
        ASSERT_EQ(values.size(), 999u) << name;
        for (const Vector4& value : values) ASSERT_EQ(value, (Vector4{10.0f, 10.0f, 10.0f, 10.0f}));
    }
    EXPECT_EQ(material->GetTexture("_BakedData"), texture);
}

TEST_F(TextAssemble, EachKindRunsItsPhasesAndCompletesOnce)
{
    struct Case {
        AssembleAnimationType type;
        float end;
        Vector3 start; // Progress, CharProgress, RotationProgress after the first step
    };
    // triangles 1 s, glyphs 2 s.
    for (const Case& c : {Case{AssembleAnimationType::Full, 3.0f, {1.0f, 1.0f, 0.0f}},
                          Case{AssembleAnimationType::OnlyTriangles, 1.0f, {1.0f, 0.0f, 1.0f}},
                          Case{AssembleAnimationType::OnlyChars, 2.0f, {0.0f, 1.0f, 1.0f}},
                          Case{AssembleAnimationType::OnlyRotation, 1.0f, {0.0f, 0.0f, 1.0f}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        completions = 0;
        Prepare("ab");
        // Full plays the triangles and then the glyphs, 1 + 2 = 3 s. The other kinds last for one
        // time only: 2 s for OnlyChars, 1 s for the rest.
        animation->StartAnimation(1.0f, 2.0f, c.type);
        EXPECT_FALSE(text.enabled);
        for (auto* renderer : animation->renderers()) EXPECT_TRUE(renderer->sceneObject().activeSelf());
        // A step of zero writes the starting values to the material without moving the run on.
        tweens.Update(0.0f);
        const auto material = animation->renderers()[0]->Material();
        EXPECT_EQ(material->GetFloat("_Progress"), c.start.x);
        EXPECT_EQ(material->GetFloat("_CharProgress"), c.start.y);
        EXPECT_EQ(material->GetFloat("_RotationProgress"), c.start.z);
        float elapsed = 0.0f;
        // Stops one quarter second before the end: for an end of 1 s the last elapsed time is
        // 0.75. The step of 0.3 after the loop then crosses the end whatever the kind.
        while (elapsed + 0.25f < c.end - 0.01f) {
            tweens.Update(0.25f);
            elapsed += 0.25f;
            if (c.type == AssembleAnimationType::Full && elapsed < 1.0f) {
                // Glyphs wait while the triangles come in and the glyphs turn away.
                EXPECT_EQ(material->GetFloat("_CharProgress"), 1.0f);
                EXPECT_FLOAT_EQ(material->GetFloat("_RotationProgress"), 1.0f - material->GetFloat("_Progress"));
            }
        }
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(text.enabled);
        tweens.Update(0.3f);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(text.enabled);
        for (auto* renderer : animation->renderers()) EXPECT_FALSE(renderer->sceneObject().activeSelf());
        // The return to zero is checked for the three assembling kinds; nothing is asserted here
        // about the closing values of OnlyRotation.
        if (c.type != AssembleAnimationType::OnlyRotation) {
            EXPECT_EQ(animation->Progress, 0.0f);
            EXPECT_EQ(animation->CharProgress, 0.0f);
            EXPECT_EQ(animation->RotationProgress, 0.0f);
        }
        // Runs far past the end to show that the completion is not repeated.
        tweens.Update(5.0f);
        EXPECT_EQ(completions, 1);
        animation->Uninit();
    }
}

TEST_F(TextAssemble, UninitStopsTheRunWithoutCompletion)
{
    Prepare("abc");
    animation->StartAnimation(0.5f, 0.5f, AssembleAnimationType::Full);
    // At 0.6 s the triangles' 0.5 s are over and the glyph phase is running, so Uninit has to stop
    // the later part of the run too.
    tweens.Update(0.6f);
    animation->Uninit();
    tweens.Update(5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tweens.IsTweening(animation));

    // A kind outside the enumeration starts nothing.
    Prepare("abc");
    animation->StartAnimation(0.5f, 0.5f, static_cast<AssembleAnimationType>(7));
    EXPECT_TRUE(text.enabled);
    EXPECT_FALSE(tweens.IsTweening(animation));
}

TEST_F(TextAssemble, ATextWithoutVisibleGlyphsMakesNoChunkAndStillCompletesOnTime)
{
    // Spaces are characters without visible quads, so there is nothing to cut and no renderer is
    // made. The run must still take its 1 + 1 = 2 s, since whoever waits for the completion
    // depends on it.
    Prepare("   ");
    EXPECT_EQ(animation->chunkCount(), 0);
    EXPECT_TRUE(animation->renderers().empty());
    animation->StartAnimation(1.0f, 1.0f, AssembleAnimationType::Full);
    tweens.Update(1.9f);
    EXPECT_EQ(completions, 0);
    tweens.Update(0.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TextAssemble, AShorterTextReusesTheFirstRenderersAndCanvasRedrawEmptiesTheRest)
{
    SplitGlyphs([](int) { return 0; });
    // 167 unsplit glyphs have 1002 vertices, 3 more than one chunk holds, which forces a second
    // renderer.
    Prepare(std::string(167, 'a'));
    ASSERT_EQ(animation->renderers().size(), 2u);
    animation->StartAnimation(0.1f, 0.1f, AssembleAnimationType::OnlyTriangles);
    tweens.Update(0.0f);
    tweens.Update(0.2f);
    // The canvas variant's redraw cleared both meshes at the end.
    EXPECT_EQ(animation->renderers()[1]->Mesh->vertexCount(), 0);
    Prepare("ab");
    EXPECT_EQ(animation->chunkCount(), 1);
    EXPECT_EQ(animation->renderers().size(), 2u);
    // Two unsplit glyphs at 6 vertices each.
    EXPECT_EQ(animation->renderers()[0]->Mesh->vertexCount(), 12);
    animation->StartAnimation(0.1f, 0.1f, AssembleAnimationType::OnlyTriangles);
    // StartAnimation turns on every renderer, including the one this text does not use. That one
    // shows nothing, because its mesh was emptied at the end of the run before.
    EXPECT_TRUE(animation->renderers()[1]->sceneObject().activeSelf());
}

TEST_F(TextAssemble, CuesSoundInThresholdOrderAtMostOneAStep)
{
    // Triangle ranges upper bounds: all 0 -> one cue a step from the first step on.
    random.ints = [](int min, int max) { return max == 256 ? 0 : min; };
    Prepare("a");
    ASSERT_EQ(animation->triangleSoundPoints().size(), 2u);
    animation->StartAnimation(1.0f, 1.0f, AssembleAnimationType::OnlyTriangles);
    ASSERT_EQ(animation->soundsControl()->soundTrisQueue().size(), 2u);
    // Both thresholds are 0 and already passed, but a step plays at most one cue, so the second
    // waits for the next step and the third step finds the queue empty.
    tweens.Update(0.0f);
    EXPECT_EQ(Sounds(TextAssembleAnimationSounds::TriangleCue), 1u);
    tweens.Update(0.1f);
    EXPECT_EQ(Sounds(TextAssembleAnimationSounds::TriangleCue), 2u);
    tweens.Update(0.1f);
    EXPECT_EQ(Sounds(TextAssembleAnimationSounds::TriangleCue), 2u);
    EXPECT_EQ(Sounds(TextAssembleAnimationSounds::CharCue), 0u);
    animation->Uninit();

    // Thresholds sort ascending: the glyph cues use the lower bounds.
    TextAssembleAnimationSounds sounds(nullptr);
    const std::vector<FloatRange> points{{0.5f, 0.9f}, {0.1f, 0.2f}, {0.3f, 0.3f}};
    sounds.InitChar(points);
    // The first bounds 0.5, 0.1, 0.3 in ascending order; the triangle queue below takes the second
    // bounds 0.9, 0.2, 0.3 of the same points.
    EXPECT_EQ(sounds.soundCharQueue(), (std::deque<float>{0.1f, 0.3f, 0.5f}));
    sounds.InitTris(points);
    EXPECT_EQ(sounds.soundTrisQueue(), (std::deque<float>{0.2f, 0.3f, 0.9f}));
    // The argument counts down from 1 to 0, so the elapsed share is 1 - 0.85 = 0.15.
    sounds.TrySpawnTrisSound(0.85f); // elapsed 0.15 < 0.2
    EXPECT_EQ(sounds.soundTrisQueue().size(), 3u);
    sounds.TrySpawnTrisSound(0.0f); // everything passed: still only one
    EXPECT_EQ(sounds.soundTrisQueue().size(), 2u);
}
