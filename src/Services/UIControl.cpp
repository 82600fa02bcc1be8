/*
 * Start turns the authored list into a lookup map and publishes the control, while
 * GetContainerById reads only that map. Entries that UpdateHierarchy puts in the list are
 * therefore not found by id until Start runs again. The map and the list both hold plain pointers
 * and own none of the containers.
 */
#include "Services/UIControl.h"

#include "Platform/Engine/Engine.h"
#include "Platform/UI/Canvas.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/ServicesContext.h"
#include "Services/ViewParentContainerBase.h"

#include <stdexcept>

namespace Vorek::Services {

void UIControl::Start()
{
    if (services_ == nullptr) throw std::logic_error("UIControl: no services context was injected.");
    if (canvas == nullptr) throw std::logic_error("UIControl: no canvas was set.");
    if (!services_->hasEngineMainCamera() || !services_->engineMainCamera().Value)
        throw std::logic_error("UIControl: the main camera service must be registered before the UI control starts.");
    // The map is filled as a local and moved into place only once the whole list went in, so a
    // duplicate id throws with hierarchyMap_, the registration and the canvas's camera untouched.
    std::unordered_map<std::string, ViewParentContainerBase*> map;
    for (const HierarchyMapData& data : hierarchyMapData)
        if (!map.emplace(data.Id, data.Container).second)
            throw std::invalid_argument("UIControl: the container id '" + data.Id + "' is listed twice.");
    hierarchyMap_ = std::move(map);
    services_->ReplaceUIControleService(Platform::Engine::SharedPart(*this));
    canvas->worldCamera = &services_->engineMainCamera().Value->Camera();
}

std::shared_ptr<::IViewParentContainer> UIControl::GetContainerById(const std::string& id)
{
    if (id.empty()) return nullptr;
    const auto found = hierarchyMap_.find(id);
    // An entry authored with a null container gets through Start and reads here like an unknown
    // id.
    if (found == hierarchyMap_.end() || found->second == nullptr) return nullptr;
    return found->second->Container();
}

void UIControl::UpdateHierarchy()
{
    std::vector<ViewParentContainerBase*> containers;
    (canvas != nullptr ? canvas->sceneObject() : sceneObject()).GetPartsInChildren(containers, true);
    hierarchyMapData.clear();
    for (ViewParentContainerBase* container : containers) {
        // The scan stops at the first match, so three containers sharing one id log two errors,
        // one for each repeat.
        for (const HierarchyMapData& listed : hierarchyMapData) {
            if (listed.Id != container->Id) continue;
            Platform::Engine::Debug::LogError("Container with id: " + container->Id + "already exist");
            break;
        }
        hierarchyMapData.push_back({container->Id, container});
    }
}

} // namespace Vorek::Services
