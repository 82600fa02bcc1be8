#pragma once

#include "Feature.h"

class Contexts;

// The custom event systems that run right before the generated view events:
// GameBlocked, Interactable, HiddenGraffiti. TextPulsator's runs later, with the
// post-game-event systems.
class CustomEventListeners final : public Feature {
public:
    explicit CustomEventListeners(Contexts& contexts);
};
