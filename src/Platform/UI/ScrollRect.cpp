/*
 * Drags and normalized positions both end in SetContentPosition, which clamps the move, writes the
 * content's transform and raises onValueChanged. Nothing about the position is cached here: it is
 * read back from the transform, and the range is worked out anew from the two sizes. A change of
 * either size therefore shows in the next normalized position.
 */
#include "Platform/UI/ScrollRect.h"

#include "Platform/UI/RectTransform.h"

#include <algorithm>

namespace Vorek::Platform::UI {

using Engine::Vector2;

Vector2 ScrollRect::viewSize() const
{
    const auto* rect = hasSceneObject() ? sceneObject().GetPart<RectTransform>() : nullptr;
    // The size delta is the full size on an axis only where both anchors coincide there.
    return rect != nullptr ? rect->sizeDelta() : Vector2{};
}

Vector2 ScrollRect::contentSize() const { return content != nullptr ? content->sizeDelta() : Vector2{}; }

// Half the room the content has to move on each axis.
Vector2 ScrollRect::Extent() const
{
    const Vector2 view = viewSize();
    const Vector2 size = contentSize();
    return {std::max(0.0f, (size.x - view.x) * 0.5f), std::max(0.0f, (size.y - view.y) * 0.5f)};
}

Vector2 ScrollRect::contentPosition() const
{
    if (content == nullptr) return {};
    const Engine::Vector3 local = content->transform().localPosition();
    return {local.x, local.y};
}

void ScrollRect::SetContentPosition(Vector2 position)
{
    if (content == nullptr) return;
    const Vector2 extent = Extent();
    // Taken before the write, because it is computed from the transform about to change.
    const Vector2 before = normalizedPosition();
    Engine::Vector3 local = content->transform().localPosition();
    local.x = std::clamp(position.x, -extent.x, extent.x);
    local.y = std::clamp(position.y, -extent.y, extent.y);
    content->transform().localPosition(local);
    const Vector2 after = normalizedPosition();
    // On an axis without room the normalized value is constant, so content that fits the viewport
    // raises nothing.
    if (after.x != before.x || after.y != before.y) onValueChanged(after);
}

Vector2 ScrollRect::normalizedPosition() const
{
    const Vector2 extent = Extent();
    const Vector2 at = contentPosition();
    // With content 300 and viewport 100 the extent is 100, and a local x of 50 gives 50 / 200 =
    // 0.25. An axis without room would divide by zero, so it reports x 0 and y 1, the left and the
    // top.
    const float x = extent.x > 0.0f ? (extent.x - at.x) / (2.0f * extent.x) : 0.0f;
    const float y = extent.y > 0.0f ? (at.y + extent.y) / (2.0f * extent.y) : 0.0f;
    return {x, 1.0f - y};
}

void ScrollRect::normalizedPosition(Vector2 value)
{
    const Vector2 extent = Extent();
    // The inverse of the getter: with an extent of 100, x 0.25 gives 50 and y 1 gives -100.
    SetContentPosition({extent.x - std::clamp(value.x, 0.0f, 1.0f) * 2.0f * extent.x,
                        (1.0f - std::clamp(value.y, 0.0f, 1.0f)) * 2.0f * extent.y - extent.y});
}

void ScrollRect::OnBeginDrag(const PointerEventData&)
{
    if (enabled) dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    // A drag that began while the part was disabled is ignored to its end, even if the part is
    // enabled meanwhile.
    if (!enabled || !dragging_) return;
    const Vector2 at = contentPosition();
    SetContentPosition({horizontal ? at.x + data.delta.x : at.x, vertical ? at.y + data.delta.y : at.y});
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

} // namespace Vorek::Platform::UI
