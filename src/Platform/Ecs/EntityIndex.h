#pragma once

#include "Platform/Ecs/EcsException.h"
#include "Platform/Ecs/Group.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Vorek::Platform::Ecs {

// Text of an index key, for messages.
inline std::string KeyToString(const std::string& key) { return key; }
template <class K>
std::string KeyToString(const K& key)
{
    if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return std::to_string(key);
}

// An index over the entities of one group, keyed by a value read from a component.
// The key of an entity that joins comes from the component handed with the event,
// the key of one that leaves from the component it loses, so a replace moves the
// entity from its old key to its new one.
class AbstractEntityIndex {
public:
    AbstractEntityIndex(std::string name, GroupBase& group) : name_(std::move(name)), group_(group) {}
    // Derived indices deactivate in their own destructor, while Clear still reaches them.
    virtual ~AbstractEntityIndex() = default;
    AbstractEntityIndex(const AbstractEntityIndex&) = delete;
    AbstractEntityIndex& operator=(const AbstractEntityIndex&) = delete;

    const std::string& name() const { return name_; }

    void Activate()
    {
        if (active_) return;
        active_ = true;
        addedToken_ = group_.OnEntityAdded.Add([this](GroupBase&, Entity& e, int, IComponent* c) { OnAdded(e, c); });
        removedToken_ =
            group_.OnEntityRemoved.Add([this](GroupBase&, Entity& e, int, IComponent* c) { OnRemoved(e, c); });
        const auto members = group_.Snapshot();
        try {
            for (Entity* entity : *members) OnAdded(*entity, nullptr);
        } catch (...) {
            // An index that cannot take the present members must not stay subscribed.
            Deactivate();
            throw;
        }
    }

    void Deactivate()
    {
        if (!active_) return;
        active_ = false;
        group_.OnEntityAdded.Remove(addedToken_);
        group_.OnEntityRemoved.Remove(removedToken_);
        Clear();
    }

protected:
    virtual void OnAdded(Entity& entity, IComponent* component) = 0;
    virtual void OnRemoved(Entity& entity, IComponent* component) = 0;
    virtual void Clear() = 0;

private:
    std::string name_;
    GroupBase& group_;
    GroupBase::ChangeEvent::Token addedToken_ = 0;
    GroupBase::ChangeEvent::Token removedToken_ = 0;
    bool active_ = false;
};

// Reads the key of an entity; the component is the one of the event, or null when
// the entity is indexed from its present state.
template <class E, class K>
using KeyGetter = std::function<K(E& entity, IComponent* component)>;

// Many entities per key. GetEntities hands out the index's own live set, in the
// order the entities joined the key: callers that change keys while walking it copy it.
template <class E, class K>
class EntityIndex final : public AbstractEntityIndex {
public:
    EntityIndex(std::string name, Group<E>& group, KeyGetter<E, K> getKey)
        : AbstractEntityIndex(std::move(name), group), getKey_(std::move(getKey))
    {
        Activate();
    }
    ~EntityIndex() override { Deactivate(); }

    const std::vector<E*>& GetEntities(const K& key) { return index_[key]; }

protected:
    void OnAdded(Entity& entity, IComponent* component) override
    {
        auto& typed = static_cast<E&>(entity);
        auto& set = index_[getKey_(typed, component)];
        if (std::find(set.begin(), set.end(), &typed) == set.end()) set.push_back(&typed);
    }
    void OnRemoved(Entity& entity, IComponent* component) override
    {
        auto& typed = static_cast<E&>(entity);
        auto found = index_.find(getKey_(typed, component));
        if (found == index_.end()) return;
        auto& set = found->second;
        auto at = std::find(set.begin(), set.end(), &typed);
        if (at != set.end()) set.erase(at);
    }
    void Clear() override
    {
        for (auto& [key, set] : index_) set.clear();
    }

private:
    KeyGetter<E, K> getKey_;
    std::unordered_map<K, std::vector<E*>> index_;
};

// One entity per key; a second entity under a taken key fails and the first stays.
template <class E, class K>
class PrimaryEntityIndex final : public AbstractEntityIndex {
public:
    PrimaryEntityIndex(std::string name, Group<E>& group, KeyGetter<E, K> getKey)
        : AbstractEntityIndex(std::move(name), group), getKey_(std::move(getKey))
    {
        Activate();
    }
    ~PrimaryEntityIndex() override { Deactivate(); }

    E* GetEntity(const K& key) const
    {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }

protected:
    void OnAdded(Entity& entity, IComponent* component) override
    {
        auto& typed = static_cast<E&>(entity);
        K key = getKey_(typed, component);
        auto [at, inserted] = index_.try_emplace(key, &typed);
        if (inserted || at->second == &typed) return;
        throw EcsException("Entity for key '" + KeyToString(key) + "' already exists!",
                           "Only one entity for a primary key is allowed.");
    }
    void OnRemoved(Entity& entity, IComponent* component) override
    {
        auto found = index_.find(getKey_(static_cast<E&>(entity), component));
        // Only the entity the key belongs to gives it up. Keys go with their entity,
        // so ever-growing identifiers do not grow the index.
        if (found != index_.end() && found->second == &entity) index_.erase(found);
    }
    void Clear() override { index_.clear(); }

private:
    KeyGetter<E, K> getKey_;
    std::unordered_map<K, E*> index_;
};

} // namespace Vorek::Platform::Ecs
