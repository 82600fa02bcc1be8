#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/CanvasRenderer.h"
#include "Views/Overlays/DisolveFogAnimationControl.h"

namespace Vorek::Views {

// The dissolve-fog background of a UI window, drawn by a canvas renderer.
class UIDisolveFogAnimationControl : public Platform::Engine::ScenePart, public DisolveFogAnimationControl {
public:
    // Its material is the one animated; set in the window's template.
    Platform::Render::CanvasRenderer* renderer = nullptr;
    // The background mirrored at random; the control's own transform while unset.
    Platform::Engine::Transform* backgroundTransform = nullptr;

    std::shared_ptr<Platform::Render::Material> Material() const override;
    Platform::Engine::Transform& Transform() const override;
};

} // namespace Vorek::Views
