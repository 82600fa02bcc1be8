#pragma once

// The chunk renderers of the assembling-letters animation: one per chunk of at most
// 999 vertices, each drawing its own mesh with its own copy of the effect material.
// The canvas variant draws through a UI canvas renderer, the mesh variant through a
// mesh renderer and its filter.

#include "Platform/Engine/Scenes.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"

#include <memory>

namespace Vorek::Platform::Render {
class CanvasRenderer;
class MeshFilter;
class MeshRenderer;
}

namespace Vorek::Views::GraffitiEffects {

class TextMeshAssembleBaseRenderer : public Platform::Engine::Behaviour {
public:
    static constexpr int ArraySize = 999;

    // The chunk mesh, made by the first Init and reused.
    std::shared_ptr<Platform::Render::Mesh> Mesh;

    // The material the renderer draws with.
    virtual std::shared_ptr<Platform::Render::Material> Material() const = 0;
    virtual void SetMaterial(std::shared_ptr<Platform::Render::Material> material,
                             std::shared_ptr<Platform::Render::Texture> mainTexture) = 0;
    virtual void SetMesh(std::shared_ptr<Platform::Render::Mesh> mesh) = 0;
    virtual void Redraw() {}

    // Makes the mesh when missing, draws it with a fresh copy of `material` and sets
    // the three vector arrays on that copy.
    void Init(const Platform::Render::Material& material);
    // "_TrianglesEndVertices", "_CharDeltas" and "_VerticesActiveRange": 999 entries
    // of (10, 10, 10, 10) each.
    void SetMaterialArrays();

    // Every frame while active: the mesh again, so a canvas rebuild never leaves the
    // renderer without it.
    void Update() override;

private:
    // The renderer's own copy of the effect material, made by the first Init and
    // refilled from the template by every later one (so a refill reuses its storage;
    // the values the animation writes are all written again before they are drawn).
    std::shared_ptr<Platform::Render::Material> copy_;
};

class TextMeshAssembleCanvasRenderer final : public TextMeshAssembleBaseRenderer {
public:
    Platform::Render::CanvasRenderer* _renderer = nullptr;

    std::shared_ptr<Platform::Render::Material> Material() const override;
    // Clears the canvas renderer, then gives it the material and the texture.
    void SetMaterial(std::shared_ptr<Platform::Render::Material> material,
                     std::shared_ptr<Platform::Render::Texture> mainTexture) override;
    // Hands the canvas renderer the chunk's own Mesh.
    void SetMesh(std::shared_ptr<Platform::Render::Mesh> mesh) override;
    // Empties the Mesh, hands it over and clears the canvas renderer.
    void Redraw() override;
};

class TextMeshAssembleMeshRenderer final : public TextMeshAssembleBaseRenderer {
public:
    Platform::Render::MeshRenderer* _renderer = nullptr;
    Platform::Render::MeshFilter* _filter = nullptr;

    std::shared_ptr<Platform::Render::Material> Material() const override;
    // Sets the material's main texture and draws with it.
    void SetMaterial(std::shared_ptr<Platform::Render::Material> material,
                     std::shared_ptr<Platform::Render::Texture> mainTexture) override;
    void SetMesh(std::shared_ptr<Platform::Render::Mesh> mesh) override;
};

} // namespace Vorek::Views::GraffitiEffects
