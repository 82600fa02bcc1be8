/*
 * Resolves a view's path into a PoolObjectSample on the same entity. The collector gathers
 * entities by PoolObjectSamplePath, Filter narrows them down, and Execute looks each path up in
 * the config and adds the template with its container. LoadViewSystem takes that component as its
 * request to load the view.
 */
#include "Systems/LoadPoolObjSampleFromCommonViewsSystem.h"

#include "Configs/Configs.h"
#include "Configs/Views/CommonViewsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/UIControl.h"

#include <memory>
#include <stdexcept>

namespace Vorek::Systems {

LoadPoolObjSampleFromCommonViewsSystem::LoadPoolObjSampleFromCommonViewsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::PoolObjectSamplePath().NoneOf({&GameMatcher::Destructed()}))),
      contexts_(contexts)
{
}

bool LoadPoolObjSampleFromCommonViewsSystem::Filter(GameEntity& entity)
{
    // An entity can change between being collected and being handled, so the path is tested again.
    // The sample test keeps Execute from adding a second PoolObjectSample.
    return entity.hasPoolObjectSamplePath() && !entity.hasView() && !entity.hasPoolObjectSample();
}

void LoadPoolObjSampleFromCommonViewsSystem::Execute(std::vector<GameEntity*>& entities)
{
    ServicesContext& services = *contexts_.services;
    const Configs::CommonViewsConfig::CommonViewsConfig& views =
        *services.configsService().Value->CommonViewsConfig;
    for (GameEntity* entity : entities) {
        const auto* data = views.GetView(entity->poolObjectSamplePath().Path);
        if (data == nullptr || !data->View) continue;
        std::shared_ptr<IViewParentContainer> container;
        // Only a view that names a container needs the UI control.
        if (!data->ParentId.empty()) {
            // The throw leaves the loop, so entities later in the list get no sample in this run.
            if (!services.hasUIControleService())
                throw std::logic_error("The view '" + entity->poolObjectSamplePath().Path + "' names the container '" +
                                       data->ParentId + "', and no UI control is registered.");
            container = services.uIControleService().Value->GetContainerById(data->ParentId);
        }
        // The container is null when the record names no parent; LoadViewSystem then uses the
        // views root.
        entity->AddPoolObjectSample(data->View, container);
    }
}

} // namespace Vorek::Systems
