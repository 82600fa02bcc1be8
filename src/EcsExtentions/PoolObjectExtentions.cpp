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

    SceneObjectExtentions::GetOrCreateViewController(view).InitializeView(context, entity);
    SceneObjectExtentions::RegisterListeners(view, entity);
    entity.AddPoolObject(poolObj);

    if (auto* entityView = dynamic_cast<ComponentListeners::EntityViewPoolObj*>(poolObj.get())) {
        ComponentListeners::IViewController* controller = entityView->View();
        entityView->BindPullObjComponentsToEntity(controller != nullptr ? controller->Entity() : nullptr);
    }
    return poolObj;
}

} // namespace Vorek::EcsExtentions
