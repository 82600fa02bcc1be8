#pragma once

#include "ComponentListeners/IViewController.h"
#include "Services/Pool/PoolObjBase.h"

namespace Vorek::ComponentListeners {

// The base of every pooled view bound to a game entity. Derived views call the base
// InitPoolObj and UninitPoolObj first and add their own reset work.
class EntityViewPoolObj : public ::PoolObjBase {
public:
    // The view controller of the same object, found on first use and kept; null while
    // the object has none.
    IViewController* View();

    // Leaving the pool: the object moves to the scene root, keeping its world position.
    void InitPoolObj() override;
    // Returning to the pool: raises the uninit event, then, when the view is still
    // bound to a live entity, removes the entity's PoolObject and unbinds the view
    // through its controller.
    void UninitPoolObj() override;

    // Called right after the view was bound to `entity`.
    virtual void BindPullObjComponentsToEntity(::GameEntity* entity);
    // Called before the view returns to the pool.
    virtual void UnbindPullObjComponentsToEntity();
    // Called once view loading has bound the view and placed it under its parent.
    virtual void OnViewLoadedAndInitialized();

protected:
    explicit EntityViewPoolObj(int poolGroupId = 0) : PoolObjBase(poolGroupId) {}

private:
    IViewController* view_ = nullptr;
};

} // namespace Vorek::ComponentListeners
