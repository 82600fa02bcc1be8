#pragma once

// The crossing-out clip fitted over a text: its strokes sit under one rectangle that
// Resize scales to cover the crossout object's own rectangle.

#include "Platform/Engine/Scenes.h"

#include <vector>

namespace Vorek::Platform::Clips {
class ClipController;
}
namespace Vorek::Platform::UI {
class RectTransform;
}

namespace Vorek::Services::UITextHud {

class CrossoutAnimation final : public Platform::Engine::Behaviour {
public:
    // The crossing-out strokes.
    std::vector<Platform::Clips::ClipController*> controllers;
    // The rectangle holding the strokes; a child of the crossout object.
    Platform::UI::RectTransform* animations = nullptr;

    // Scales `animations` to (own width / its width, own height / its height, 1), its
    // size read at scale one. Nothing without `animations` or a rectangle on the
    // crossout object; an axis along which `animations` has no size keeps scale one.
    void Resize();
};

} // namespace Vorek::Services::UITextHud
