/*
 * Matches each waiting tutorial pointer with the view template of its kind. The collector listens
 * for both components because they may arrive in either order, and Filter lets an entity through
 * only when both are there. Execute then sets the sample and ends the request.
 */
#include "Systems/UISystems/LoadTutorialPointerViewSystem.h"

#include "Components/EnumNames.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITutorialPointers/TutorialPointerView.h"

#include <string>

namespace Vorek::Systems::UISystems {

using Platform::Ecs::Added;

LoadTutorialPointerViewSystem::LoadTutorialPointerViewSystem(GameContext& game, Contexts&,
                                                             const Configs::TutorialPointerViews& views)
    : ReactiveSystem(game.CreateCollector({Added(GameMatcher::TutorialPointer()), Added(GameMatcher::InNeedView())})),
      views_(views)
{
}

bool LoadTutorialPointerViewSystem::Filter(GameEntity& entity)
{
    return entity.hasTutorialPointer() && entity.isInNeedView() && !entity.hasView();
}

void LoadTutorialPointerViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const ::PointerType type = entity->tutorialPointer().Type;
        auto view = views_.FindView(type);
        if (!view) {
            Platform::Engine::Debug::LogError("Can't find pointer view: " +
                                              std::string(Platform::Core::EnumName(type)));
            // One kind without a template does not hold up the other pointers in the batch.
            continue;
        }
        entity->ReplacePoolObjectSample(view, nullptr);
        // With the flag down, a TutorialPointer added again before the view exists no longer
        // passes Filter, so the sample is not set twice for one request.
        entity->isInNeedView(false);
    }
}

} // namespace Vorek::Systems::UISystems
