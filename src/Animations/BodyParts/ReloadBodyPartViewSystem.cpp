/*
 * Swaps the visible object of a part whose view id has changed while it was being shown. The old
 * object is unbound and returned to the pool, then the view for the new id is loaded in the same
 * run. LoadBodyPartViewSystem, in contrast, only leaves a sample on parts that have no view yet.
 */
#include "Animations/BodyParts/ReloadBodyPartViewSystem.h"

#include "Animations/BodyParts/BodyPartView.h"
#include "ComponentListeners/EntityViewPoolObj.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/ServicesContext.h"
#include "Systems/LoadViewSystem.h"

#include <memory>

namespace Vorek::Animations::BodyParts {

ReloadBodyPartViewSystem::ReloadBodyPartViewSystem(Contexts& contexts, const Configs::BodyPartsConfig& config,
                                                   Views::ViewsRoot& viewsRoot)
    : ReactiveSystem(contexts.game->CreateCollector({Platform::Ecs::Added(GameMatcher::BodyPartViewId())})),
      contexts_(contexts),
      config_(config),
      viewsRoot_(viewsRoot)
{
}

bool ReloadBodyPartViewSystem::Filter(GameEntity& entity)
{
    // New parts are left out, as are parts with nothing on show, since there is no old object to
    // give back.
    return entity.hasBodyPartViewId() && entity.hasView() && entity.hasPoolObject() && !entity.isNewBodyPart();
}

void ReloadBodyPartViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* part : entities) {
        // Held: returning to the pool removes the component that holds it.
        const std::shared_ptr<IPoolObject> shown = part->poolObject().Value;
        // Unbinding comes before the return, while the object still belongs to this part. Pool
        // objects of another type fail the cast and are returned without this step.
        if (auto* view = dynamic_cast<ComponentListeners::EntityViewPoolObj*>(shown.get()))
            view->UnbindPullObjComponentsToEntity();
        contexts_.services->pool().Value->Push(*shown);

        const Configs::BodyPartConfig* partConfig = config_.GetBodyPartConfig(part->bodyPartViewId().Value);
        // The old object is already gone by now, so a part whose new id has no view ends up
        // showing nothing. The last two tests keep a second view from being loaded over one still
        // attached.
        if (partConfig == nullptr || !partConfig->View || part->hasView() || part->hasPoolObject()) continue;
        part->ReplacePoolObjectSample(partConfig->View, nullptr);
        Systems::LoadViewSystem::LoadView(*part, *contexts_.services, *contexts_.game, viewsRoot_);
    }
}

} // namespace Vorek::Animations::BodyParts
