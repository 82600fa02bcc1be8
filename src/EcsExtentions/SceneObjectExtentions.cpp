#include "EcsExtentions/SceneObjectExtentions.h"

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/ViewController.h"
#include "Platform/Engine/SceneObject.h"

#include <vector>

namespace Vorek::EcsExtentions {

using ComponentListeners::IEventListener;

Platform::Engine::SceneObject& SceneObjectExtentions::RegisterListeners(Platform::Engine::SceneObject& view,
                                                                        Platform::Ecs::Entity& entity)
{
    // A listener may bind further views while it registers: each call walks its own list.
    std::vector<IEventListener*> listeners;
    for (IEventListener* listener : view.GetParts(listeners)) {
        listener->RegisterListeners(entity);
        listener->UpdateListeners();
    }
    return view;
}

void SceneObjectExtentions::UnregisterListeners(Platform::Engine::SceneObject& view, Platform::Ecs::Entity& entity)
{
    std::vector<IEventListener*> listeners;
    for (IEventListener* listener : view.GetParts(listeners)) listener->UnregisterListeners(entity);
}

ComponentListeners::IViewController&
SceneObjectExtentions::GetOrCreateViewController(Platform::Engine::SceneObject& view)
{
    if (auto* controller = view.GetPart<ComponentListeners::IViewController>()) return *controller;
    return view.AddPart<ComponentListeners::ViewController>();
}

} // namespace Vorek::EcsExtentions
