#include "Platform/Engine/Objects.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scenes.h"

#include <algorithm>

namespace Vorek::Platform::Engine {

void ObjectStore::Clear()
{
    // Children are mostly made after their parents: freeing from the back spares most
    // parents sending their children to the root first.
    while (!objects_.empty()) {
        std::unique_ptr<SceneObject> last = std::move(objects_.back());
        objects_.pop_back();
        owned_.erase(last.get());
    }
}

SceneObject& ObjectStore::Create(std::string name)
{
    objects_.push_back(std::make_unique<SceneObject>(std::move(name)));
    owned_.emplace(objects_.back().get(), objects_.back()->GetInstanceID());
    return *objects_.back();
}

SceneObject& ObjectStore::CreateChild(Transform& parent, std::string name)
{
    SceneObject& child = Create(std::move(name));
    child.transform().SetParent(&parent, false);
    return child;
}

SceneObject& ObjectStore::Instantiate(const SceneObject& original, Transform* parent)
{
    if (!original.hasRecipe())
        throw std::logic_error("Instantiate: \"" + original.name() + "\" has no recipe to rebuild it from.");
    // The recipe is held by the original, which the recipe itself could change.
    const SceneObject::Recipe recipe = original.recipe();
    SceneObject& clone = Create(original.name());
    clone.SetRecipe(recipe);
    try {
        recipe(clone);
    } catch (...) {
        Destroy(clone);
        throw;
    }
    const Transform& from = original.transform();
    Transform& to = clone.transform();
    to.SetParent(parent, false);
    to.localPosition(from.localPosition());
    to.localEulerAngles(from.localEulerAngles());
    to.localScale(from.localScale());
    clone.SetActive(original.activeSelf());
    return clone;
}

void ObjectStore::CollectOwnedSubtree(SceneObject& object, std::vector<Doomed>& out) const
{
    out.push_back({&object, object.GetInstanceID()});
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        SceneObject& child = transform.GetChild(i).sceneObject();
        if (Contains(child)) CollectOwnedSubtree(child, out);
    }
}

bool ObjectStore::Holds(const Doomed& doomed) const
{
    auto found = owned_.find(doomed.object);
    return found != owned_.end() && found->second == doomed.instanceID;
}

void ObjectStore::Free(SceneObject& object)
{
    auto found = std::find_if(objects_.begin(), objects_.end(),
                              [&object](const std::unique_ptr<SceneObject>& owned) { return owned.get() == &object; });
    owned_.erase(&object);
    objects_.erase(found);
}

void ObjectStore::Destroy(SceneObject& object)
{
    if (!Contains(object))
        throw std::invalid_argument("Destroy: \"" + object.name() + "\" was not made by this object store.");
    std::vector<Doomed> doomed;
    CollectOwnedSubtree(object, doomed);

    // A behaviour's OnDestroy may itself destroy some of these objects: the behaviours
    // are held while they are called.
    std::vector<std::shared_ptr<Behaviour>> held;
    std::vector<Behaviour*> behaviours;
    for (const Doomed& each : doomed)
        for (Behaviour* behaviour : each.object->GetParts(behaviours)) held.push_back(SharedPart(*behaviour));
    for (const auto& behaviour : held) behaviour->RunOnDestroy();
    // Children before their parents, so that no parent sends them to the root first.
    for (auto at = doomed.rbegin(); at != doomed.rend(); ++at)
        if (Holds(*at)) Free(*at->object);
}

ObjectStore& Objects() { return Engine::Current().objects(); }

} // namespace Vorek::Platform::Engine
