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

namespace Vorek::Services::UITextHud {

// The container of HUD texts over the HUD's layout group: a text goes under it keeping
// its world position and its local scale, and keeps its offsets, so that it keeps the
// size the layout group gives it.
class UITextViewContainer final : public ::IViewParentContainer {
public:
    explicit UITextViewContainer(::Vorek::Platform::Engine::Transform& parent);

    // The name is not used: the container keeps no groups.
    void PushObject(const std::string& parentName, ::Vorek::Platform::Engine::Transform& viewTransform) override;

    ::Vorek::Platform::Engine::Transform& transform() const { return *parent_; }

private:
    std::shared_ptr<::Vorek::Platform::Engine::Transform> parent_;
};

// The container of zoom frame views over the HUD's zoom-frame place: a view goes under
// it keeping its world position and its local scale, and a UI view's layout rectangle
// is fitted to the place (both offsets zero).
class UIZoomFrameContainer final : public ::IViewParentContainer {
public:
    explicit UIZoomFrameContainer(::Vorek::Platform::Engine::Transform& parent);

    // The name is not used: the container keeps no groups.
    void PushObject(const std::string& parentName, ::Vorek::Platform::Engine::Transform& viewTransform) override;

    ::Vorek::Platform::Engine::Transform& transform() const { return *parent_; }

private:
    std::shared_ptr<::Vorek::Platform::Engine::Transform> parent_;
};

} // namespace Vorek::Services::UITextHud
