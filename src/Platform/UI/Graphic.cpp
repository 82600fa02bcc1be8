#include "Platform/UI/Graphic.h"

#include "Platform/Engine/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace Vorek::Platform::UI {

namespace {

// The rectangle of the object at `transform`, laid out inside the chain above it up
// to the canvas; objects on the way without a RectTransform pass their parent's on.
Engine::Rect LayOut(const Engine::Transform& transform, const Engine::Transform& canvas)
{
    if (&transform == &canvas || transform.parent() == nullptr)
        return {0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    const Engine::Rect parent = LayOut(*transform.parent(), canvas);
    const auto* rect = transform.sceneObject().GetPart<RectTransform>();
    return rect != nullptr ? rect->RectIn(parent) : parent;
}

} // namespace

Canvas* Graphic::canvas() const
{
    if (!hasSceneObject()) return nullptr;
    for (const Engine::Transform* at = &transform(); at != nullptr; at = at->parent())
        if (auto* found = at->sceneObject().GetPart<Canvas>()) return found;
    return nullptr;
}

bool Graphic::ScreenRect(Engine::Rect& rect) const
{
    if (!hasSceneObject() || sceneObject().GetPart<RectTransform>() == nullptr) return false;
    const Canvas* root = canvas();
    if (root == nullptr) return false;
    // The canvas fills the screen, whatever its own layout says.
    rect = LayOut(transform(), root->transform());
    return true;
}

bool Graphic::Raycast(Engine::Vector2 screenPoint) const
{
    if (!enabled || !raycastTarget || !hasSceneObject() || !sceneObject().activeInHierarchy()) return false;
    Engine::Rect rect;
    return ScreenRect(rect) && rect.Contains(screenPoint);
}

} // namespace Vorek::Platform::UI
