#pragma once

#include "Game/GameEntity.h"
#include "Systems/CustomEventListeners/CustomEventSystem.h"

class Contexts;

// Tells the Interactable listeners of a game entity when the flag is set or cleared.
class InteractableEventSystem final
    : public CustomEventSystem<GameEntity, InteractableListenerComponent, GameComponentsLookup::InteractableListener,
                               &IInteractableListener::OnInteractable> {
public:
    explicit InteractableEventSystem(Contexts& contexts);
};
