#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"
#include "Platform/Render/MeshRenderer.h"

// Keeps a mesh renderer's sorting order on the entity's OrderInLayer.
class MeshRendererListener : public ::Vorek::ComponentListeners::GameEntityListenerPart, public ::IOrderInLayerListener {
public:
    // Set in the template; nothing is applied while it is empty.
    ::Vorek::Platform::Render::MeshRenderer* renderer = nullptr;

    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    // Removes the entity's whole OrderInLayerListener list.
    void Unsubscribe(::GameEntity& entity) override;
    void Apply(::GameEntity& entity) override;
};
