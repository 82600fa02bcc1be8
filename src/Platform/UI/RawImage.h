#pragma once

// A UI graphic that draws a part of a texture, such as a video frame, tinted by its
// colour. Nothing draws here.

#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

#include <memory>

namespace Vorek::Platform::UI {

class RawImage : public Graphic {
public:
    // Null draws a plain rectangle of its colour.
    std::shared_ptr<Render::Texture> texture;
    // The part of the texture drawn, in texture coordinates (0 to 1 across the
    // texture); the whole texture by default.
    Engine::Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // The size the texture's pixels give, when it is known.
    Engine::Vector2 nativeSize{0.0f, 0.0f};

    // Sizes the image's RectTransform to `nativeSize`, when it has one.
    void SetNativeSize();
};

inline void RawImage::SetNativeSize()
{
    if (!hasSceneObject()) return;
    if (auto* rect = sceneObject().GetPart<RectTransform>()) rect->sizeDelta(nativeSize);
}

} // namespace Vorek::Platform::UI
