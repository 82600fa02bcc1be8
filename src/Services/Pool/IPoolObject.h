#pragma once

#include "Platform/Engine/SceneObject.h"

// An object of the object pool. It leaves the pool through InitPoolObj and returns
// through UninitPoolObj; objects made from templates of the same class are
// interchangeable only within one pool group.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // Called when the object leaves the pool.
    virtual void InitPoolObj() = 0;
    // Called when the object returns to the pool.
    virtual void UninitPoolObj() = 0;
    // The object's pooled part when it is, or implements, T; null otherwise.
    template <class T>
    T* PoolObject()
    {
        return dynamic_cast<T*>(PoolObjectPart());
    }
    virtual int PoolGroupId() const = 0;
    virtual void PoolGroupId(int value) = 0;

protected:
    // The part of the scene object that stands for the pooled object.
    virtual ::Vorek::Platform::Engine::ScenePart* PoolObjectPart() = 0;
};
