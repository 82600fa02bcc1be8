/*
 * Keeps view templates in one map by name, filled either with a ready pooled view or with one made
 * here by running a recipe on a new scene object. Both ways check the name first and touch the map
 * last, so a refused registration leaves the map as it was. Find then shares ownership of the
 * stored view with its caller.
 */
#include "Configs/Views/ViewTemplates.h"

#include "Platform/Engine/Objects.h"
#include "Services/Pool/IPoolObject.h"

#include <stdexcept>
#include <utility>

namespace Vorek::Configs {

using Platform::Engine::SceneObject;

void ViewTemplates::RefuseName(const std::string& name) const
{
    if (name.empty()) throw std::invalid_argument("ViewTemplates: a view template needs a name.");
    // emplace keeps the old entry when the key exists, so without this check a duplicate would be
    // dropped silently.
    if (templates_.count(name) != 0)
        throw std::invalid_argument("ViewTemplates: a view template named '" + name + "' is registered already.");
}

void ViewTemplates::Register(const std::string& name, std::shared_ptr<::IPoolObject> view)
{
    RefuseName(name);
    if (!view) throw std::invalid_argument("ViewTemplates: no template given for '" + name + "'.");
    templates_.emplace(name, std::move(view));
}

::IPoolObject& ViewTemplates::Register(const std::string& name, SceneObject::Recipe recipe)
{
    RefuseName(name);
    if (!recipe) throw std::invalid_argument("ViewTemplates: no recipe given for '" + name + "'.");
    auto& objects = Platform::Engine::Objects();
    SceneObject& sample = objects.Create(name);
    sample.SetActive(false);
    sample.SetRecipe(recipe);
    ::IPoolObject* view = nullptr;
    // The sample already exists in the object store, so a recipe that throws must have it
    // destroyed before the error goes on.
    try {
        recipe(sample);
        view = sample.GetPart<::IPoolObject>();
    } catch (...) {
        objects.Destroy(sample);
        throw;
    }
    if (view == nullptr) {
        objects.Destroy(sample);
        throw std::invalid_argument("ViewTemplates: the recipe of '" + name + "' adds no pooled part.");
    }
    templates_.emplace(name, Platform::Engine::SharedPart(*view));
    return *view;
}

std::shared_ptr<::IPoolObject> ViewTemplates::Find(const std::string& name) const
{
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second;
}

} // namespace Vorek::Configs
