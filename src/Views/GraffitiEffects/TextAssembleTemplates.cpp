/*
 * Builds the animation objects in code rather than loading them. Build adds the animation part, an
 * inactive chunk sample beneath it and the effect material, while the recipe passed in decides how
 * the chunks are drawn. The two public builders differ only in that recipe, and Register hands
 * them to the template registry.
 */
#include "Views/GraffitiEffects/TextAssembleTemplates.h"

#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/CanvasRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Views/GraffitiEffects/TextAssembleAnimation.h"
#include "Views/GraffitiEffects/TextMeshAssembleRenderers.h"

#include <string>

namespace Vorek::Views::GraffitiEffects {

using Platform::Engine::SceneObject;

namespace {

void CanvasChunk(SceneObject& object)
{
    auto& canvas = object.AddPart<Platform::Render::CanvasRenderer>();
    // The drawing part is added first because the chunk part keeps a pointer to it.
    object.AddPart<TextMeshAssembleCanvasRenderer>()._renderer = &canvas;
}

void MeshChunk(SceneObject& object)
{
    auto& renderer = object.AddPart<Platform::Render::MeshRenderer>();
    auto& filter = object.AddPart<Platform::Render::MeshFilter>();
    auto& chunk = object.AddPart<TextMeshAssembleMeshRenderer>();
    chunk._renderer = &renderer;
    chunk._filter = &filter;
}

void Build(SceneObject& root, SceneObject::Recipe chunk)
{
    auto& animation = root.AddPart<TextAssembleAnimation>();
    SceneObject& sample = Platform::Engine::Objects().CreateChild(root.transform(), "ChunkSample");
    sample.SetRecipe(chunk);
    // Runs the recipe on the sample itself; the GetPart call below finds the renderer only after
    // this.
    chunk(sample);
    sample.SetActive(false);
    // Looked up by the base type, so either recipe's chunk part fits.
    animation.canvasRendererSample = sample.GetPart<TextMeshAssembleBaseRenderer>();
    animation.effectMaterial = Platform::Render::Materials::Find(std::string(TextAssembleTemplates::MaterialName));
    // Without a registered material, each Build call creates one of its own.
    if (!animation.effectMaterial)
        animation.effectMaterial =
            std::make_shared<Platform::Render::Material>(std::string(TextAssembleTemplates::MaterialName));
}

} // namespace

void TextAssembleTemplates::BuildCanvas(SceneObject& root) { Build(root, &CanvasChunk); }

void TextAssembleTemplates::BuildMeshFilter(SceneObject& root) { Build(root, &MeshChunk); }

void TextAssembleTemplates::Register(Configs::ViewTemplates& templates)
{
    templates.Register(std::string(CanvasTemplate), &BuildCanvas);
    templates.Register(std::string(MeshFilterTemplate), &BuildMeshFilter);
}

} // namespace Vorek::Views::GraffitiEffects
