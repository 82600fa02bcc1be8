/*
 * Supplies the dissolve fog animation with its canvas renderer's material, or null without a
 * renderer, and with the transform to mirror.
 */
#include "Views/Overlays/UIDisolveFogAnimationControl.h"

namespace Vorek::Views {

std::shared_ptr<Platform::Render::Material> UIDisolveFogAnimationControl::Material() const
{
    return renderer != nullptr ? renderer->GetMaterial() : nullptr;
}

Platform::Engine::Transform& UIDisolveFogAnimationControl::Transform() const
{
    return backgroundTransform != nullptr ? *backgroundTransform : ScenePart::transform();
}

} // namespace Vorek::Views
