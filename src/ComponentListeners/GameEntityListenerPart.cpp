/*
 * Keeps a view part attached to one game entity: registering remembers the entity and calls the
 * derived Subscribe, updating hands it to Apply, and unregistering forgets it before calling
 * Unsubscribe. Updating and unregistering go through the tracked reference, so neither reaches a
 * derived method when no entity is remembered or it was destroyed. The static helpers serve
 * derived parts: one removes a listener list, the others send a component's present value to a
 * listener.
 */
#include "ComponentListeners/GameEntityListenerPart.h"

#include "Game/GameEntity.h"

#include <stdexcept>

namespace Vorek::ComponentListeners {

void GameEntityListenerPart::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("A game view listener registers on game entities only.");
    // Remembered first, so that code run from Subscribe already finds the entity.
    listened_.Set(*game);
    Subscribe(*game);
}

void GameEntityListenerPart::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = ListenedEntity();
    // Forgotten first: whatever the unsubscription sets off finds the part unbound.
    listened_.Reset();
    if (entity != nullptr) Unsubscribe(*entity);
}

void GameEntityListenerPart::UpdateListeners()
{
    if (::GameEntity* const entity = ListenedEntity()) Apply(*entity);
}

void GameEntityListenerPart::RemoveListenerList(::GameEntity& entity, int componentIndex)
{
    if (entity.HasComponent(componentIndex)) entity.RemoveComponent(componentIndex);
}

void GameEntityListenerPart::DeliverOrderInLayer(::GameEntity& entity, ::IOrderInLayerListener& listener)
{
    if (!entity.hasOrderInLayer()) return;
    const auto& order = entity.orderInLayer();
    listener.OnOrderInLayer(entity, order.Value, order.DefaultValue);
}

void GameEntityListenerPart::DeliverFlipSprite(::GameEntity& entity, ::IFlipSpriteListener& listener)
{
    if (!entity.hasFlipSprite()) return;
    const auto& flip = entity.flipSprite();
    listener.OnFlipSprite(entity, flip.X, flip.Y);
}

void GameEntityListenerPart::DeliverColor(::GameEntity& entity, ::IColorListener& listener)
{
    if (entity.hasColor()) listener.OnColor(entity, entity.color().Value);
}

} // namespace Vorek::ComponentListeners
