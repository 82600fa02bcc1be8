/*
 * The two reasons to block, requested_ and gameBlocked_, are stored apart and joined in Refresh,
 * so one ending does not lift the other. Changes to either run through Refresh to SetShown, which
 * keeps the object's active state and the entity in step. A direct SetShown leaves both flags
 * alone, so the next Refresh can undo it.
 */
#include "Services/UITextHud/GameBlocker.h"

#include "ComponentListeners/IViewController.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/UI/Image.h"
#include "UI/UIEntity.h"

namespace Vorek::Services::UITextHud {

GameBlocker::GameBlocker() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

void GameBlocker::Listen(::UIEntity& uiRoot)
{
    StopListening();
    uiRoot_.Set(uiRoot);
    uiRoot.AddGameBlockedListener(this);
    // The flag may have been set before the listener was added, so it is read once here.
    gameBlocked_ = uiRoot.isGameBlocked();
    Refresh();
}

void GameBlocker::StopListening()
{
    ::UIEntity* const root = uiRoot_.Get();
    uiRoot_.Reset();
    if (root != nullptr && root->hasGameBlockedListener()) root->RemoveGameBlockedListener(this);
}

void GameBlocker::SetRequested(bool requested)
{
    requested_ = requested;
    Refresh();
}

void GameBlocker::OnGameBlocked(::UIEntity& entity)
{
    gameBlocked_ = entity.isGameBlocked();
    Refresh();
}

void GameBlocker::Refresh() { SetShown(requested_ || gameBlocked_); }

bool GameBlocker::shown() const { return hasSceneObject() && sceneObject().activeSelf(); }

void GameBlocker::SetShown(bool shown)
{
    if (!hasSceneObject()) return;
    sceneObject().SetActive(shown);
    if (shown)
        MakeEntity();
    else
        DestroyEntity();
}

void GameBlocker::Start()
{
    if (shown()) MakeEntity();
}

void GameBlocker::OnDestroy()
{
    StopListening();
    DestroyEntity();
}

void GameBlocker::MakeEntity()
{
    // Showing twice, or Start after SetShown, keeps the entity already made.
    if (gameEntity.Get() != nullptr || gameContext == nullptr) return;
    ::GameEntity& entity = gameContext->CreateEntity();
    gameEntity.Set(entity);
    if (view_ == nullptr) view_ = &EcsExtentions::SceneObjectExtentions::GetOrCreateViewController(sceneObject());
    view_->InitializeView(*gameContext, entity);
}

void GameBlocker::DestroyEntity()
{
    ::GameEntity* const entity = gameEntity.Get();
    // The reference is cleared first, so Entity() is null throughout the teardown and a second
    // hide does nothing. view_ is kept for the next showing.
    gameEntity.Reset();
    if (entity == nullptr) return;
    if (view_ != nullptr) view_->Destroy();
    entity->Destroy();
}

::GameEntity* GameBlocker::Entity() const { return gameEntity.Get(); }

int GameBlocker::Depth() const { return image != nullptr ? image->depth : 0; }

} // namespace Vorek::Services::UITextHud
