#pragma once

// What the UI event system found under a pointer: one hit of one of its ray
// casters, and the record it keeps of each pointer.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

#include <memory>

namespace Vorek::Platform::Input {

class BaseRaycaster;

struct RaycastResult {
    // The hit scene object; null in an empty result.
    Engine::SceneObject* gameObject = nullptr;
    // The caster that made the hit.
    const BaseRaycaster* module = nullptr;
    // From the caster's camera along its ray; 0 for screen-space UI.
    float distance = 0.0f;
    // Place of the hit in its caster's own list.
    int index = 0;
    // Drawing depth of a UI hit (higher is in front); 0 for other hits.
    int depth = 0;
    // The canvas sorting order of a UI hit, or the renderer's sorting order of a 2D hit.
    int sortingOrder = 0;
    Engine::Vector3 worldPosition{};
    Engine::Vector3 worldNormal{};
    Engine::Vector2 screenPosition{};

    bool isValid() const { return module != nullptr && gameObject != nullptr; }
};

// The event system's record of one pointer (a finger, or the mouse as -1).
struct PointerEventData {
    int pointerId = 0;
    Engine::Vector2 position{};
    Engine::Vector2 delta{};
    // The front-most hit at `position` when the record was last updated.
    RaycastResult pointerCurrentRaycast{};
    // The button under the pointer when it went down (the hit object's or its nearest
    // ancestor's); a release over the same button clicks it.
    std::weak_ptr<Engine::ScenePart> pointerPress;
    // The drag handler under the pointer when it went down (on the hit object or its
    // nearest ancestor with one), where it went down, and whether the drag began.
    std::weak_ptr<Engine::ScenePart> pointerDrag;
    Engine::Vector2 pressPosition{};
    bool dragging = false;
};

} // namespace Vorek::Platform::Input
