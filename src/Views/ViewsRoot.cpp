/*
 * Finds or makes the root's child of a given name and hangs the pushed view under it; one map
 * serves both the push and the lookup.
 */
#include "Views/ViewsRoot.h"

#include "Platform/Engine/Objects.h"

namespace Vorek::Views {

using Platform::Engine::SceneObject;
using Platform::Engine::Transform;

void ViewsRoot::PushObject(const std::string& parentName, Transform& viewTransform)
{
    // A reference into the map, so the assignment below fills a new name's entry or replaces a
    // destroyed child.
    std::shared_ptr<Transform>& child = children_[parentName];
    if (!child || !child->hasSceneObject()) {
        SceneObject& made = Platform::Engine::Objects().CreateChild(transform(), parentName);
        child = Platform::Engine::SharedPart(made.transform());
    }
    viewTransform.SetParent(child.get(), true);
}

Transform* ViewsRoot::Child(const std::string& parentName) const
{
    const auto found = children_.find(parentName);
    return found == children_.end() || !found->second->hasSceneObject() ? nullptr : found->second.get();
}

} // namespace Vorek::Views
