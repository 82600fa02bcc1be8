#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"
#include "Platform/Render/TextMesh.h"

// Keeps a text's content and sorting order on the entity's Text and OrderInLayer.
// Several texts may follow one entity: each leaves only its own subscriptions.
class TextListener : public ::Vorek::ComponentListeners::GameEntityListenerPart,
                     public ::ITextListener,
                     public ::IOrderInLayerListener {
public:
    // Set in the template; nothing is applied while it is empty.
    ::Vorek::Platform::Render::TextMesh* TextMesh = nullptr;

    void OnText(::GameEntity& entity, const std::string& value) override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

protected:
    void Subscribe(::GameEntity& entity) override;
    // Takes itself out of the TextListener and OrderInLayerListener lists.
    void Unsubscribe(::GameEntity& entity) override;
    // Text, then OrderInLayer, each when present.
    void Apply(::GameEntity& entity) override;
};
