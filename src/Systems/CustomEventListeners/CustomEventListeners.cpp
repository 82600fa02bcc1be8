/*
 * Ties each custom event system to the context and flag it watches, and builds the feature that
 * runs three of them. The matcher passed to the base is the flag, not the listener component: a
 * change of the flag gets an entity collected, and the base's Filter then drops it when it has no
 * listener component.
 */
#include "Systems/CustomEventListeners/CustomEventListeners.h"

#include "Contexts/Contexts.h"
#include "Systems/CustomEventListeners/GameBlockedEventSystem.h"
#include "Systems/CustomEventListeners/HiddenGraffitiEventSystem.h"
#include "Systems/CustomEventListeners/InteractableEventSystem.h"
#include "Systems/CustomEventListeners/TextPulsatorEventSystem.h"

GameBlockedEventSystem::GameBlockedEventSystem(Contexts& contexts)
    : CustomEventSystem(*contexts.uI, UIMatcher::GameBlocked())
{
}

InteractableEventSystem::InteractableEventSystem(Contexts& contexts)
    : CustomEventSystem(*contexts.game, GameMatcher::Interactable())
{
}

HiddenGraffitiEventSystem::HiddenGraffitiEventSystem(Contexts& contexts)
    : CustomEventSystem(*contexts.game, GameMatcher::HiddenGraffiti())
{
}

// Built here like the others, but not added to the feature below.
TextPulsatorEventSystem::TextPulsatorEventSystem(Contexts& contexts)
    : CustomEventSystem(*contexts.game, GameMatcher::TextPulsator())
{
}

CustomEventListeners::CustomEventListeners(Contexts& contexts) : Feature("CustomEventListeners")
{
    Add<GameBlockedEventSystem>(contexts);
    Add<InteractableEventSystem>(contexts);
    Add<HiddenGraffitiEventSystem>(contexts);
}
