#pragma once

// What a UI element records of how it is drawn: its material, tint and depth among
// the elements of its canvas. Nothing draws here.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/Material.h"

#include <memory>

namespace Vorek::Platform::Render {

class CanvasRenderer : public Engine::ScenePart {
public:
    // Null draws with the UI's default material.
    std::shared_ptr<Material> GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

    // Drawing depth among the elements of its canvas: higher is in front; -1 while
    // it is not drawn.
    int absoluteDepth = -1;
    bool cull = false;

private:
    std::shared_ptr<Material> material_;
    Engine::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Vorek::Platform::Render
