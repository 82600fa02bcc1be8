/*
 * Writes the delivered sorting order, flip and colour into one sprite renderer, with the same
 * handlers serving later changes and the Apply pass. The three subscriptions and the three list
 * removals must stay in step, or a list would keep a pointer to this part after unbinding.
 */
#include "ComponentListeners/SpriteRendererListener.h"

#include "Game/GameEntity.h"

void SpriteRendererListener::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (spriteRenderer != nullptr) spriteRenderer->sortingOrder = value;
}

void SpriteRendererListener::OnFlipSprite(::GameEntity&, bool x, bool y)
{
    if (spriteRenderer == nullptr) return;
    spriteRenderer->flipX = x;
    spriteRenderer->flipY = y;
}

void SpriteRendererListener::OnColor(::GameEntity&, const ::Vorek::Platform::Engine::Color& value)
{
    if (spriteRenderer != nullptr) spriteRenderer->color = value;
}

void SpriteRendererListener::Subscribe(::GameEntity& entity)
{
    entity.AddOrderInLayerListener(this);
    entity.AddFlipSpriteListener(this);
    entity.AddColorListener(this);
}

void SpriteRendererListener::Unsubscribe(::GameEntity& entity)
{
    RemoveListenerList(entity, GameComponentsLookup::OrderInLayerListener);
    RemoveListenerList(entity, GameComponentsLookup::FlipSpriteListener);
    RemoveListenerList(entity, GameComponentsLookup::ColorListener);
}

void SpriteRendererListener::Apply(::GameEntity& entity)
{
    // A component the entity lacks is not delivered, so the renderer keeps its earlier value.
    DeliverOrderInLayer(entity, *this);
    DeliverFlipSprite(entity, *this);
    DeliverColor(entity, *this);
}
