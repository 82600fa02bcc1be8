/*
 * Calls Destroy on the view controller of the same scene object once the bound entity carries the
 * Destructed flag.
 */
#include "ComponentListeners/DestructedListener.h"

#include "ComponentListeners/IViewController.h"
#include "Game/GameEntity.h"

void DestructedListener::OnDestructed(::GameEntity& entity)
{
    // The flag is read here because Subscribe calls this without knowing its state.
    if (!entity.isDestructed() || !hasSceneObject()) return;
    if (auto* controller = sceneObject().GetPart<::Vorek::ComponentListeners::IViewController>()) controller->Destroy();
}

void DestructedListener::Subscribe(::GameEntity& entity)
{
    entity.AddDestructedListener(this);
    OnDestructed(entity);
}

void DestructedListener::Unsubscribe(::GameEntity& entity)
{
    RemoveListenerList(entity, GameComponentsLookup::DestructedListener);
}
