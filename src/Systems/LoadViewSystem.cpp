#include "Systems/LoadViewSystem.h"

#include "ComponentListeners/EntityViewPoolObj.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Services/Pool/IPoolManager.h"
#include "Platform/Core/TypeNames.h"
#include "Services/ServicesContext.h"
#include "Views/ViewsRoot.h"

#include <memory>

namespace Vorek::Systems {

using Platform::Engine::ScenePart;

void LoadViewSystem::Execute()
{
    auto& waiting = game_.GetGroup(GameMatcher::PoolObjectSample().NoneOf(
        {&GameMatcher::Destructed(), &GameMatcher::View(), &GameMatcher::PoolObject()}));
    for (GameEntity* entity : waiting.GetEntities()) LoadView(*entity, services_, game_, viewsRoot_);

    auto& shown =
        game_.GetGroup(Platform::Ecs::Matcher::AllOf({&GameMatcher::PoolObjectSample(), &GameMatcher::View()}));
    for (GameEntity* entity : shown.GetEntities()) entity->RemovePoolObjectSample();
}

void LoadViewSystem::LoadView(GameEntity& entity, ServicesContext& services, GameContext& game,
                              Views::ViewsRoot& viewsRoot)
{
    // Copied: the component goes before the loading ends.
    const std::shared_ptr<IPoolObject> sample = entity.poolObjectSample().Value;
    const std::shared_ptr<IViewParentContainer> parent = entity.poolObjectSample().ParentContainer;
    if (!sample) {
        Platform::Engine::Debug::Log(entity.ToString());
        return;
    }

    ScenePart* const pulled = services.pool().Value->Pull<ScenePart>(*sample);
    const std::shared_ptr<IPoolObject> poolObj = Platform::Engine::SharedPart(dynamic_cast<IPoolObject&>(*pulled));
    EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(poolObj, game, entity);

    IViewParentContainer& container = parent ? *parent : static_cast<IViewParentContainer&>(viewsRoot);
    container.PushObject(Platform::Core::ShortTypeName(typeid(*pulled)), pulled->transform());
    entity.RemovePoolObjectSample();
    if (auto* view = dynamic_cast<ComponentListeners::EntityViewPoolObj*>(pulled)) view->OnViewLoadedAndInitialized();
    entity.isUpdateViewEvent(true);
}

} // namespace Vorek::Systems
