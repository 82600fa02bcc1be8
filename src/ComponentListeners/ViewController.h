#pragma once

#include "ComponentListeners/IViewController.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Platform/Engine/SceneObject.h"

namespace Vorek::ComponentListeners {

// The default controller of a view object: a view that brings no controller of its
// own gets one when it is first bound. It keeps the View component of its entity.
class ViewController : public ::Vorek::Platform::Engine::ScenePart, public IViewController {
public:
    // Stores the context and the entity, adds View holding this controller to the
    // entity and gives the object a DestructedListener part unless it has one. An
    // entity that already has View fails with the entity layer's exception, and the
    // controller then stays bound as it was.
    IViewController& InitializeView(::GameContext& game, ::GameEntity& entity) override;
    // Removes the entity's View (when it is still this controller's), unregisters
    // every listener part of the object from the entity and forgets the entity, so a
    // second Destroy unregisters nothing twice. Nothing when the bound entity is gone.
    void Destroy() override;
    // Null before binding, after Destroy, and once the bound entity was destroyed.
    ::GameEntity* Entity() const override;
    ::Vorek::Platform::Engine::Transform& Transform() const override;

    ::GameContext* Game() const { return game_; }

private:
    // The part that unbinds the view once its entity is flagged Destructed; it
    // registers with the object's other listener parts.
    void AddDestructedListenerWhenMissing();

    ::GameContext* game_ = nullptr;
    TrackedEntity<::GameEntity> entity_;
};

} // namespace Vorek::ComponentListeners
