#pragma once

// The drag events of the UI: a finger that went down on an object and moved is a
// drag of that object, raised as begin, one drag per move and end. The touch layer
// (or a test) raises them through ExecuteDrag, which calls every part of the object
// that handles the phase, in the order of the object's parts.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::UI {

struct PointerEventData {
    int pointerId = 0;
    // Screen pixels, origin bottom left.
    Engine::Vector2 position{};
    // The movement since the last event of this drag.
    Engine::Vector2 delta{};
    // Where the finger went down.
    Engine::Vector2 pressPosition{};
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

enum class DragPhase { Begin, Drag, End };

// Calls the handlers of `phase` on the object's parts; returns how many it called.
// An inactive object handles nothing.
inline int ExecuteDrag(Engine::SceneObject& object, DragPhase phase, const PointerEventData& data)
{
    if (!object.activeInHierarchy()) return 0;
    int called = 0;
    for (int i = 0; i < object.partCount(); ++i) {
        Engine::ScenePart& part = object.GetPartAt(i);
        switch (phase) {
        case DragPhase::Begin:
            if (auto* handler = dynamic_cast<IBeginDragHandler*>(&part)) handler->OnBeginDrag(data), ++called;
            break;
        case DragPhase::Drag:
            if (auto* handler = dynamic_cast<IDragHandler*>(&part)) handler->OnDrag(data), ++called;
            break;
        case DragPhase::End:
            if (auto* handler = dynamic_cast<IEndDragHandler*>(&part)) handler->OnEndDrag(data), ++called;
            break;
        }
    }
    return called;
}

} // namespace Vorek::Platform::UI
