#include "Behaviours/UIRootBehaviour.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"

namespace Vorek::Behaviours {

void UIRootBehaviour::Start()
{
    uiEntity_ = uiContext.uIRootEntity();
    if (uiEntity_ == nullptr) {
        uiContext.isUIRoot(true);
        uiEntity_ = uiContext.uIRootEntity();
        // Only a new root starts unblocked; a restored one keeps its state.
        uiEntity_->isGameBlocked(false);
    }
    gameEntity_ = gameContext.uIRootEntity();
    if (gameEntity_ == nullptr) {
        gameContext.isUIRoot(true);
        gameEntity_ = gameContext.uIRootEntity();
    }
    auto& controller = EcsExtentions::SceneObjectExtentions::GetOrCreateViewController(sceneObject());
    controller.InitializeView(gameContext, *gameEntity_);
}

} // namespace Vorek::Behaviours
