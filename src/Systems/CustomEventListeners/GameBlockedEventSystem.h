#pragma once

#include "Systems/CustomEventListeners/CustomEventSystem.h"
#include "UI/UIEntity.h"

class Contexts;

// Tells the GameBlocked listeners of a uI entity when the flag is set or cleared.
class GameBlockedEventSystem final
    : public CustomEventSystem<UIEntity, GameBlockedListenerComponent, UIComponentsLookup::GameBlockedListener,
                               &IGameBlockedListener::OnGameBlocked> {
public:
    explicit GameBlockedEventSystem(Contexts& contexts);
};
