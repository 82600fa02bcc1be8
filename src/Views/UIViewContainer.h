#pragma once

#include "Views/IViewParentContainer.h"

#include <memory>
#include <string>

namespace Vorek::Views {

// A UI container over one transform: every view goes straight under it, keeping its
// local scale, and a UI view's layout rectangle is fitted to the container (both
// offsets zero).
class UIViewContainer final : public ::IViewParentContainer {
public:
    explicit UIViewContainer(::Vorek::Platform::Engine::Transform& parent);

    // The name is not used: the container keeps no groups.
    void PushObject(const std::string& parentName, ::Vorek::Platform::Engine::Transform& viewTransform) override;

private:
    std::shared_ptr<::Vorek::Platform::Engine::Transform> parent_;
};

} // namespace Vorek::Views
