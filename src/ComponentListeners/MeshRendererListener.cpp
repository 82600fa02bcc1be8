/*
 * Writes each delivered OrderInLayer value into the mesh renderer's sorting order, whether it
 * comes from a change or from Apply, and ignores the default value passed along.
 */
#include "ComponentListeners/MeshRendererListener.h"

#include "Game/GameEntity.h"

void MeshRendererListener::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (renderer != nullptr) renderer->sortingOrder = value;
}

void MeshRendererListener::Subscribe(::GameEntity& entity) { entity.AddOrderInLayerListener(this); }

void MeshRendererListener::Unsubscribe(::GameEntity& entity)
{
    RemoveListenerList(entity, GameComponentsLookup::OrderInLayerListener);
}

void MeshRendererListener::Apply(::GameEntity& entity) { DeliverOrderInLayer(entity, *this); }
