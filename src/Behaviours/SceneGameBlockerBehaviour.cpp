/*
 * Ties the blocker's time in the scene to an entity of its own. OnEnable makes the entity, binds
 * the view and listens to its order; OnDisable undoes this, and behEntity tells both whether there
 * is anything to do.
 */
#include "Behaviours/SceneGameBlockerBehaviour.h"

#include "ComponentListeners/IViewController.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

namespace Vorek::Behaviours {

SceneGameBlockerBehaviour::SceneGameBlockerBehaviour(Contexts& contexts)
    : _contexts(contexts), objectData_(std::make_shared<::InputSystem::InputEventObjectData>())
{
}

void SceneGameBlockerBehaviour::OnEnable()
{
    if (behEntity.Get() != nullptr) return;
    ::GameEntity& entity = _contexts.game->CreateEntity();
    entity.AddSortingGroupMember(Constants::SortingOrder::Block);
    entity.AddOrderInLayer(0, 0);
    behEntity.Set(entity);
    if (view_ == nullptr) view_ = &EcsExtentions::SceneObjectExtentions::GetOrCreateViewController(sceneObject());
    view_->InitializeView(*_contexts.game, entity);
    entity.AddOrderInLayerListener(this);
    // The order was added before this listener, so it is applied by hand to give the sprite its
    // sorting order at once.
    OnOrderInLayer(entity, entity.orderInLayer().Value, entity.orderInLayer().DefaultValue);
    EcsExtentions::SceneObjectExtentions::RegisterListeners(sceneObject(), entity);
}

void SceneGameBlockerBehaviour::OnDisable()
{
    ::GameEntity* const entity = behEntity.Get();
    // The entity is read out before the reset, so Entity() and Depth() already answer null and 0
    // during the teardown below.
    behEntity.Reset();
    if (entity == nullptr) return;
    if (view_ != nullptr) view_->Destroy();
    // Taken off while the entity still exists, ahead of its Destroy.
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
    entity->Destroy();
}

void SceneGameBlockerBehaviour::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (spriteRenderer != nullptr) spriteRenderer->sortingOrder = value;
}

::GameEntity* SceneGameBlockerBehaviour::Entity() const { return behEntity.Get(); }

int SceneGameBlockerBehaviour::Depth() const
{
    const ::GameEntity* const entity = behEntity.Get();
    if (entity == nullptr || !entity->hasOrderInLayer()) return 0;
    return entity->orderInLayer().Value;
}

} // namespace Vorek::Behaviours
