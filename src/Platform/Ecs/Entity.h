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

// A context's count of its entities' creations and destroys (`ticks`) and of the
// destroys alone. Never goes back, not even on Reset.
struct LifeClock {
    std::uint64_t ticks = 0;
    std::uint64_t destroys = 0;
};

// An entity: one component slot per component index of its context. Entity objects
// belong to their context, which reuses them once destroyed and released, so an
// entity's address stays valid for the life of the context; but the object at an
// address may be another entity after a destroy. Code that keeps an entity across
// a destroy keeps an EntityRef, which tells.
class Entity {
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    int creationIndex() const { return creationIndex_; }
    bool isEnabled() const { return enabled_; }
    // The context's life clock counts every creation and destroy of its entities;
    // an entity's stamp is the clock's value when it was last created or destroyed,
    // so an entity with a stamp above a reading of the clock has changed since.
    std::uint64_t lifeStamp() const { return lifeStamp_; }
    const LifeClock& contextLifeClock() const { return *lifeClock_; }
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

    void Reactivate(int creationIndex, std::uint64_t lifeStamp);
    IComponent* Adopt(std::unique_ptr<IComponent> component);
    void MarkHeld(std::size_t index) { held_[index / 64] |= std::uint64_t{1} << (index % 64); }
    void MarkFree(std::size_t index) { held_[index / 64] &= ~(std::uint64_t{1} << (index % 64)); }
    [[noreturn]] void ThrowDestroyed(const char* verb) const;

    ContextBase* context_ = nullptr;
    // Read by every snapshot walk: kept on the cache line of the component slots.
    std::uint64_t lifeStamp_ = 0;
    std::vector<IComponent*> components_;
    // One bit per component index, set while its slot holds a component: lets
    // RemoveAllComponents find the held slots without reading every slot. The
    // bits live in the entity object itself up to 512 indices, on the heap above.
    std::array<std::uint64_t, 8> heldInline_{};
    std::unique_ptr<std::uint64_t[]> heldOnHeap_;
    std::uint64_t* held_ = heldInline_.data();
    std::vector<std::vector<IComponent*>>* pools_ = nullptr;
    std::vector<const void*> owners_;
    const LifeClock* lifeClock_ = nullptr;
    int creationIndex_ = 0;
    int slot_ = -1;
    int contextPosition_ = -1;
    int componentCount_ = 0;
    bool enabled_ = false;
    bool destroying_ = false;
    bool retainedAfterDestroy_ = false;
};

// A reference to one entity that survives the entity's destroy: Get() gives the
// entity while it lives, and null once it was destroyed, even when its object has
// since been reused for a new entity. Costs a pointer and a stamp; E may be
// incomplete where the reference is only stored.
template <class E>
class EntityRef {
public:
    EntityRef() = default;
    explicit EntityRef(E& entity) : entity_(&entity), stamp_(static_cast<const Entity&>(entity).lifeStamp()) {}

    E* Get() const
    {
        if (entity_ == nullptr) return nullptr;
        const Entity& entity = *entity_;
        return entity.isEnabled() && entity.lifeStamp() == stamp_ ? entity_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // The entity referred to, alive or not: for comparing and messages only.
    E* Raw() const { return entity_; }

    friend bool operator==(const EntityRef& a, const EntityRef& b)
    {
        return a.entity_ == b.entity_ && a.stamp_ == b.stamp_;
    }

private:
    E* entity_ = nullptr;
    std::uint64_t stamp_ = 0;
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
