#pragma once

// The behaviour every generated accessor shares, written once.

#include "Platform/Ecs/EcsException.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/Matcher.h"

#include <algorithm>
#include <cstddef>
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

// The listeners of one dispatch, copied before the first of them is called, so
// that a listener adding or removing listeners changes the next dispatch and not
// this one. A short list is copied into the object itself, without a call; a
// longer one into `spill`, a buffer the caller keeps for reuse.
template <class TListener>
class ListenerCopy {
public:
    ListenerCopy(const std::vector<TListener*>* list, std::vector<TListener*>& spill)
    {
        if (list == nullptr) return;
        const std::size_t count = list->size();
        TListener* const* from = list->data();
        if (count > inPlace) {
            spill.assign(from, from + count);
            begin_ = spill.data();
            end_ = begin_ + count;
            return;
        }
        // One move a listener, in a loop the compiler keeps as it is (a copy call
        // would cost more than the few moves).
        for (std::size_t i = 0; i < count; ++i) {
            TListener* listener = from[i];
            asm("" : "+r"(listener));
            copied_[i] = listener;
        }
        begin_ = copied_;
        end_ = copied_ + count;
    }
    ListenerCopy(const ListenerCopy&) = delete;
    ListenerCopy& operator=(const ListenerCopy&) = delete;

    TListener* const* begin() const { return begin_; }
    TListener* const* end() const { return end_; }

private:
    static constexpr std::size_t inPlace = 8;
    TListener* copied_[inPlace];
    TListener* const* begin_ = nullptr;
    TListener* const* end_ = nullptr;
};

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
