#pragma once

#include "Platform/Engine/Scenes.h"

class GameContext;
class GameEntity;
class UIContext;
class UIEntity;

namespace Vorek::Behaviours {

// The game scene's UI root: makes sure both the uI and the game context have their
// UIRoot entity and binds this object's view to the game one.
class UIRootBehaviour final : public Platform::Engine::Behaviour {
public:
    UIRootBehaviour(UIContext& uiContext, GameContext& gameContext) : uiContext(uiContext), gameContext(gameContext) {}

    void Start() override;

    // The uI context's root entity, made when there is none. A new root is saved with
    // the game and starts unblocked; a root restored from the save keeps its
    // GameBlocked, so a block the story set survives a restart.
    static UIEntity& GetOrCreateUIRoot(UIContext& uiContext);

    UIEntity* UiEntity() const { return uiEntity_; }
    ::GameEntity* GameEntity() const { return gameEntity_; }

    UIContext& uiContext;
    GameContext& gameContext;

private:
    UIEntity* uiEntity_ = nullptr;
    ::GameEntity* gameEntity_ = nullptr;
};

} // namespace Vorek::Behaviours
