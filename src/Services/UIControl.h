#pragma once

#include "Platform/Engine/Scenes.h"
#include "Views/IViewParentContainer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ServicesContext;

namespace Vorek::Platform::UI {
class Canvas;
}

namespace Vorek::Services {

class ViewParentContainerBase;

// An authored entry of the UI control's list of view containers.
struct HierarchyMapData {
    std::string Id;
    ViewParentContainerBase* Container = nullptr;
};

// The UI canvas as a service: it finds the view containers of the UI by their ids.
// It registers itself in the services context when it starts, so it must start
// after the service registry has run (the main camera service must be there).
class UIControl final : public ::Vorek::Platform::Engine::Behaviour {
public:
    // The containers by id, as authored (or refilled by UpdateHierarchy).
    std::vector<HierarchyMapData> hierarchyMapData;
    // The canvas the UI is drawn on.
    ::Vorek::Platform::UI::Canvas* canvas = nullptr;

    void Inject(::ServicesContext& services) { services_ = &services; }

    // Builds the map of containers (an id listed twice fails, and nothing else
    // happens), registers the control as the services context's UIControleService
    // and sets the canvas's world camera to the main camera service's camera.
    void Start() override;

    // The container with that id, made on its first use; null for an empty id or an
    // id the map does not hold.
    std::shared_ptr<::IViewParentContainer> GetContainerById(const std::string& id);

    // The authoring action: refills the list with every container below the canvas
    // (this object when there is no canvas), inactive ones included, in hierarchy
    // order. An id met again is logged as an error and listed all the same.
    void UpdateHierarchy();

private:
    std::unordered_map<std::string, ViewParentContainerBase*> hierarchyMap_;
    ::ServicesContext* services_ = nullptr;
};

} // namespace Vorek::Services
