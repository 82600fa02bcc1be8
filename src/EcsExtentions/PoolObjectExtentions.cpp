/*
 * Connects a pooled view to an entity in a fixed order: activate the scene object, initialise its
 * controller, register its listeners, store the pool object on the entity, then run the optional
 * binding hook. Both argument checks come first, so a rejected pool object leaves the view and the
 * entity untouched.
 */
#include "EcsExtentions/PoolObjectExtentions.h"

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IViewController.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Pool/IPoolObject.h"

#include <stdexcept>

namespace Vorek::EcsExtentions {

const std::shared_ptr<IPoolObject>&
PoolObjectExtentions::InitViewWithPoolObj(const std::shared_ptr<IPoolObject>& poolObj, GameContext& context,
                                          GameEntity& entity)
{
    if (!poolObj) throw std::invalid_argument("InitViewWithPoolObj: no pool object.");
    auto* part = poolObj->PoolObject<Platform::Engine::ScenePart>();
    if (part == nullptr) throw std::invalid_argument("InitViewWithPoolObj: the pool object is not a scene part.");
    Platform::Engine::SceneObject& view = part->sceneObject();
    view.SetActive(true);

    ComponentListeners::IViewController& controller = SceneObjectExtentions::GetOrCreateViewController(view);
    controller.InitializeView(context, entity);
    SceneObjectExtentions::RegisterListeners(view, entity);
    entity.AddPoolObject(poolObj);

    if (auto* entityView = dynamic_cast<ComponentListeners::EntityViewPoolObj*>(poolObj.get())) {
        // An entity flagged Destructed already has had the view unbound again by its
        // DestructedListener; the hook still learns the entity it was bound to.
        GameEntity* const bound = controller.Entity();
        entityView->BindPullObjComponentsToEntity(bound != nullptr ? bound : &entity);
    }
    // This is the caller's own shared_ptr by reference, so the result must not outlive the
    // argument.
    return poolObj;
}

} // namespace Vorek::EcsExtentions
