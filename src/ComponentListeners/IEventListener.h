#pragma once

namespace Vorek::Platform::Ecs {
class Entity;
}

namespace Vorek::ComponentListeners {

// A part of a view object that listens to the entity the view is bound to. The
// entity may be of any context.
class IEventListener {
public:
    virtual ~IEventListener() = default;

    // Subscribes the part's listener interfaces on the entity.
    virtual void RegisterListeners(::Vorek::Platform::Ecs::Entity& entity) = 0;
    // Removes those subscriptions again.
    virtual void UnregisterListeners(::Vorek::Platform::Ecs::Entity& entity) = 0;
    // Brings the part up to the entity's present component values.
    virtual void UpdateListeners() = 0;
};

} // namespace Vorek::ComponentListeners
