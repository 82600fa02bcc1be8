/*
 * Ties a pooled object's exit from and return to the pool to its entity binding; the three hooks
 * do nothing by default.
 */
#include "ComponentListeners/EntityViewPoolObj.h"

#include "Game/GameEntity.h"

namespace Vorek::ComponentListeners {

IViewController* EntityViewPoolObj::View()
{
    // A null result is not kept as final, so a controller added later is still found.
    if (view_ == nullptr) view_ = sceneObject().GetPart<IViewController>();
    return view_;
}

void EntityViewPoolObj::InitPoolObj()
{
    PoolObjBase::InitPoolObj();
    transform().SetParent(nullptr, true);
}

void EntityViewPoolObj::UninitPoolObj()
{
    PoolObjBase::UninitPoolObj();
    IViewController* const view = View();
    // An object without a controller has only the base step to run.
    if (view == nullptr) return;
    ::GameEntity* const entity = view->Entity();
    if (entity == nullptr || !entity->isEnabled()) return;
    if (entity->hasPoolObject()) entity->RemovePoolObject();
    view->Destroy();
}

void EntityViewPoolObj::BindPullObjComponentsToEntity(::GameEntity*) {}

void EntityViewPoolObj::UnbindPullObjComponentsToEntity() {}

void EntityViewPoolObj::OnViewLoadedAndInitialized() {}

} // namespace Vorek::ComponentListeners
