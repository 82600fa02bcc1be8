/*
 * Places the view object from three entity components, with the same three handlers used for
 * notifications and for Apply. Position and rotation are set in world space but scale is local, so
 * a parent's own scale still affects the size of the view.
 */
#include "ComponentListeners/TransformListener.h"

#include "Game/GameEntity.h"

using ::Vorek::Platform::Engine::Vector3;

void TransformListener::OnPosition(::GameEntity&, const Vector3& value) { transform().position(value); }

// The transform takes degrees and turns them into radians itself (0.017453292 per
// degree), about Z, then X, then Y.
void TransformListener::OnRotation(::GameEntity&, const Vector3& value) { transform().eulerAngles(value); }

void TransformListener::OnScale(::GameEntity&, const Vector3& value) { transform().localScale(value); }

void TransformListener::Subscribe(::GameEntity& entity)
{
    entity.AddGamePositionListener(this);
    entity.AddGameRotationListener(this);
    entity.AddGameScaleListener(this);
}

void TransformListener::Unsubscribe(::GameEntity& entity)
{
    RemoveListenerList(entity, GameComponentsLookup::GamePositionListener);
    RemoveListenerList(entity, GameComponentsLookup::GameRotationListener);
    RemoveListenerList(entity, GameComponentsLookup::GameScaleListener);
}

void TransformListener::Apply(::GameEntity& entity)
{
    // A missing component leaves that part of the transform untouched, so a reused view keeps its
    // earlier value there.
    if (entity.hasPosition()) OnPosition(entity, entity.position().Value);
    if (entity.hasRotation()) OnRotation(entity, entity.rotation().Value);
    if (entity.hasScale()) OnScale(entity, entity.scale().Value);
}
