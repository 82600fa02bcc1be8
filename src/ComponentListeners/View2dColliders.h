#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Render/SpriteRenderer.h"

#include <span>

namespace Vorek::ComponentListeners {

// The touchable colliders of a view, built from the physics shapes of its sprites.
// They follow the entity's FlipSprite by mirroring the colliders object, and are
// switched on only while the entity is Interactable.
class View2dColliders : public GameEntityListenerPart, public ::IFlipSpriteListener, public ::IInteractableListener {
public:
    // The object that holds the collider objects; made by the first BindView when the
    // template brings none.
    Platform::Engine::Transform* colliders = nullptr;
    // Whether the colliders object's unflipped scale is positive on that axis.
    bool defaultXSignPositive = false;
    bool defaultYSignPositive = false;

    // Builds, under `collidersParent`, one "collider" object per physics shape of
    // every renderer's sprite, each standing for `eventObject` to touch input.
    // Another call adds a further set; the earlier colliders stay.
    void BindView(std::span<Platform::Render::SpriteRenderer* const> spriteRenderers,
                  Platform::Engine::Transform& collidersParent, ::InputSystem::IInputEventObject& eventObject);

    // Mirrors the colliders on each axis that is flipped and unflips the others.
    void OnFlipSprite(::GameEntity& entity, bool x, bool y) override;
    // Switches the colliders on while the entity is Interactable, off otherwise.
    void OnInteractable(::GameEntity& entity) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    // Takes itself out of the FlipSpriteListener and InteractableListener lists.
    void Unsubscribe(::GameEntity& entity) override;
    // FlipSprite when present, then the Interactable flag as it stands.
    void Apply(::GameEntity& entity) override;
};

} // namespace Vorek::ComponentListeners
