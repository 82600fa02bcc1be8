#pragma once

// The layout rectangle of a UI object. It sits beside the object's Transform: the
// anchors are fractions of the parent's rectangle, the offsets the distances of the
// rectangle's corners from those anchor points, and the pivot the point of the
// rectangle, as a fraction of its size, that the anchored position places.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::UI {

class RectTransform : public Engine::ScenePart {
public:
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    // Of the bottom-left corner from anchorMin, and of the top-right corner from anchorMax.
    Engine::Vector2 offsetMin{};
    Engine::Vector2 offsetMax{};
    Engine::Vector2 pivot{0.5f, 0.5f};

    // How much bigger the rectangle is than the span between its anchors.
    Engine::Vector2 sizeDelta() const { return offsetMax - offsetMin; }
    // Keeps the anchored position.
    void sizeDelta(Engine::Vector2 size);
    // The pivot's place relative to the anchors' point at the pivot.
    Engine::Vector2 anchoredPosition() const;
    // Keeps the size.
    void anchoredPosition(Engine::Vector2 position);

    // The rectangle inside a parent rectangle, in the parent's coordinates.
    Engine::Rect RectIn(Engine::Rect parent) const;
};

} // namespace Vorek::Platform::UI
