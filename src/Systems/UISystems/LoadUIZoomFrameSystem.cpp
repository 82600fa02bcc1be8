/*
 * Answers a zoom frame's request for a view with the sample and parent place held by the scene's
 * text HUD. Filter separates zoom frames from the other entities that raise InNeedView, and
 * Execute sets the sample and then lowers the flag.
 */
#include "Systems/UISystems/LoadUIZoomFrameSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/UITextHudServices.h"
#include "Services/UITextHud/UIZoomFrame.h"
#include "Views/UIViewContainer.h"

#include <memory>
#include <string>

namespace Vorek::Systems::UISystems {

LoadUIZoomFrameSystem::LoadUIZoomFrameSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::InNeedView())), contexts_(contexts)
{
}

bool LoadUIZoomFrameSystem::Filter(GameEntity& entity)
{
    return entity.hasZoomFrame() && entity.isInNeedView() && !entity.hasView();
}

void LoadUIZoomFrameSystem::Execute(std::vector<GameEntity*>& entities)
{
    auto* const animator = Services::UITextHud::FindSceneAnimator(contexts_);
    for (GameEntity* entity : entities) {
        // The null test must come first, as the second half reads through the pointer. A frame
        // skipped here keeps InNeedView, so only a fresh addition of the flag brings it back.
        if (animator == nullptr || !animator->uiZoomFrameSample) {
            Platform::Engine::Debug::LogError("Zoom frame without a zoom frame sample in the text HUD; entity " +
                                              std::to_string(entity->creationIndex()));
            continue;
        }
        entity->AddPoolObjectSample(animator->uiZoomFrameSample, animator->ZoomFrameContainer);
        entity->isInNeedView(false);
    }
}

} // namespace Vorek::Systems::UISystems
