#pragma once

// The scene objects made at run time. A scene's own objects belong to the scene;
// everything game code creates or instantiates while it runs belongs to the store of
// the installed engine, which keeps it until it is destroyed or the engine goes.
//
// Instantiation rebuilds, it does not copy: an object that can be instantiated (a
// "template") carries a recipe that adds its parts and builds its child objects, and
// the clone is a new object on which that recipe runs again. A template is usually
//     SceneObject& t = Objects().Create("Door");
//     t.SetActive(false);
//     t.SetRecipe(recipe);
//     recipe(t);
// so that the template itself has the parts its clones get.

#include "Platform/Engine/SceneObject.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Vorek::Platform::Engine {

class ObjectStore {
public:
    ObjectStore() = default;
    ~ObjectStore() { Clear(); }
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // A new active object at the scene root.
    SceneObject& Create(std::string name);
    // A new active object under `parent`, at local position zero, no rotation, scale one.
    SceneObject& CreateChild(Transform& parent, std::string name);

    // A new object rebuilt by the original's recipe, with the original's name, active
    // flag, recipe and local position, rotation and scale, under `parent` (at the
    // scene root when null). Fails with std::logic_error when the original has no
    // recipe, and frees the half-built clone when the recipe throws.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // Instantiates the part's object and returns the clone's part at the same place
    // of its part list. T may be an interface a part implements. Fails with
    // std::logic_error when `part` is no part of an object, or the recipe did not
    // rebuild a T there.
    template <class T>
        requires(!std::is_base_of_v<SceneObject, T>)
    T& Instantiate(const T& part, Transform* parent = nullptr);

    // Destroys the object and those of its descendants that belong to this store:
    // their behaviours get OnDestroy, then the objects are freed and their parts lose
    // their object. Descendants that belong elsewhere move to the scene root and keep
    // their world placement. Fails with std::invalid_argument for an object that does
    // not belong to this store.
    void Destroy(SceneObject& object);

    // Frees every object without callbacks, the latest made first: the engine is
    // going away.
    void Clear();

    bool Contains(const SceneObject& object) const { return owned_.count(&object) != 0; }
    int count() const { return static_cast<int>(objects_.size()); }
    // In the order they were made.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

private:
    struct Doomed {
        SceneObject* object;
        int instanceID;
    };
    void CollectOwnedSubtree(SceneObject& object, std::vector<Doomed>& out) const;
    // Still here, and not a newer object at the address of a freed one.
    bool Holds(const Doomed& doomed) const;
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    // Each owned object with its instance identity.
    std::unordered_map<const SceneObject*, int> owned_;
};

// The store of the installed engine (Engine::Current().objects()); fails with
// std::logic_error when no engine is installed.
ObjectStore& Objects();

template <class T>
    requires(!std::is_base_of_v<SceneObject, T>)
T& ObjectStore::Instantiate(const T& part, Transform* parent)
{
    const ScenePart* base = Detail::AsScenePart(part);
    if (base == nullptr) throw std::logic_error("Instantiate: the original is not a scene part.");
    const SceneObject& original = base->sceneObject();
    const int index = original.IndexOfPart(*base);
    SceneObject& clone = Instantiate(original, parent);
    T* found = index < clone.partCount() ? dynamic_cast<T*>(&clone.GetPartAt(index)) : nullptr;
    if (found == nullptr) {
        Destroy(clone);
        throw std::logic_error("Instantiate: the recipe of \"" + original.name() +
                               "\" does not rebuild the part at place " + std::to_string(index) + ".");
    }
    return *found;
}

} // namespace Vorek::Platform::Engine
