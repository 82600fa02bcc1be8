#pragma once

#include "Platform/Engine/Scenes.h"
#include "Views/IViewParentContainer.h"

#include <memory>
#include <string>

namespace Vorek::Services {

// A scene object that offers a container for loaded views, found by its Id through
// the UI control.
class ViewParentContainerBase : public ::Vorek::Platform::Engine::Behaviour {
public:
    // Set when the scene is authored.
    std::string Id;

    // Made by InitContainer on first use, then kept.
    std::shared_ptr<::IViewParentContainer> Container();

protected:
    virtual std::shared_ptr<::IViewParentContainer> InitContainer() = 0;

private:
    std::shared_ptr<::IViewParentContainer> container_;
};

// A UI container over this object's own transform.
class UIViewContainerScene final : public ViewParentContainerBase {
protected:
    std::shared_ptr<::IViewParentContainer> InitContainer() override;
};

} // namespace Vorek::Services
