#pragma once

// Pooled test objects and templates for the object pool and its users.

#include "Platform/Engine/Objects.h"
#include "Services/Pool/PoolObjBase.h"

#include <string>
#include <utility>
#include <vector>

namespace PoolTesting {

// A pooled part that counts how often it left and returned to the pool.
class Counted : public PoolObjBase {
public:
    using PoolObjBase::PoolObjBase;

    void InitPoolObj() override
    {
        PoolObjBase::InitPoolObj();
        ++inits;
    }
    void UninitPoolObj() override
    {
        PoolObjBase::UninitPoolObj();
        ++uninits;
    }

    int inits = 0;
    int uninits = 0;
};

// Another pooled class, to tell classes apart.
class OtherCounted final : public Counted {
public:
    using Counted::Counted;
};

// A template object as content makes one: inactive (unless asked), built by its
// recipe, kept by the installed engine's store.
inline Vorek::Platform::Engine::SceneObject& MakeTemplate(const std::string& name,
                                                          Vorek::Platform::Engine::SceneObject::Recipe recipe,
                                                          bool active = false)
{
    auto& sample = Vorek::Platform::Engine::Objects().Create(name);
    sample.SetActive(active);
    sample.SetRecipe(recipe);
    recipe(sample);
    return sample;
}

// A template whose pooled part is a T, built with `args` (the recipe adds nothing else).
template <class T, class... Args>
T& MakePooledTemplate(const std::string& name, bool active, Args... args)
{
    Vorek::Platform::Engine::SceneObject& sample = MakeTemplate(
        name, [args...](Vorek::Platform::Engine::SceneObject& object) { object.AddPart<T>(args...); }, active);
    return *sample.GetPart<T>();
}

} // namespace PoolTesting
