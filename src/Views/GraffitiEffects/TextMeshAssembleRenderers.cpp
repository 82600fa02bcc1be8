/*
 * Keeps one mesh and one private material per renderer and passes them to whichever component does
 * the drawing. Init drives the virtual SetMesh, SetMaterial and Material of the derived class, so
 * the component pointers need to be set before it runs. Those pointers are raw and not owned here;
 * while the renderer is null, Material gives null and SetMaterialArrays returns early.
 */
#include "Views/GraffitiEffects/TextMeshAssembleRenderers.h"

#include "Platform/Render/CanvasRenderer.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"

#include <string>
#include <vector>

namespace Vorek::Views::GraffitiEffects {

using Platform::Render::Material;
using Platform::Render::Texture;

void TextMeshAssembleBaseRenderer::Init(const Platform::Render::Material& material)
{
    if (!Mesh) Mesh = std::make_shared<Platform::Render::Mesh>("TextAssembleChunk");
    // Refilling the existing object keeps its address, so holders of the pointer see the new
    // values without being handed it again.
    if (copy_)
        copy_->OverwriteWith(material);
    else
        copy_ = std::make_shared<Platform::Render::Material>(material);
    SetMesh(Mesh);
    SetMaterial(copy_, copy_->mainTexture());
    // Has to follow SetMaterial, because the arrays are written to whatever Material reads back
    // from the component.
    SetMaterialArrays();
}

void TextMeshAssembleBaseRenderer::SetMaterialArrays()
{
    const std::shared_ptr<Platform::Render::Material> material = Material();
    if (!material) return;
    static const std::vector<Platform::Engine::Vector4> filled(ArraySize,
                                                               Platform::Engine::Vector4{10.0f, 10.0f, 10.0f, 10.0f});
    static const std::string trianglesEndVertices = "_TrianglesEndVertices";
    static const std::string charDeltas = "_CharDeltas";
    static const std::string verticesActiveRange = "_VerticesActiveRange";
    material->AssignVectorArray(trianglesEndVertices, filled);
    material->AssignVectorArray(charDeltas, filled);
    material->AssignVectorArray(verticesActiveRange, filled);
}

void TextMeshAssembleBaseRenderer::Update()
{
    // The scene object is checked first, since the activity test needs one.
    if (hasSceneObject() && sceneObject().activeInHierarchy()) SetMesh(Mesh);
}

std::shared_ptr<Material> TextMeshAssembleCanvasRenderer::Material() const
{
    // The count is checked first, so a renderer that holds no material gives null.
    return _renderer != nullptr && _renderer->materialCount() > 0 ? _renderer->GetMaterial() : nullptr;
}

void TextMeshAssembleCanvasRenderer::SetMaterial(std::shared_ptr<Platform::Render::Material> material,
                                                 std::shared_ptr<Texture> mainTexture)
{
    if (_renderer == nullptr) return;
    _renderer->Clear();
    _renderer->SetMaterial(std::move(material), std::move(mainTexture));
}

void TextMeshAssembleCanvasRenderer::SetMesh(std::shared_ptr<Platform::Render::Mesh> mesh)
{
    if (_renderer != nullptr) _renderer->SetMesh(std::move(mesh));
}

void TextMeshAssembleCanvasRenderer::Redraw()
{
    if (Mesh) Mesh->Clear();
    if (_renderer == nullptr) return;
    _renderer->SetMesh(Mesh);
    _renderer->Clear();
}

std::shared_ptr<Material> TextMeshAssembleMeshRenderer::Material() const
{
    return _renderer != nullptr ? _renderer->material : nullptr;
}

void TextMeshAssembleMeshRenderer::SetMaterial(std::shared_ptr<Platform::Render::Material> material,
                                               std::shared_ptr<Texture> mainTexture)
{
    // The texture goes in before the move below, which leaves the local pointer empty.
    if (material) material->mainTexture(std::move(mainTexture));
    if (_renderer != nullptr) _renderer->material = std::move(material);
}

void TextMeshAssembleMeshRenderer::SetMesh(std::shared_ptr<Platform::Render::Mesh> mesh)
{
    if (_filter != nullptr) _filter->mesh = std::move(mesh);
}

} // namespace Vorek::Views::GraffitiEffects
