/*
 * Lays pooled touch rectangles over a text and lets each one answer for the view behind it.
 * SetRects first hands the rectangles in use back to the pool, then takes one per entry, puts it
 * below the root and gives it a size, a part index and a rub state. The touch image takes the hit,
 * while the input handler reports the main view's identity together with the index SetRect stored.
 * The list of active rectangles records what is out of the pool, so it changes together with the
 * pool.
 */
#include "Services/UITextHud/PartialRectCollidersControl.h"

#include "ComponentListeners/IViewController.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Vorek::Services::UITextHud {

using Platform::Engine::Vector3;

int PartialColliderInputHandler::Depth() const { return RaycastImage != nullptr ? RaycastImage->depth : 0; }

int PartialColliderInputHandler::GetInstanceId() const
{
    return MainView != nullptr ? MainView->GetInstanceID() : GetInstanceID();
}

ComponentListeners::IViewController* PartialColliderInputHandler::GetViewController() const
{
    return MainView != nullptr ? MainView->View() : nullptr;
}

std::shared_ptr<::InputSystem::InputEventObjectData> PartialColliderInputHandler::ObjectData() const
{
    // The object copies the index as it is now, so data already handed out keeps its part even
    // when the rectangle is later placed for another.
    return std::make_shared<PartialViewEventaData>(Index);
}

void PartialRectCollider::SetRect(Platform::Engine::Rect rect, int index)
{
    // From corner to centre: a rectangle at (10, 20) sized 40 by 8 is centred on (30, 24).
    const Vector3 centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, 0.0f};
    if (raycastImage != nullptr) {
        if (auto* shape = raycastImage->sceneObject().GetPart<Platform::UI::RectTransform>())
            shape->sizeDelta({rect.width, rect.height});
        raycastImage->transform().localPosition(centre);
        // Off and on again, so the new shape is picked up.
        raycastImage->raycastTarget = false;
        raycastImage->raycastTarget = true;
        raycastImage->enabled = false;
        raycastImage->enabled = true;
    }
    if (RubTransform != nullptr) RubTransform->localPosition(centre);
    if (InputHandler != nullptr) InputHandler->Index = index;
}

void PartialRectCollider::SetRub(bool active)
{
    if (RubTransform != nullptr && RubTransform->hasSceneObject()) RubTransform->sceneObject().SetActive(active);
}

void PartialRectCollider::SetActive(bool active)
{
    if (raycastImage == nullptr) return;
    raycastImage->raycastTarget = active;
    // Set to the opposite state first, so the object goes through a real change even when it
    // already was in the wanted state.
    raycastImage->sceneObject().SetActive(!active);
    raycastImage->sceneObject().SetActive(active);
}

void PartialRectCollidersControl::Init()
{
    collidersPool.reset();
    if (root != nullptr && sample != nullptr)
        collidersPool = std::make_unique<Pool::LocalPool<PartialRectCollider>>(collidersPrewarm, *root, *sample);
    activeColliders.clear();
}

void PartialRectCollidersControl::Deactive()
{
    if (collidersPool)
        for (PartialRectCollider* collider : activeColliders) collidersPool->PushItem(*collider);
    activeColliders.clear();
}

void PartialRectCollidersControl::HasPointers(bool hasPointers)
{
    // Kept for rectangles that SetRects places later, not only for those in use now.
    rubPointerActive = hasPointers;
    for (PartialRectCollider* collider : activeColliders) collider->SetRub(hasPointers);
}

void PartialRectCollidersControl::SetRects(const std::vector<PartialColliderRectInfo>& rects)
{
    Deactive();
    // The pool is made on first use; without a root or a sample there is none, and no rectangle is
    // placed.
    if (!collidersPool) Init();
    if (!collidersPool) return;
    for (const PartialColliderRectInfo& info : rects) {
        PartialRectCollider& collider = collidersPool->GetItem();
        collider.sceneObject().SetActive(info.IsActive);
        collider.transform().SetParent(root, true);
        collider.transform().localScale(Vector3::one());
        collider.transform().localPosition(Vector3::zero());
        collider.SetRect(info.Rect, info.Index);
        collider.SetRub(rubPointerActive && info.Id != 0);
        activeColliders.push_back(&collider);
    }
}

void PartialRectCollidersControl::SetActive(bool active)
{
    for (PartialRectCollider* collider : collidersPrewarm) collider->SetActive(active);
}

} // namespace Vorek::Services::UITextHud
