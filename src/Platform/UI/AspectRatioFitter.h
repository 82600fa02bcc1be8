#pragma once

// Keeps its RectTransform at a width-to-height ratio: in EnvelopeParent mode the
// smallest rectangle of that ratio that covers the parent's, centred on it.

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/RectTransform.h"

namespace Vorek::Platform::UI {

class AspectRatioFitter final : public Engine::ScenePart {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;

    // Applies the mode against the parent's size.
    void Fit(Engine::Vector2 parentSize)
    {
        if (!hasSceneObject() || aspectRatio <= 0.0f) return;
        auto* rect = sceneObject().GetPart<RectTransform>();
        if (rect == nullptr) return;
        Engine::Vector2 size = rect->sizeDelta();
        switch (aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight: size.y = size.x / aspectRatio; break;
        case AspectMode::HeightControlsWidth: size.x = size.y * aspectRatio; break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const bool byWidth = (parentSize.x / aspectRatio <= parentSize.y) == (aspectMode == AspectMode::FitInParent);
            size = byWidth ? Engine::Vector2{parentSize.x, parentSize.x / aspectRatio}
                           : Engine::Vector2{parentSize.y * aspectRatio, parentSize.y};
            break;
        }
        }
        rect->sizeDelta(size);
    }
};

} // namespace Vorek::Platform::UI
