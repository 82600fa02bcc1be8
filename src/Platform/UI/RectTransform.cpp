/*
 * Position and size are not stored but derived from the two offsets, so each setter reads the
 * value it must keep before it rewrites both offsets.
 */
#include "Platform/UI/RectTransform.h"

namespace Vorek::Platform::UI {

namespace {

Engine::Vector2 Scale(Engine::Vector2 a, Engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }

} // namespace

Engine::Vector2 RectTransform::anchoredPosition() const { return offsetMin + Scale(sizeDelta(), pivot); }

void RectTransform::anchoredPosition(Engine::Vector2 position)
{
    const Engine::Vector2 size = sizeDelta();
    offsetMin = position - Scale(size, pivot);
    offsetMax = offsetMin + size;
}

void RectTransform::sizeDelta(Engine::Vector2 size)
{
    // Growing a width from 100 to 200 around a centred pivot turns offsets -50 and 50 into -100
    // and 100.
    const Engine::Vector2 position = anchoredPosition();
    offsetMin = position - Scale(size, pivot);
    offsetMax = offsetMin + size;
}

Engine::Rect RectTransform::RectIn(Engine::Rect parent) const
{
    const Engine::Vector2 origin{parent.x, parent.y};
    const Engine::Vector2 span{parent.width, parent.height};
    // In a parent 200 wide, anchors 0 and 1 with offsets 10 and -10 give a width of 180.
    const Engine::Vector2 min = origin + Scale(span, anchorMin) + offsetMin;
    const Engine::Vector2 max = origin + Scale(span, anchorMax) + offsetMax;
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace Vorek::Platform::UI
