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

class ContextBase;

// A read-only copy of a set of entities, typed as the context's entity class. It
// stays valid, and unchanged, while the group it came from changes. A walk passes
// over the entities created or destroyed after the snapshot was taken (so an
// entity object reused meanwhile is never taken for the entity it was), and
// operator[] gives null for them; size() counts the snapshot as it was taken.
template <class E>
class EntitySnapshot {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E*;
        using difference_type = std::ptrdiff_t;
        using pointer = E* const*;
        using reference = E*;

        iterator() = default;
        iterator(Entity* const* at, Entity* const* end, const EntitySnapshot& snapshot)
            : at_(at), end_(end), destroys_(snapshot.destroys_), destroysAtTake_(snapshot.destroysAtTake_),
              takenAt_(snapshot.takenAt_)
        {
            Skip();
        }
        E* operator*() const { return static_cast<E*>(*at_); }
        iterator& operator++()
        {
            ++at_;
            Skip();
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

    private:
        // No entity of a snapshot can have gone unless one was destroyed since it
        // was taken: until then the walk reads no entity to check it.
        void Skip()
        {
            while (at_ != end_ && *destroys_ != destroysAtTake_ && (*at_)->lifeStamp() > takenAt_) ++at_;
        }

        Entity* const* at_ = nullptr;
        Entity* const* end_ = nullptr;
        const std::uint64_t* destroys_ = &noDestroys;
        std::uint64_t destroysAtTake_ = 0;
        std::uint64_t takenAt_ = 0;
    };

    EntitySnapshot() = default;
    explicit EntitySnapshot(std::shared_ptr<const std::vector<Entity*>> entities) : entities_(std::move(entities))
    {
        // Every entity of a snapshot belongs to one context: any of them reads its clock.
        if (entities_ && !entities_->empty()) {
            const LifeClock& clock = entities_->front()->contextLifeClock();
            takenAt_ = clock.ticks;
            destroys_ = &clock.destroys;
            destroysAtTake_ = clock.destroys;
        }
    }

    std::size_t size() const { return entities_ ? entities_->size() : 0; }
    bool empty() const { return size() == 0; }
    E* operator[](std::size_t i) const
    {
        Entity* entity = (*entities_)[i];
        return entity->lifeStamp() > takenAt_ ? nullptr : static_cast<E*>(entity);
    }
    iterator begin() const
    {
        if (!entities_) return iterator();
        return iterator(entities_->data(), entities_->data() + entities_->size(), *this);
    }
    iterator end() const
    {
        if (!entities_) return iterator();
        Entity* const* last = entities_->data() + entities_->size();
        return iterator(last, last, *this);
    }

private:
    static constexpr std::uint64_t noDestroys = 0;

    std::shared_ptr<const std::vector<Entity*>> entities_;
    const std::uint64_t* destroys_ = &noDestroys;
    std::uint64_t destroysAtTake_ = 0;
    std::uint64_t takenAt_ = 0;
};

// A dense set of entities with O(1) add, remove and contains (by entity slot) and
// an order that depends only on the sequence of operations. Its snapshot is cached
// until the set changes, and its buffer is reused once nobody holds it. Clear is
// O(1) too, without reading a member: a member's place counts only while it was
// made in the list's current round, and Clear starts a new round.
class EntityList {
public:
    std::size_t size() const { return entities_.size(); }
    bool empty() const { return entities_.empty(); }
    bool Contains(const Entity& entity) const { return ContainsAt(static_cast<std::size_t>(entity.slot())); }
    // The same for the entity at `slot`, for a caller that has the slot at hand.
    bool ContainsAt(std::size_t slot) const { return slot < places_.size() && places_[slot].round == round_; }
    bool Add(Entity& entity) { return AddAt(entity, static_cast<std::size_t>(entity.slot())); }
    // The same with the entity's slot at hand. Inline wherever it is called: the
    // collect of a held entity is this one test.
    [[gnu::always_inline]] bool AddAt(Entity& entity, std::size_t slot)
    {
        if (slot >= places_.size()) Grow(slot);
        Place& place = places_[slot];
        if (place.round == round_) return false;
        place = {static_cast<std::int32_t>(entities_.size()), round_};
        entities_.push_back(&entity);
        snapshotValid_ = false;
        return true;
    }
    // The add of AddAt where it needs no more room, making no call: 1 when added, 0
    // when a member already, -1 (and nothing changed) when the list must grow first.
    [[gnu::always_inline]] int AddInPlace(Entity& entity, std::size_t slot)
    {
        if (slot >= places_.size()) return -1;
        Place& place = places_[slot];
        if (place.round == round_) return 0;
        if (entities_.size() == entities_.capacity()) return -1;
        place = {static_cast<std::int32_t>(entities_.size()), round_};
        entities_.push_back(&entity);
        snapshotValid_ = false;
        return 1;
    }
    bool Remove(Entity& entity) { return RemoveAt(static_cast<std::size_t>(entity.slot())); }
    // The same for the entity at `slot`, for a caller that has the slot at hand;
    // inline in the settles, as the add is.
    [[gnu::always_inline]] bool RemoveAt(std::size_t slot)
    {
        if (slot >= places_.size() || places_[slot].round != round_) return false;
        const auto at = static_cast<std::size_t>(places_[slot].at);
        Entity* last = entities_.back();
        entities_[at] = last;
        places_[static_cast<std::size_t>(last->slot())].at = static_cast<std::int32_t>(at);
        entities_.pop_back();
        places_[slot] = {-1, noRound};
        snapshotValid_ = false;
        return true;
    }
    void Clear();
    const std::vector<Entity*>& live() const { return entities_; }
    std::shared_ptr<const std::vector<Entity*>> Snapshot();

private:
    // Where a member is in `entities_`, and in which round it was placed there.
    struct Place {
        std::int32_t at;
        std::uint32_t round;
    };
    static constexpr std::uint32_t noRound = 0;

    void Grow(std::size_t slot);

    std::vector<Entity*> entities_;
    std::vector<Place> places_;
    std::uint32_t round_ = 1;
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
    // The context that made the group.
    ContextBase* context() const { return context_; }
    int count() const { return static_cast<int>(entities_.size()); }
    // The member list itself, for a reader that only asks whether it is empty.
    const EntityList& members() const { return entities_; }
    bool ContainsEntity(const Entity& entity) const { return entities_.Contains(entity); }
    // The same for the entity at `slot`.
    bool ContainsEntityAt(std::size_t slot) const { return entities_.ContainsAt(slot); }
    // The one entity of the group, or null when it is empty; fails when it holds more.
    Entity* SingleEntity() const
    {
        const auto& entities = entities_.live();
        if (entities.size() > 1) [[unlikely]]
            FailSeveral();
        return entities.empty() ? nullptr : entities.front();
    }
    // The failure of SingleEntity on a group of several, naming them.
    [[noreturn, gnu::cold]] void FailSeveral() const;
    std::shared_ptr<const std::vector<Entity*>> Snapshot() { return entities_.Snapshot(); }

    // Raised with the entity, the component index that changed and the component
    // (the removed one on removal). A replace raises removed, added, then updated;
    // a throwing handler does not keep the others from running (the first exception
    // goes on once all have run).
    ChangeEvent OnEntityAdded{&heard_, addedBit};
    ChangeEvent OnEntityRemoved{&heard_, removedBit};
    UpdateEvent OnEntityUpdated{&heard_, updatedBit};

    // Context side: membership is settled for every group first, events follow.
    enum class Change : std::uint8_t { None, Added, Removed };
    void HandleEntitySilently(Entity& entity);
    Change HandleEntity(Entity& entity)
    {
        if (matcher_.Matches(entity)) return entities_.Add(entity) ? Change::Added : Change::None;
        return entities_.Remove(entity) ? Change::Removed : Change::None;
    }
    // The same for a change that can only bring the entity in (`canJoin`) or only
    // take it out, which holds for a component index that stands in the matcher's
    // all-of and any-of parts only, or in its none-of part only: a member that can
    // only join, or an outsider that can only leave, stays as it is unread. Sound
    // because the membership of every entity is settled at every change.
    Change HandleEntity(Entity& entity, bool canJoin)
    {
        const bool member = entities_.Contains(entity);
        if (canJoin) {
            if (member || !matcher_.Matches(entity)) return Change::None;
            entities_.Add(entity);
            return Change::Added;
        }
        if (!member || matcher_.Matches(entity)) return Change::None;
        entities_.Remove(entity);
        return Change::Removed;
    }
    void Raise(Change change, Entity& entity, int index, IComponent* component);
    void RaiseReplaced(Entity& entity, int index, IComponent* previous, IComponent* replacement);
    // A replace on a member: one dispatch, raising the events somebody listens to.
    void UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* replacement)
    {
        if (heard_ != 0 && entities_.Contains(entity)) RaiseReplaced(entity, index, previous, replacement);
    }
    // Somebody listens to the group: only then can a replace raise anything here.
    bool heard() const { return heard_ != 0; }
    // The object of the group's one handler when that handler is `call` on the added
    // event and the group has no other (see Event::SoleTarget), else null: a replace
    // on a member then makes that one call inline, as it raises nothing else.
    void* SoleAddedTarget(ChangeEvent::Call call) const
    {
        return heard_ == addedBit ? OnEntityAdded.SoleTarget(call) : nullptr;
    }
    void RemoveAllEventHandlers();
    // The entity whose component is being replaced while the removed and added
    // events of that replace run, else null: lets an index keep an entity's place
    // when the replace keeps its key.
    const Entity* replacingEntity() const { return replacing_; }

protected:
    const std::vector<Entity*>& live() const { return entities_.live(); }

private:
    friend class ContextBase;

    static constexpr std::uint8_t addedBit = 1;
    static constexpr std::uint8_t removedBit = 2;
    static constexpr std::uint8_t updatedBit = 4;

    // Which of the three events has handlers, kept by the events themselves.
    std::uint8_t heard_ = 0;
    Matcher matcher_;
    ContextBase* context_ = nullptr;
    EntityList entities_;
    const Entity* replacing_ = nullptr;
};

template <class E>
class Group : public GroupBase {
public:
    using GroupBase::GroupBase;

    E* GetSingleEntity() const { return static_cast<E*>(SingleEntity()); }
    // An empty group answers without its shared buffer: most groups a pass walks
    // have nothing in them, and the walk then costs the count alone.
    EntitySnapshot<E> GetEntities() { return count() == 0 ? EntitySnapshot<E>() : EntitySnapshot<E>(Snapshot()); }
    std::vector<E*>& GetEntities(std::vector<E*>& buffer) const
    {
        buffer.clear();
        for (Entity* entity : live()) buffer.push_back(static_cast<E*>(entity));
        return buffer;
    }
};

} // namespace Vorek::Platform::Ecs
