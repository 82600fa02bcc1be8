#pragma once

#include "Game/GameEntity.h"
#include "Systems/CustomEventListeners/CustomEventSystem.h"

class Contexts;

// Tells the HiddenGraffiti listeners of a game entity when the flag is set or cleared.
class HiddenGraffitiEventSystem final
    : public CustomEventSystem<GameEntity, HiddenGraffitiListenerComponent, GameComponentsLookup::HiddenGraffitiListener,
                               &IHiddenGraffitiListener::OnHiddenGraffiti> {
public:
    explicit HiddenGraffitiEventSystem(Contexts& contexts);
};
