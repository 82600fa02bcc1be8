#pragma once

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Platform/Engine/SceneObject.h"

class GameEntity;
struct IColorListener;
struct IFlipSpriteListener;
struct IOrderInLayerListener;

namespace Vorek::ComponentListeners {

// The common frame of the listener parts that follow one game entity. The part
// remembers the entity it registered on and from then on works on that entity:
// unregistering leaves the entity it is handed aside, and nothing happens once the
// remembered entity is gone.
class GameEntityListenerPart : public ::Vorek::Platform::Engine::ScenePart, public IEventListener {
public:
    // Fails with std::invalid_argument for an entity of another context.
    void RegisterListeners(::Vorek::Platform::Ecs::Entity& entity) final;
    void UnregisterListeners(::Vorek::Platform::Ecs::Entity& entity) final;
    void UpdateListeners() final;

protected:
    GameEntityListenerPart() = default;

    // The entity registered on; null before registration, after unregistering and
    // once the entity was destroyed.
    ::GameEntity* ListenedEntity() const { return listened_.Get(); }

    // Subscribes the part's listener interfaces; the entity is remembered already.
    virtual void Subscribe(::GameEntity& entity) = 0;
    // Ends the subscriptions on the remembered entity, which is forgotten already.
    virtual void Unsubscribe(::GameEntity& entity) = 0;
    // Applies the present values of the watched components the entity has.
    virtual void Apply(::GameEntity& entity) = 0;

    // Removes the whole listener list at `componentIndex` when the entity has it: the
    // listeners of every view object on the entity go with it.
    static void RemoveListenerList(::GameEntity& entity, int componentIndex);

    // Hand a listener the present value of a watched component that several parts
    // follow, when the entity has it.
    static void DeliverOrderInLayer(::GameEntity& entity, ::IOrderInLayerListener& listener);
    static void DeliverFlipSprite(::GameEntity& entity, ::IFlipSpriteListener& listener);
    static void DeliverColor(::GameEntity& entity, ::IColorListener& listener);

private:
    TrackedEntity<::GameEntity> listened_;
};

} // namespace Vorek::ComponentListeners
