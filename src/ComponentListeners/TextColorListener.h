#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"
#include "Platform/Render/TextMesh.h"

// Keeps a text's colour on the entity's Color.
class TextColorListener : public ::Vorek::ComponentListeners::GameEntityListenerPart, public ::IColorListener {
public:
    // Set in the template; nothing is applied while it is empty.
    ::Vorek::Platform::Render::TextMesh* TextMesh = nullptr;

    void OnColor(::GameEntity& entity, const ::Vorek::Platform::Engine::Color& value) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    // Removes the entity's whole ColorListener list.
    void Unsubscribe(::GameEntity& entity) override;
    void Apply(::GameEntity& entity) override;
};
