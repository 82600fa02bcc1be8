#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Services/Pool/IPoolObject.h"

#include <type_traits>

// The object pool: idle instances wait on one stack per run-time class and pool
// group, and new ones are made from templates when a stack is empty.
class IPoolManager {
public:
    virtual ~IPoolManager() = default;

    // An instance of the template, from the pool or new, after its InitPoolObj. An
    // instance from the pool is still switched off, a new one is as active as the
    // template: the caller switches it on.
    template <class T>
    T* Pull(IPoolObject& sample)
    {
        static_assert(std::is_base_of_v<::Vorek::Platform::Engine::ScenePart, T>, "pooled objects are scene parts");
        return dynamic_cast<T*>(PullPart(sample, sample.PoolObject<T>()));
    }
    // Returns an instance to its stack: UninitPoolObj, switched off, parked under the pool.
    virtual void Push(IPoolObject& obj) = 0;
    // Makes `count` instances of the template and puts them into the pool.
    template <class T>
    void Prewarm(IPoolObject& sample, int count)
    {
        static_assert(std::is_base_of_v<::Vorek::Platform::Engine::ScenePart, T>, "pooled objects are scene parts");
        PrewarmPart(sample, sample.PoolObject<T>(), count);
    }

protected:
    // `samplePart` is the template's part of the requested class, null when it has none.
    virtual ::Vorek::Platform::Engine::ScenePart* PullPart(IPoolObject& sample,
                                                           ::Vorek::Platform::Engine::ScenePart* samplePart) = 0;
    virtual void PrewarmPart(IPoolObject& sample, ::Vorek::Platform::Engine::ScenePart* samplePart, int count) = 0;
};
