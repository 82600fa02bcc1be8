#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"

// Places its view object by the entity's Position, Rotation and Scale.
class TransformListener : public ::Vorek::ComponentListeners::GameEntityListenerPart,
                          public ::IGamePositionListener,
                          public ::IGameRotationListener,
                          public ::IGameScaleListener {
public:
    // World position.
    void OnPosition(::GameEntity& entity, const ::Vorek::Platform::Engine::Vector3& value) override;
    // World rotation from Euler angles in degrees.
    void OnRotation(::GameEntity& entity, const ::Vorek::Platform::Engine::Vector3& value) override;
    // Local scale.
    void OnScale(::GameEntity& entity, const ::Vorek::Platform::Engine::Vector3& value) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    // Removes the entity's whole GamePositionListener, GameRotationListener and
    // GameScaleListener lists.
    void Unsubscribe(::GameEntity& entity) override;
    // Position, Rotation, then Scale, each when present.
    void Apply(::GameEntity& entity) override;
};
