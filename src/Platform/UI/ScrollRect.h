#pragma once

// A scroll rectangle: a viewport (its own object's RectTransform) over a content
// object that drags move along the allowed axes, kept within the content's extent.
// The content is centred on the viewport at local position 0; its local x runs from
// (C - V) / 2 (its left edge at the viewport's) down to -(C - V) / 2 (its right edge
// at the viewport's), and its local y from -(C - V) / 2 (top edge at the top) up to
// (C - V) / 2, where C and V are the content's and the viewport's sizes on that axis.
// A content no larger than the viewport stays centred.
//
// The scroll position is normalized per axis: x 0 at the left end and 1 at the right
// end, y 1 at the top and 0 at the bottom. onValueChanged is raised with it whenever
// it changes.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/UI/DragEvents.h"

namespace Vorek::Platform::UI {

class RectTransform;

class ScrollRect : public Engine::ScenePart, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool enabled = true;
    Ecs::Event<Engine::Vector2> onValueChanged;

    Engine::Vector2 viewSize() const;
    Engine::Vector2 contentSize() const;

    Engine::Vector2 normalizedPosition() const;
    void normalizedPosition(Engine::Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float value) { normalizedPosition({value, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float value) { normalizedPosition({normalizedPosition().x, value}); }

    // The content's local position, clamped to its extent (z kept).
    void SetContentPosition(Engine::Vector2 position);
    Engine::Vector2 contentPosition() const;

    bool dragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    Engine::Vector2 Extent() const;
    bool dragging_ = false;
};

} // namespace Vorek::Platform::UI
