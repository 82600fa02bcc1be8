#pragma once

// What a UI element records of how it is drawn: its material, tint and depth among
// the elements of its canvas. Nothing draws here.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"

#include <memory>

namespace Vorek::Platform::Render {

class CanvasRenderer : public Engine::ScenePart {
public:
    // Null draws with the UI's default material.
    std::shared_ptr<Material> GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The material with the texture it draws (the UI's way of giving an element its
    // main texture); the material count becomes 1.
    void SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture)
    {
        material_ = std::move(material);
        texture_ = std::move(texture);
        materialCount_ = 1;
    }
    std::shared_ptr<Texture> GetTexture() const { return texture_; }
    int materialCount() const { return materialCount_; }

    // The mesh drawn in place of the element's own geometry; it is shared, not copied.
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    std::shared_ptr<Mesh> GetMesh() const { return mesh_; }
    // Forgets the mesh, the material and the texture.
    void Clear()
    {
        mesh_.reset();
        material_.reset();
        texture_.reset();
        materialCount_ = 0;
        ++clears_;
    }
    int clearCount() const { return clears_; }

    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

    // Drawing depth among the elements of its canvas: higher is in front; -1 while
    // it is not drawn.
    int absoluteDepth = -1;
    bool cull = false;

private:
    std::shared_ptr<Material> material_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Mesh> mesh_;
    int materialCount_ = 0;
    int clears_ = 0;
    Engine::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Vorek::Platform::Render
