#pragma once

#include "ComponentListeners/GameEntityListenerPart.h"
#include "Game/GameComponents.h"

// Unbinds its view once the entity is flagged Destructed. The view controller adds
// it to every view object it binds; it also catches an entity that is flagged
// already when the view is bound.
class DestructedListener : public ::Vorek::ComponentListeners::GameEntityListenerPart, public ::IDestructedListener {
public:
    // Calls Destroy on the object's view controller, if any, while the entity is
    // flagged Destructed.
    void OnDestructed(::GameEntity& entity) override;

protected:
    // Subscribes, then checks the flag once at once.
    void Subscribe(::GameEntity& entity) override;
    // Removes the entity's whole DestructedListener list.
    void Unsubscribe(::GameEntity& entity) override;
    // The check ran when subscribing: nothing to bring up to date.
    void Apply(::GameEntity&) override {}
};
