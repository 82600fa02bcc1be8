/*
 * Keeps a portal sprite's sorting order equal to the layer order of its bound entity.
 * RegisterListeners subscribes and records the entity, UpdateListeners sends the current value
 * through the same handler the events use, and UnregisterListeners clears the record and
 * unsubscribes.
 */
#include "Views/PortalView.h"

#include "Game/GameEntity.h"
#include "Platform/Render/SpriteRenderer.h"

#include <stdexcept>

namespace Vorek::Views {

void PortalView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // Thrown before the subscription, so a wrong entity leaves nothing registered.
    if (game == nullptr) throw std::invalid_argument("PortalView: the view listens to a game entity only.");
    game->AddOrderInLayerListener(this);
    registered_.Set(*game);
}

void PortalView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = registered_.Get();
    registered_.Reset();
    if (entity != nullptr && entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void PortalView::UpdateListeners()
{
    ::GameEntity* const entity = registered_.Get();
    if (entity != nullptr && entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
}

void PortalView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (spriteRenderer != nullptr) spriteRenderer->sortingOrder = value;
}

} // namespace Vorek::Views
