#pragma once

#include "Platform/Engine/Scenes.h"
#include "Views/IViewParentContainer.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Vorek::Views {

// The parent of the loaded views that have no container of their own, made once on
// an object of its own. It keeps one child object per name, so views are grouped
// under it by the name they are pushed with (view loading passes their class name).
class ViewsRoot final : public ::Vorek::Platform::Engine::Behaviour, public ::IViewParentContainer {
public:
    // The first use of a name makes the root's child of that name, at the root's own
    // place (again, should that child have been destroyed); the view then moves under
    // that child, keeping its world placement.
    void PushObject(const std::string& parentName, ::Vorek::Platform::Engine::Transform& viewTransform) override;

    // The child of that name; null before the name was first used.
    ::Vorek::Platform::Engine::Transform* Child(const std::string& parentName) const;

private:
    // Shared, so that a child destroyed by someone else is recognised.
    std::unordered_map<std::string, std::shared_ptr<::Vorek::Platform::Engine::Transform>> children_;
};

} // namespace Vorek::Views
