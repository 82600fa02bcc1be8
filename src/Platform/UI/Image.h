#pragma once

// A UI graphic that draws a sprite, tinted by its colour. Nothing draws here: the
// image records what would be drawn, and answers pointers as every graphic does.

#include "Platform/Render/Sprite.h"
#include "Platform/UI/Graphic.h"

#include <memory>

namespace Vorek::Platform::UI {

class Image : public Graphic {
public:
    // Null draws a plain rectangle of its colour.
    std::shared_ptr<Render::Sprite> sprite;
    // The share of a filled image that is drawn, 0 to 1.
    float fillAmount = 1.0f;
};

} // namespace Vorek::Platform::UI
