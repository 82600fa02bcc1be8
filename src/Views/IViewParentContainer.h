#pragma once

#include <string>

namespace Vorek::Platform::Engine {
class Transform;
}

// A place that loaded views are put under.
class IViewParentContainer {
public:
    virtual ~IViewParentContainer() = default;

    // Places the view under the container; `parentName` names the group the view
    // belongs to, where the container keeps groups.
    virtual void PushObject(const std::string& parentName, ::Vorek::Platform::Engine::Transform& viewTransform) = 0;
};
