#pragma once

// Something a UI draws, as the event system sees it: a rectangle on the screen that
// a pointer can hit. It needs a RectTransform on its object; its rectangle follows
// the RectTransform chain up to the nearest Canvas, which fills the screen.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::UI {

class Canvas;

class Graphic : public Engine::ScenePart {
public:
    bool enabled = true;
    // Whether pointers hit it at all.
    bool raycastTarget = true;
    // Drawing depth among the graphics of its canvas: higher is in front.
    int depth = 0;
    // Multiplies what it draws.
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    float alpha() const { return color.a; }
    // Keeps red, green and blue.
    void alpha(float value) { color.a = value; }

    // The nearest Canvas on its object or above it; null when there is none.
    Canvas* canvas() const;
    // Its rectangle in screen pixels (origin bottom left). False, and `rect` untouched,
    // without a RectTransform on its object or without a canvas above it.
    bool ScreenRect(Engine::Rect& rect) const;
    // Whether a pointer at this screen point hits it: enabled, a raycast target, on an
    // object active in the hierarchy, and the point inside its rectangle.
    bool Raycast(Engine::Vector2 screenPoint) const;
};

} // namespace Vorek::Platform::UI
