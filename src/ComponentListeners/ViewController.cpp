/*
 * Binds a view object to a game entity and undoes that binding again. InitializeView stores the
 * entity, adds the View component and makes sure the object has a DestructedListener. Destroy
 * releases the binding, and does nothing when no live entity is held.
 */
#include "ComponentListeners/ViewController.h"

#include "ComponentListeners/DestructedListener.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

namespace Vorek::ComponentListeners {

IViewController& ViewController::InitializeView(::GameContext& game, ::GameEntity& entity)
{
    // Whatever reacts to the new View already finds the controller bound; a failed
    // add puts the earlier binding back.
    ::GameContext* const previousGame = game_;
    const TrackedEntity<::GameEntity> previousEntity = entity_;
    game_ = &game;
    entity_.Set(entity);
    try {
        entity.AddView(Platform::Engine::SharedPart<IViewController>(*this));
    } catch (...) {
        game_ = previousGame;
        entity_ = previousEntity;
        throw;
    }
    AddDestructedListenerWhenMissing();
    return *this;
}

void ViewController::AddDestructedListenerWhenMissing()
{
    if (!hasSceneObject()) return;
    Platform::Engine::SceneObject& view = sceneObject();
    if (view.GetPart<::DestructedListener>() == nullptr) view.AddPart<::DestructedListener>();
}

void ViewController::Destroy()
{
    ::GameEntity* const entity = Entity();
    if (entity == nullptr) return;
    // Cleared before the removals below, so a Destroy call reached from them finds no entity and
    // returns at once.
    entity_.Reset();
    // The View is removed only while it still points to this controller; one that belongs to
    // another controller stays.
    if (entity->hasView() && entity->view().Value.get() == static_cast<IViewController*>(this)) entity->RemoveView();
    if (hasSceneObject()) EcsExtentions::SceneObjectExtentions::UnregisterListeners(sceneObject(), *entity);
}

::GameEntity* ViewController::Entity() const { return entity_.Get(); }

::Vorek::Platform::Engine::Transform& ViewController::Transform() const { return sceneObject().transform(); }

} // namespace Vorek::ComponentListeners
