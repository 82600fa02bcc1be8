#pragma once

// The screen blocker: a full-screen touch-swallowing object shown while at least one
// requester wants it. The scene's text HUD animator is the game's one blocker.

#include "Platform/Ecs/Entity.h"

class IScreenBlocker {
public:
    virtual ~IScreenBlocker() = default;

    // Adds the entity to the requesters (a second add changes nothing), then shows the
    // blocker when there are requesters and hides it when there are none.
    virtual void AddUIBlockRequester(Vorek::Platform::Ecs::Entity& entity) = 0;
    // Removes the entity (nothing when it is not a requester), then applies the same rule.
    virtual void RemoveUIBlockRequester(Vorek::Platform::Ecs::Entity& entity) = 0;
};
