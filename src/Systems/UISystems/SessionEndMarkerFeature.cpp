/*
 * Keeps session-ended markers at the camera's place and gives them their view template. The first
 * system runs every frame on all markers, the second only when a marker or a view request is
 * added. They share no state beyond the marker entities.
 */
#include "Systems/UISystems/SessionEndMarkerFeature.h"

#include "Configs/UI/TutorialPointerViews.h"
#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Views/SessionEndedMarkerView.h"

namespace Vorek::Systems::UISystems {

using Platform::Ecs::Added;

SessionEndMarkerFeature::SessionEndMarkerFeature(Contexts& contexts,
                                                 const Configs::TutorialPointerViews* tutorialPointerViews)
    : Feature("SessionEndMarkerFeature")
{
    // Added first so that, with a camera in place, a marker has its Position before its sample is
    // set.
    Add<BindSessionEndMarkerToCamera>(contexts);
    Add<LoadSessionEndMarkerViewSystem>(contexts, tutorialPointerViews);
}

BindSessionEndMarkerToCamera::BindSessionEndMarkerToCamera(Contexts& contexts)
    : game_(*contexts.game), markers_(contexts.game->GetGroup(GameMatcher::SessionEndedMarker()))
{
}

void BindSessionEndMarkerToCamera::Execute()
{
    GameEntity* const camera = game_.mainCameraEntity();
    if (camera == nullptr || !camera->hasPosition()) return;
    const Platform::Engine::Vector3 at = camera->position().Value;
    // A camera at (3, -2, -10) puts the marker at (3, -2, 10); the camera's own z is not used.
    for (GameEntity* marker : markers_.GetEntities()) marker->ReplacePosition({at.x, at.y, MarkerZ});
}

LoadSessionEndMarkerViewSystem::LoadSessionEndMarkerViewSystem(
    Contexts& contexts, const Configs::TutorialPointerViews* tutorialPointerViews)
    : ReactiveSystem(contexts.game->CreateCollector(
          {Added(GameMatcher::SessionEndedMarker()), Added(GameMatcher::InNeedView())})),
      views_(tutorialPointerViews)
{
}

bool LoadSessionEndMarkerViewSystem::Filter(GameEntity& entity)
{
    // InNeedView is not required here: the marker flag alone is enough, and a later InNeedView
    // gives a marker still without a view another pass.
    return entity.isSessionEndedMarker() && !entity.hasView();
}

void LoadSessionEndMarkerViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    if (views_ == nullptr || !views_->SessionEndedMarkerView) return;
    // Replaced rather than added, since the two triggers can bring the same marker here twice
    // before it has a view.
    for (GameEntity* entity : entities) entity->ReplacePoolObjectSample(views_->SessionEndedMarkerView, nullptr);
}

} // namespace Vorek::Systems::UISystems
