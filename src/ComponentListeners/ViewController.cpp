#include "ComponentListeners/ViewController.h"

#include "EcsExtentions/SceneObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

namespace Vorek::ComponentListeners {

IViewController& ViewController::InitializeView(::GameContext& game, ::GameEntity& entity)
{
    ::GameContext* const previousGame = game_;
    ::GameEntity* const previousEntity = entity_;
    const int previousCreationIndex = entityCreationIndex_;
    game_ = &game;
    entity_ = &entity;
    entityCreationIndex_ = entity.creationIndex();
    try {
        entity.AddView(Platform::Engine::SharedPart<IViewController>(*this));
    } catch (...) {
        game_ = previousGame;
        entity_ = previousEntity;
        entityCreationIndex_ = previousCreationIndex;
        throw;
    }
    AddDestructedListenerWhenMissing();
    return *this;
}

void ViewController::AddDestructedListenerWhenMissing() {}

void ViewController::Destroy()
{
    ::GameEntity* const entity = Entity();
    if (entity == nullptr) return;
    entity_ = nullptr;
    entityCreationIndex_ = -1;
    if (entity->hasView() && entity->view().Value.get() == static_cast<IViewController*>(this)) entity->RemoveView();
    EcsExtentions::SceneObjectExtentions::UnregisterListeners(sceneObject(), *entity);
}

::GameEntity* ViewController::Entity() const
{
    if (entity_ == nullptr || !entity_->isEnabled() || entity_->creationIndex() != entityCreationIndex_) return nullptr;
    return entity_;
}

::Vorek::Platform::Engine::Transform& ViewController::Transform() const { return sceneObject().transform(); }

} // namespace Vorek::ComponentListeners
