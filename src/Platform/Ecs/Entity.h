#pragma once

#include "Platform/Ecs/IComponent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs {

class ContextBase;

// An entity: one component slot per component index of its context. Entity objects
// belong to their context, which reuses them once destroyed and released, so an
// entity's address stays valid for the life of the context.
class Entity {
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    int creationIndex() const { return creationIndex_; }
    bool isEnabled() const { return enabled_; }
    int totalComponents() const { return static_cast<int>(components_.size()); }
    const ContextInfo& contextInfo() const;
    ContextBase& context() const { return *context_; }

    // Fails when the entity already holds a component at `index`.
    void AddComponent(int index, IComponent* component);
    // Fails when the entity holds nothing at `index`.
    void RemoveComponent(int index);
    // Adds when absent; replacing with the very same object still raises the
    // replace event and keeps the object out of the pool. Null removes.
    void ReplaceComponent(int index, IComponent* component);
    // Fails when the entity holds nothing at `index`.
    IComponent* GetComponent(int index) const;

    bool HasComponent(int index) const { return components_[static_cast<std::size_t>(index)] != nullptr; }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;
    int componentCount() const { return componentCount_; }
    void GetComponentIndices(std::vector<int>& out) const;
    void RemoveAllComponents();

    // The recycled objects of one component index, shared by the context's entities.
    std::vector<IComponent*>& GetComponentPool(int index) const;
    // A pooled object of `index` when there is one, else a new object owned by the context.
    template <class T>
    T* CreateComponent(int index);

    // Reference counting by owner: an owner retains once and releases once.
    void Retain(const void* owner);
    void Release(const void* owner);
    int retainCount() const { return static_cast<int>(owners_.size()); }
    bool IsRetainedBy(const void* owner) const;

    void Destroy();
    std::string ToString() const;

    // The entity object's permanent place among its context's entity objects.
    int slot() const { return slot_; }

private:
    friend class ContextBase;

    void Reactivate(int creationIndex);
    IComponent* Adopt(std::unique_ptr<IComponent> component);
    void MarkHeld(std::size_t index) { held_[index / 64] |= std::uint64_t{1} << (index % 64); }
    void MarkFree(std::size_t index) { held_[index / 64] &= ~(std::uint64_t{1} << (index % 64)); }
    [[noreturn]] void ThrowDestroyed(const char* verb) const;

    ContextBase* context_ = nullptr;
    std::vector<IComponent*> components_;
    // One bit per component index, set while its slot holds a component: lets
    // RemoveAllComponents find the held slots without reading every slot. The
    // bits live in the entity object itself up to 512 indices, on the heap above.
    std::array<std::uint64_t, 8> heldInline_{};
    std::unique_ptr<std::uint64_t[]> heldOnHeap_;
    std::uint64_t* held_ = heldInline_.data();
    std::vector<std::vector<IComponent*>>* pools_ = nullptr;
    std::vector<const void*> owners_;
    int creationIndex_ = 0;
    int slot_ = -1;
    int contextPosition_ = -1;
    int componentCount_ = 0;
    bool enabled_ = false;
    bool retainedAfterDestroy_ = false;
};

template <class T>
T* Entity::CreateComponent(int index)
{
    auto& pool = (*pools_)[static_cast<std::size_t>(index)];
    if (!pool.empty()) {
        IComponent* component = pool.back();
        pool.pop_back();
        return static_cast<T*>(component);
    }
    return static_cast<T*>(Adopt(std::make_unique<T>()));
}

} // namespace Vorek::Platform::Ecs
