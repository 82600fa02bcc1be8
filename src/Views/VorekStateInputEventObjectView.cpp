/*
 * Keeps one touch data object for the life of the view, and ties its listening for the
 * Interactable flag to the binding and unbinding of an entity.
 */
#include "Views/VorekStateInputEventObjectView.h"

#include "Game/GameEntity.h"

namespace Vorek::Views {

VorekStateInputEventObjectView::VorekStateInputEventObjectView()
    : objectData_(std::make_shared<::InputSystem::InputEventObjectData>())
{
}

ComponentListeners::IViewController* VorekStateInputEventObjectView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<VorekStateInputEventObjectView*>(this)->View();
}

void VorekStateInputEventObjectView::OnInteractable(::GameEntity&) {}

void VorekStateInputEventObjectView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity->AddInteractableListener(this);
    registered_.Set(*entity);
}

void VorekStateInputEventObjectView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = registered_.Get();
    // The entity is read before the reset, which forgets it. The listener is removed only while
    // the entity still has listeners of this kind, so a second unbind removes nothing.
    registered_.Reset();
    if (entity != nullptr && entity->hasInteractableListener()) entity->RemoveInteractableListener(this);
}

} // namespace Vorek::Views
