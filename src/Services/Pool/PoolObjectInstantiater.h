#pragma once

#include "Platform/Engine/Objects.h"
#include "Services/Pool/IPoolObject.h"

#include <functional>
#include <stdexcept>
#include <utility>

// Makes the pool's new instances. Every instance is a clone of its template built
// by the template's recipe; the composition root's injection then runs on the new
// object, so that pooled objects receive what the game wires into them.
class PoolObjectInstantiater {
public:
    using Injection = std::function<void(::Vorek::Platform::Engine::SceneObject&)>;

    // An empty injection leaves new objects as their recipe built them.
    explicit PoolObjectInstantiater(Injection inject = {}) : inject_(std::move(inject)) {}

    // A new instance of the template's T part, at the scene root of the installed
    // engine's object store, injected.
    template <class T>
    T& Create(IPoolObject& sample) const
    {
        T* part = sample.PoolObject<T>();
        if (part == nullptr)
            throw std::invalid_argument("PoolObjectInstantiater: the template has no part of that class.");
        T& created = ::Vorek::Platform::Engine::Objects().Instantiate(*part);
        if (inject_) inject_(::Vorek::Platform::Engine::Detail::AsScenePart(created)->sceneObject());
        return created;
    }

private:
    Injection inject_;
};
