#pragma once

// The behaviour every generated accessor shares, written once.

#include "Platform/Ecs/EcsException.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/Matcher.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs {

// The entity a shared-member interface is part of. The interfaces are empty bases
// without virtual functions, placed by the ABI at offset zero of their entity
// class, where its Entity base also lies; tests/Generated checks the placement for
// every entity class and interface.
inline Entity& EntityOfInterface(const void* face)
{
    return *std::launder(static_cast<Entity*>(const_cast<void*>(face)));
}

// Flag write: nothing when unchanged; true attaches a pooled object of the index,
// or the entity class's shared one when the pool is empty; false removes.
inline void SetFlag(Entity& entity, int index, IComponent& shared, bool value)
{
    if (value == entity.HasComponent(index)) return;
    if (!value) {
        entity.RemoveComponent(index);
        return;
    }
    auto& pool = entity.GetComponentPool(index);
    IComponent* component = &shared;
    if (!pool.empty()) {
        component = pool.back();
        pool.pop_back();
    }
    entity.AddComponent(index, component);
}

// Appends a listener to the entity's listener list (made when absent) and replaces
// the list component around the same list object. A new list reuses the one a
// recycled component object still holds when nobody else does, so binding views
// over and over allocates no lists once the component pool is warm.
template <class TListComponent, class TListener>
void AddListener(Entity& entity, int index, TListener* listener)
{
    std::shared_ptr<std::vector<TListener*>> list;
    if (entity.HasComponent(index)) list = static_cast<TListComponent*>(entity.GetComponent(index))->value;
    auto* component = entity.CreateComponent<TListComponent>(index);
    if (!list) {
        if (component->value && component->value.use_count() == 1) {
            list = std::move(component->value);
            list->clear();
        } else {
            list = std::make_shared<std::vector<TListener*>>();
        }
    }
    list->push_back(listener);
    component->value = std::move(list);
    entity.ReplaceComponent(index, component);
}

// Removes the first occurrence of a listener; the list component goes when it is
// left empty and `removeComponentWhenEmpty`, else it is replaced around the same list.
template <class TListComponent, class TListener>
void RemoveListener(Entity& entity, int index, TListener* listener, bool removeComponentWhenEmpty)
{
    std::shared_ptr<std::vector<TListener*>> list = static_cast<TListComponent*>(entity.GetComponent(index))->value;
    if (list) {
        auto found = std::find(list->begin(), list->end(), listener);
        if (found != list->end()) list->erase(found);
    }
    if (removeComponentWhenEmpty && (!list || list->empty())) {
        entity.RemoveComponent(index);
        return;
    }
    auto* component = entity.CreateComponent<TListComponent>(index);
    component->value = std::move(list);
    entity.ReplaceComponent(index, component);
}

// The holder of a unique member, for reads and removal that need one.
template <class E>
E& UniqueHolder(E* holder, const char* contextName, const char* member)
{
    if (holder == nullptr)
        throw EcsException(std::string("No entity of ") + contextName + " holds " + member + "!",
                           std::string("Check has") + member + " before reading or removing it.");
    return *holder;
}

// The all-of matcher of one index, made on first use and kept in `slot`.
inline const Matcher& CachedMatcher(std::unique_ptr<Matcher>& slot, int index, std::span<const std::string> names)
{
    if (!slot) {
        slot = std::make_unique<Matcher>(Matcher::AllOf({index}));
        slot->componentNames(names);
    }
    return *slot;
}

} // namespace Vorek::Platform::Ecs
