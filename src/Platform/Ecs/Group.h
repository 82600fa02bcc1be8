#pragma once

#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/Event.h"
#include "Platform/Ecs/Matcher.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace Vorek::Platform::Ecs {

// A read-only copy of a set of entities, typed as the context's entity class. It
// stays valid, and unchanged, while the group it came from changes.
template <class E>
class EntitySnapshot {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = E*;
        using difference_type = std::ptrdiff_t;
        using pointer = E* const*;
        using reference = E*;

        iterator() = default;
        explicit iterator(Entity* const* at) : at_(at) {}
        E* operator*() const { return static_cast<E*>(*at_); }
        iterator& operator++()
        {
            ++at_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++at_;
            return before;
        }
        difference_type operator-(const iterator& other) const { return at_ - other.at_; }
        bool operator==(const iterator& other) const = default;

    private:
        Entity* const* at_ = nullptr;
    };

    EntitySnapshot() = default;
    explicit EntitySnapshot(std::shared_ptr<const std::vector<Entity*>> entities) : entities_(std::move(entities)) {}

    std::size_t size() const { return entities_ ? entities_->size() : 0; }
    bool empty() const { return size() == 0; }
    E* operator[](std::size_t i) const { return static_cast<E*>((*entities_)[i]); }
    iterator begin() const { return iterator(entities_ ? entities_->data() : nullptr); }
    iterator end() const { return iterator(entities_ ? entities_->data() + entities_->size() : nullptr); }

private:
    std::shared_ptr<const std::vector<Entity*>> entities_;
};

// A dense set of entities with O(1) add, remove and contains (by entity slot) and
// an order that depends only on the sequence of operations. Its snapshot is cached
// until the set changes, and its buffer is reused once nobody holds it.
class EntityList {
public:
    std::size_t size() const { return entities_.size(); }
    bool Contains(const Entity& entity) const
    {
        const auto slot = static_cast<std::size_t>(entity.slot());
        return slot < positions_.size() && positions_[slot] >= 0;
    }
    bool Add(Entity& entity);
    bool Remove(Entity& entity);
    void Clear();
    const std::vector<Entity*>& live() const { return entities_; }
    std::shared_ptr<const std::vector<Entity*>> Snapshot();

private:
    std::vector<Entity*> entities_;
    std::vector<std::int32_t> positions_;
    std::shared_ptr<std::vector<Entity*>> snapshot_;
    bool snapshotValid_ = false;
};

// The entities of one context that a matcher selects, kept current by the context
// as components change. Only components the matcher names are looked at.
class GroupBase {
public:
    using ChangeEvent = Event<GroupBase&, Entity&, int, IComponent*>;
    using UpdateEvent = Event<GroupBase&, Entity&, int, IComponent*, IComponent*>;

    explicit GroupBase(Matcher matcher) : matcher_(std::move(matcher)) {}
    virtual ~GroupBase() = default;
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;

    const Matcher& matcher() const { return matcher_; }
    int count() const { return static_cast<int>(entities_.size()); }
    bool ContainsEntity(const Entity& entity) const { return entities_.Contains(entity); }
    // The one entity of the group, or null when it is empty; fails when it holds more.
    Entity* SingleEntity() const;
    std::shared_ptr<const std::vector<Entity*>> Snapshot() { return entities_.Snapshot(); }

    // Raised with the entity, the component index that changed and the component
    // (the removed one on removal). A replace raises removed, added, then updated.
    ChangeEvent OnEntityAdded;
    ChangeEvent OnEntityRemoved;
    UpdateEvent OnEntityUpdated;

    // Context side: membership is settled for every group first, events follow.
    enum class Change : std::uint8_t { None, Added, Removed };
    void HandleEntitySilently(Entity& entity);
    Change HandleEntity(Entity& entity);
    void Raise(Change change, Entity& entity, int index, IComponent* component);
    void UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* replacement);
    void RemoveAllEventHandlers();

protected:
    const std::vector<Entity*>& live() const { return entities_.live(); }

private:
    Matcher matcher_;
    EntityList entities_;
};

template <class E>
class Group : public GroupBase {
public:
    using GroupBase::GroupBase;

    E* GetSingleEntity() const { return static_cast<E*>(SingleEntity()); }
    EntitySnapshot<E> GetEntities() { return EntitySnapshot<E>(Snapshot()); }
    std::vector<E*>& GetEntities(std::vector<E*>& buffer) const
    {
        buffer.clear();
        for (Entity* entity : live()) buffer.push_back(static_cast<E*>(entity));
        return buffer;
    }
};

} // namespace Vorek::Platform::Ecs
