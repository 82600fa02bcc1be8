#pragma once

// The stretch effect of the room transition: the picture drawn again with its texture
// coordinates scaled and shifted, so that it stretches and slides across the screen.

#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/PostProcessing.h"

namespace Vorek::Services::RoomTransitions {

class Stretch final : public Platform::Render::PostProcessEffectSettings {
public:
    // Multiplies every texture coordinate of the picture.
    Platform::Engine::Vector2 Scale{1.0f, 1.0f};
    // Is added to every scaled texture coordinate.
    Platform::Engine::Vector2 Offset{0.0f, 0.0f};
};

// Draws one copy of the context's source into its destination, sampled at each
// texture coordinate times `Scale` plus `Offset`.
class StretchRenderer final : public Platform::Render::PostProcessEffectRenderer<Stretch> {
public:
    using PostProcessEffectRenderer::PostProcessEffectRenderer;

    void Render(Platform::Render::PostProcessRenderContext& context) override;
};

} // namespace Vorek::Services::RoomTransitions
