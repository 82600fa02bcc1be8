/*
 * Resize compares two rectangle sizes worked out from anchors and scales the strokes by their
 * quotient. The sizes come from a mutual recursion: SizeOf asks ParentSize about a stretched
 * rectangle, and ParentSize climbs to the next rectangle and asks SizeOf in turn, until fixed
 * anchors, a canvas or the scene root ends it.
 */
#include "Services/UITextHud/CrossoutAnimation.h"

#include "Platform/Engine/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace Vorek::Services::UITextHud {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::UI::RectTransform;

Vector2 ScreenSize()
{
    return {static_cast<float>(Platform::Engine::Screen::width()),
            static_cast<float>(Platform::Engine::Screen::height())};
}

Vector2 SizeOf(const Transform& transform, const RectTransform& rect);

// The size of the rectangle an object is anchored in: its nearest parent's with a
// RectTransform, or the screen's at a canvas or the scene root.
Vector2 ParentSize(const Transform& transform)
{
    for (const Transform* at = transform.parent(); at != nullptr; at = at->parent()) {
        // The canvas is tested first, so a canvas object that also has a RectTransform still
        // counts as the screen. Parents with neither part are skipped.
        if (at->sceneObject().GetPart<Platform::UI::Canvas>() != nullptr) return ScreenSize();
        if (const auto* rect = at->sceneObject().GetPart<RectTransform>()) return SizeOf(*at, *rect);
    }
    return ScreenSize();
}

// The rectangle's size in its parent's units.
Vector2 SizeOf(const Transform& transform, const RectTransform& rect)
{
    if (rect.anchorMin == rect.anchorMax) return rect.sizeDelta();
    const Vector2 parent = ParentSize(transform);
    // sizeDelta is added to the anchored share of the parent: with a parent 1000 wide, anchors at
    // 0.1 and 0.9 and a sizeDelta of -20, the width is 800 - 20 = 780.
    const Vector2 span = rect.anchorMax - rect.anchorMin;
    return Vector2{parent.x * span.x, parent.y * span.y} + rect.sizeDelta();
}

float Ratio(float own, float strokes) { return strokes != 0.0f ? own / strokes : 1.0f; }

} // namespace

void CrossoutAnimation::Resize()
{
    if (animations == nullptr || !animations->hasSceneObject()) return;
    const auto* own = sceneObject().GetPart<RectTransform>();
    if (own == nullptr) return;
    Transform& strokes = animations->transform();
    strokes.localScale({1.0f, 1.0f, 1.0f});
    const Vector2 ownSize = SizeOf(transform(), *own);
    const Vector2 strokesSize = SizeOf(strokes, *animations);
    // The scale is set from the sizes, not multiplied onto the old one, so repeated calls do not
    // add up. An own width of 600 over strokes 400 wide gives 1.5.
    strokes.localScale({Ratio(ownSize.x, strokesSize.x), Ratio(ownSize.y, strokesSize.y), 1.0f});
}

} // namespace Vorek::Services::UITextHud
