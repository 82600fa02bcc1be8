/*
 * Answers a HUD text's request for a view with the sample and container of the scene's text HUD.
 * The collector reacts to InNeedView on whatever entity it is added to, so Filter picks out the
 * texts before Execute sets the sample.
 */
#include "Systems/UISystems/LoadUITextViewSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/UITextHudServices.h"
#include "Services/UITextHud/UIText.h"
#include "Views/UIViewContainer.h"

#include <memory>
#include <string>

namespace Vorek::Systems::UISystems {

LoadUITextViewSystem::LoadUITextViewSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::InNeedView())), contexts_(contexts)
{
}

bool LoadUITextViewSystem::Filter(GameEntity& entity)
{
    return entity.isUIText() && entity.isInNeedView() && !entity.hasView();
}

void LoadUITextViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Looked up on each run rather than kept, so no pointer to a scene's animator is held between
    // runs.
    auto* const animator = Services::UITextHud::FindSceneAnimator(contexts_);
    for (GameEntity* entity : entities) {
        // Tested inside the loop so that each text left waiting is logged with its own index.
        if (animator == nullptr || !animator->uiTextSample) {
            Platform::Engine::Debug::LogError("HUD text without a text sample in the text HUD; entity " +
                                              std::to_string(entity->creationIndex()));
            continue;
        }
        entity->AddPoolObjectSample(animator->uiTextSample, animator->SortedTextsContainer);
        entity->isInNeedView(false);
    }
}

} // namespace Vorek::Systems::UISystems
