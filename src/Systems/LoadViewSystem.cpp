/*
 * Carries an entity from holding a PoolObjectSample to having a view. Execute first runs LoadView
 * over the waiting entities, then strips leftover samples from those with a view. LoadView pulls
 * an instance from the pool, binds it to the entity, files it in a container under its class name,
 * and only then removes the request and raises the event.
 */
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
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Vorek::Systems {

using Platform::Engine::ScenePart;

namespace {

// The class name a view's container files it under, read once per class.
const std::string& ViewTypeName(const std::type_info& type)
{
    // Shared by all calls for the life of the program and not locked, so calls must not overlap on
    // several threads.
    static std::unordered_map<std::type_index, std::string> names;
    auto found = names.find(type);
    if (found == names.end()) found = names.emplace(type, Platform::Core::ShortTypeName(type)).first;
    // The reference stays valid as the table grows: an unordered_map does not move its elements on
    // a rehash.
    return found->second;
}

} // namespace

// An entity with PoolObject but no View is in neither group, so its sample is left alone.
LoadViewSystem::LoadViewSystem(GameContext& game, ServicesContext& services, Views::ViewsRoot& viewsRoot)
    : game_(game),
      services_(services),
      viewsRoot_(viewsRoot),
      waiting_(game.GetGroup(GameMatcher::PoolObjectSample().NoneOf(
          {&GameMatcher::Destructed(), &GameMatcher::View(), &GameMatcher::PoolObject()}))),
      shown_(game.GetGroup(Platform::Ecs::Matcher::AllOf({&GameMatcher::PoolObjectSample(), &GameMatcher::View()})))
{
}

void LoadViewSystem::Execute()
{
    for (GameEntity* entity : waiting_.GetEntities()) LoadView(*entity, services_, game_, viewsRoot_);
    for (GameEntity* entity : shown_.GetEntities()) entity->RemovePoolObjectSample();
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
    // The cast is to a reference, so a part that is no IPoolObject ends in std::bad_cast instead
    // of a null pointer.
    const std::shared_ptr<IPoolObject> poolObj = Platform::Engine::SharedPart(dynamic_cast<IPoolObject&>(*pulled));
    EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(poolObj, game, entity);

    IViewParentContainer& container = parent ? *parent : static_cast<IViewParentContainer&>(viewsRoot);
    // typeid on the dereferenced pointer gives the instance's actual class, not ScenePart, so each
    // view class is filed under its own name.
    container.PushObject(ViewTypeName(typeid(*pulled)), pulled->transform());
    // Removed before the callback and the event, so code that reacts to either finds no request
    // pending on the entity.
    entity.RemovePoolObjectSample();
    // Only views of this class get the call, and by now they are bound and in their container.
    if (auto* view = dynamic_cast<ComponentListeners::EntityViewPoolObj*>(pulled)) view->OnViewLoadedAndInitialized();
    entity.isUpdateViewEvent(true);
}

} // namespace Vorek::Systems
