#pragma once

#include "Platform/Engine/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class IPoolObject;

namespace Vorek::Configs {

// The view templates that content names: code-defined scene objects, registered by
// name by the composition root before the content is loaded. A template is an
// inactive object of the installed engine's object store, built once by its recipe;
// the pool clones it by the same recipe.
class ViewTemplates {
public:
    // Registers an existing template. Fails (std::invalid_argument) for an empty
    // name, a name given twice or no template.
    void Register(const std::string& name, std::shared_ptr<::IPoolObject> view);
    // Makes the template object `name` with the recipe and registers its first
    // pooled part. Fails (std::invalid_argument, leaving nothing behind) as above or
    // when the recipe adds no pooled part to the object.
    ::IPoolObject& Register(const std::string& name, ::Vorek::Platform::Engine::SceneObject::Recipe recipe);

    // Null for a name that was not registered.
    std::shared_ptr<::IPoolObject> Find(const std::string& name) const;
    bool empty() const { return templates_.empty(); }

private:
    void RefuseName(const std::string& name) const;

    std::map<std::string, std::shared_ptr<::IPoolObject>, std::less<>> templates_;
};

} // namespace Vorek::Configs
