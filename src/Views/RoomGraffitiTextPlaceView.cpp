/*
 * Keeps a collider's enabled flag equal to the bound entity's interactable flag. RegisterListeners
 * subscribes and tracks the entity, UpdateListeners applies the present state once, and later
 * changes arrive through OnInteractable.
 */
#include "Views/RoomGraffitiTextPlaceView.h"

#include "Game/GameEntity.h"

#include <stdexcept>

namespace Vorek::Views {

RoomGraffitiTextPlaceView::RoomGraffitiTextPlaceView()
    : objectData_(std::make_shared<::InputSystem::InputEventObjectData>())
{
}

ComponentListeners::IViewController* RoomGraffitiTextPlaceView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<RoomGraffitiTextPlaceView*>(this)->View();
}

void RoomGraffitiTextPlaceView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr)
        throw std::invalid_argument("RoomGraffitiTextPlaceView: the view listens to a game entity only.");
    game->AddInteractableListener(this);
    registered_.Set(*game);
}

void RoomGraffitiTextPlaceView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = registered_.Get();
    // The pointer was taken before this reset, so the removal below still has its entity while
    // UpdateListeners already finds none.
    registered_.Reset();
    if (entity != nullptr && entity->hasInteractableListener()) entity->RemoveInteractableListener(this);
}

void RoomGraffitiTextPlaceView::UpdateListeners()
{
    if (::GameEntity* const entity = registered_.Get()) OnInteractable(*entity);
}

void RoomGraffitiTextPlaceView::OnInteractable(::GameEntity& entity)
{
    // The flag is read from the entity because the callback carries no value, so one path serves
    // both switching on and switching off.
    if (viewCollider != nullptr) viewCollider->enabled = entity.isInteractable();
}

} // namespace Vorek::Views
