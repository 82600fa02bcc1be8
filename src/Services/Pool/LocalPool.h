#pragma once

#include "Platform/Engine/Objects.h"

#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace Vorek::Services::Pool {

// A private pool of one kind of item: idle items wait, switched off, under a root
// transform, and new ones are plain clones of a template (no injection).
template <class T>
class LocalPool {
    static_assert(std::is_base_of_v<::Vorek::Platform::Engine::ScenePart, T>, "pooled items are scene parts");

public:
    // The initial items are idle as they are, in the given order: the last one comes
    // out first. An item listed twice fails (std::logic_error).
    template <class Items>
    LocalPool(const Items& items, ::Vorek::Platform::Engine::Transform& root, T& sample)
        : root_(&root), sample_(&sample)
    {
        for (T* item : items) Park(*item);
    }

    // An idle item, as it waited (switched off), or a new clone of the template at
    // the scene root, as active as the template.
    T& GetItem()
    {
        if (items_.empty()) return ::Vorek::Platform::Engine::Objects().Instantiate(*sample_);
        T& item = *items_.back();
        items_.pop_back();
        idle_.erase(&item);
        return item;
    }

    // Parks the item under the root, switched off. Fails for an item that is idle
    // already: it would be handed out twice.
    void PushItem(T& item)
    {
        RefuseIdle(item);
        item.transform().SetParent(root_, true);
        item.sceneObject().SetActive(false);
        Park(item);
    }

    int count() const { return static_cast<int>(items_.size()); }

private:
    void RefuseIdle(const T& item) const
    {
        if (idle_.count(&item) != 0) throw std::logic_error("LocalPool: the item is in the pool already.");
    }
    void Park(T& item)
    {
        RefuseIdle(item);
        items_.push_back(&item);
        idle_.insert(&item);
    }

    std::vector<T*> items_;
    std::unordered_set<const T*> idle_;
    ::Vorek::Platform::Engine::Transform* root_;
    T* sample_;
};

} // namespace Vorek::Services::Pool
