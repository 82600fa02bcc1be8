/*
 * Ensures at start that the UI and game contexts each hold a root entity, then hands the game one
 * to the view controller of this scene object.
 */
#include "Behaviours/UIRootBehaviour.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"

namespace Vorek::Behaviours {

UIEntity& UIRootBehaviour::GetOrCreateUIRoot(UIContext& uiContext)
{
    if (UIEntity* existing = uiContext.uIRootEntity()) return *existing;
    uiContext.isUIRoot(true);
    // Setting the context's flag is what creates the entity, so this second lookup has one to
    // return.
    UIEntity& root = *uiContext.uIRootEntity();
    root.isSavableEntity(true);
    // Only a new root starts unblocked; a restored one keeps its state.
    root.isGameBlocked(false);
    return root;
}

void UIRootBehaviour::Start()
{
    uiEntity_ = &GetOrCreateUIRoot(uiContext);
    gameEntity_ = gameContext.uIRootEntity();
    if (gameEntity_ == nullptr) {
        gameContext.isUIRoot(true);
        gameEntity_ = gameContext.uIRootEntity();
    }
    auto& controller = EcsExtentions::SceneObjectExtentions::GetOrCreateViewController(sceneObject());
    controller.InitializeView(gameContext, *gameEntity_);
}

} // namespace Vorek::Behaviours
