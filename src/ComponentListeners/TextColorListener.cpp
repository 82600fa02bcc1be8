/*
 * Hands the entity's colour to the text through one handler, used both for later changes and for
 * the value already present when Apply runs.
 */
#include "ComponentListeners/TextColorListener.h"

#include "Game/GameEntity.h"

void TextColorListener::OnColor(::GameEntity&, const ::Vorek::Platform::Engine::Color& value)
{
    if (TextMesh != nullptr) TextMesh->color = value;
}

void TextColorListener::Subscribe(::GameEntity& entity) { entity.AddColorListener(this); }

void TextColorListener::Unsubscribe(::GameEntity& entity)
{
    RemoveListenerList(entity, GameComponentsLookup::ColorListener);
}

void TextColorListener::Apply(::GameEntity& entity) { DeliverColor(entity, *this); }
