#pragma once

#include "Game/GameEntity.h"
#include "Systems/CustomEventListeners/CustomEventSystem.h"

class Contexts;

// Tells the TextPulsator listeners of a game entity when the flag is set or cleared.
// It runs later in the frame than the other custom event systems, after the
// generated view events.
class TextPulsatorEventSystem final
    : public CustomEventSystem<GameEntity, TextPulsatorListenerComponent, GameComponentsLookup::TextPulsatorListener,
                               &::Vorek::Systems::CustomEventListeners::TextPulsator::ITextPulsatorListener::OnTextPulsator> {
public:
    explicit TextPulsatorEventSystem(Contexts& contexts);
};
