#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"
#include "Platform/Render/SpriteRenderer.h"

// Keeps a sprite renderer's sorting order, flip and colour on the entity's
// OrderInLayer, FlipSprite and Color.
class SpriteRendererListener : public ::Vorek::ComponentListeners::GameEntityListenerPart,
                               public ::IOrderInLayerListener,
                               public ::IFlipSpriteListener,
                               public ::IColorListener {
public:
    // Set in the template; nothing is applied while it is empty.
    ::Vorek::Platform::Render::SpriteRenderer* spriteRenderer = nullptr;

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;
    // Derived parts override it to flip more than the renderer.
    void OnFlipSprite(::GameEntity& entity, bool x, bool y) override;
    void OnColor(::GameEntity& entity, const ::Vorek::Platform::Engine::Color& value) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    // Removes the entity's whole OrderInLayerListener, FlipSpriteListener and
    // ColorListener lists.
    void Unsubscribe(::GameEntity& entity) override;
    // OrderInLayer, FlipSprite, then Color, each when present.
    void Apply(::GameEntity& entity) override;
};
