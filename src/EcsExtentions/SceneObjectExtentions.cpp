#include "EcsExtentions/SceneObjectExtentions.h"

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/ViewController.h"
#include "Platform/Engine/SceneObject.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace Vorek::EcsExtentions {

using ComponentListeners::IEventListener;

namespace {

// The listener lists of the walks under way, one per depth: a listener may bind
// further views while it registers, so each walk keeps its own list, and the lists
// are kept for the next walks (a deque keeps the outer lists in place as it grows).
std::deque<std::vector<IEventListener*>> walkLists;
std::size_t walkDepth = 0;

class ListenerWalk {
public:
    explicit ListenerWalk(const Platform::Engine::SceneObject& view)
    {
        if (walkDepth == walkLists.size()) walkLists.emplace_back();
        list_ = &walkLists[walkDepth++];
        view.GetParts(*list_);
    }
    ~ListenerWalk()
    {
        list_->clear();
        --walkDepth;
    }
    ListenerWalk(const ListenerWalk&) = delete;
    ListenerWalk& operator=(const ListenerWalk&) = delete;

    const std::vector<IEventListener*>& listeners() const { return *list_; }

private:
    std::vector<IEventListener*>* list_;
};

} // namespace

Platform::Engine::SceneObject& SceneObjectExtentions::RegisterListeners(Platform::Engine::SceneObject& view,
                                                                        Platform::Ecs::Entity& entity)
{
    const ListenerWalk walk(view);
    for (IEventListener* listener : walk.listeners()) {
        listener->RegisterListeners(entity);
        listener->UpdateListeners();
    }
    return view;
}

void SceneObjectExtentions::UnregisterListeners(Platform::Engine::SceneObject& view, Platform::Ecs::Entity& entity)
{
    const ListenerWalk walk(view);
    for (IEventListener* listener : walk.listeners()) listener->UnregisterListeners(entity);
}

ComponentListeners::IViewController&
SceneObjectExtentions::GetOrCreateViewController(Platform::Engine::SceneObject& view)
{
    if (auto* controller = view.GetPart<ComponentListeners::IViewController>()) return *controller;
    return view.AddPart<ComponentListeners::ViewController>();
}

} // namespace Vorek::EcsExtentions
