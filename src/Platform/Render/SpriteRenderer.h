#pragma once

#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Sprite.h"

#include <memory>

namespace Vorek::Platform::Render {

// Draws a sprite, mirrored on the axes that are flipped and tinted by colour.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Vorek::Platform::Render
