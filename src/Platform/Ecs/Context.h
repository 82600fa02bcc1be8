#pragma once

#include "Platform/Ecs/Collector.h"
#include "Platform/Ecs/ContextMembers.h"
#include "Platform/Ecs/EntitySet.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/Event.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Matcher.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Vorek::Platform::Ecs {

class AbstractEntityIndex;

// A world of entities of one kind: creates and reuses entities, keeps the groups
// of every matcher asked for current, owns the component objects and the named
// entity indices. Main thread only.
class ContextBase {
public:
    // How the context makes and unmakes the objects of its entity class, at the
    // places of its blocks.
    struct EntityMaker {
        Entity* (*construct)(void* memory);
        void (*destroy)(Entity* entity);
    };
    using EntityEvent = Event<ContextBase&, Entity&>;
    using GroupCreatedEvent = Event<ContextBase&, GroupBase&>;

    ContextBase(int totalComponents, std::int64_t startCreationIndex, ContextInfo contextInfo,
                EntityMaker entityMaker);
    // In debug builds, ending a context while an owner other than the context still
    // holds one of its entities, or while a collector or reactive system still
    // follows it, stops the program with what is held (OutsideHolds): that owner
    // would read and write the freed context later.
    virtual ~ContextBase();
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;

    const ContextInfo& contextInfo() const { return contextInfo_; }
    int totalComponents() const { return totalComponents_; }
    int count() const { return static_cast<int>(entities_.size()); }
    int reusableEntitiesCount() const { return static_cast<int>(reusableEntities_.size()); }
    int retainedEntitiesCount() const { return retainedEntitiesCount_; }
    // What holds the context's entities besides the context itself, or follows it:
    // the entities held by other owners, those owners that keep no record of their
    // own, and the collectors and reactive systems. Empty when nothing does.
    std::string OutsideHolds() const;
    // A number of this context alone among every context the process made, never 0.
    std::uint64_t epoch() const { return epoch_; }

    Entity& CreateEntity();
    // Removes every component (with their events), then lets the entity go once no
    // owner holds it any longer. Asking again from a handler of the same destroy
    // does nothing. A throwing handler does not stop it: every component is removed
    // and the entity let go before the first exception goes on to the caller.
    void DestroyEntity(Entity& entity);
    // Fails when an owner other than the context still holds a destroyed entity.
    void DestroyAllEntities();
    bool HasEntity(const Entity& entity) const { return entities_.Contains(entity); }
    EntitySnapshot<Entity> GetEntities() { return EntitySnapshot<Entity>(entities_.Snapshot()); }
    std::shared_ptr<const std::vector<Entity*>> EntitiesSnapshot() { return entities_.Snapshot(); }

    // The cached group of a matcher; made and filled on first request.
    GroupBase& GetGroup(const Matcher& matcher);

    // Entity indices, registered and found by name.
    void AddEntityIndex(std::unique_ptr<AbstractEntityIndex> entityIndex);
    AbstractEntityIndex& GetEntityIndex(std::string_view name) const;
    // The same, remembered under `slot`, a number the caller gives this name on every
    // call: reads after the first skip the name lookup. Indices are never removed
    // while the context lives, so a remembered index stays valid.
    AbstractEntityIndex& GetEntityIndex(std::size_t slot, std::string_view name) const
    {
        if (slot < indexSlots_.size() && indexSlots_[slot] != nullptr) return *indexSlots_[slot];
        return RememberEntityIndex(slot, name);
    }
    bool HasEntityIndex(std::string_view name) const { return entityIndices_.find(name) != entityIndices_.end(); }

    std::vector<IComponent*>& GetComponentPool(int index) { return columns_[index].pool(); }
    const LifeClock& lifeClock() const { return lifeClock_; }

    // Owners that keep their own record of what they hold (collectors, reactive
    // systems) make themselves known, so that IsRetainedBy can ask them.
    void AddHolder(const void* owner, const EntityHolder& holder) { holders_[owner] = &holder; }
    void RemoveHolder(const void* owner) { holders_.erase(owner); }
    void ClearComponentPools();
    void ClearComponentPool(int index) { GetComponentPool(index).clear(); }
    void ResetCreationIndex() { creationIndex_ = startCreationIndex_; }
    // Destroys every entity and starts the creation index again.
    void Reset();

    const std::string& ToString() const { return contextInfo_.name; }

    EntityEvent OnEntityCreated;
    EntityEvent OnEntityWillBeDestroyed;
    EntityEvent OnEntityDestroyed;
    GroupCreatedEvent OnGroupCreated;

protected:
    virtual std::unique_ptr<GroupBase> NewGroup(const Matcher& matcher);

private:
    friend class Entity;
    friend class GroupBase;

    // A component added (`added`) or removed: where no group names the index (most
    // indices of a large context) that is all, without a call; an index that one
    // group names settles it in a call of its own, without the record of the many.
    void ComponentAddedOrRemoved(Entity& entity, int index, IComponent* component, bool added)
    {
        const auto& groups = groupsForIndex_[static_cast<std::size_t>(index)];
        if (groups.empty()) return;
        if (groups.size() == 1)
            SettleGroup(entity, index, component, added);
        else
            SettleGroups(entity, index, component, added);
    }
    // Both say whether a group raised an event (so a handler may have run and changed
    // the entity); without one, only group membership changed.
    bool SettleGroup(Entity& entity, int index, IComponent* component, bool added);
    bool SettleGroups(Entity& entity, int index, IComponent* component, bool added);
    // A handler of a replace threw at the group before `from`: raises the replace on
    // the groups from there, gives the replaced object to the pool and rethrows the
    // first exception. Called from the handler of that exception.
    [[noreturn, gnu::cold, gnu::noinline]] void ReplacedAfterFailure(std::size_t from, Entity& entity, int index,
                                                                     IComponent* previous, IComponent* replacement,
                                                                     ComponentColumn& column);
    void EntityReleased(Entity& entity);
    Entity& MakeEntity();
    // The owners other than the context and the holders, by entity.
    void AddOwner(const Entity& entity, const void* owner);
    bool RemoveOwner(const Entity& entity, const void* owner);
    bool IsOwner(const Entity& entity, const void* owner) const;

    const int totalComponents_;
    const std::int64_t startCreationIndex_;
    std::int64_t creationIndex_;
    const std::uint64_t epoch_;
    LifeClock lifeClock_;
    ContextInfo contextInfo_;
    EntityMaker entityMaker_;

    // Declared first among the stores, so destroyed last: entities and handlers
    // may still point at components while they go.
    std::unique_ptr<ComponentColumn[]> columns_;

    // The blocks of entity objects, in slot order; the last one is filled up to
    // `nextPlace_`.
    std::vector<std::byte*> entityBlocks_;
    std::size_t nextPlace_ = 0;
    int entitiesMade_ = 0;
    ContextMembers entities_{entityBlocks_};
    std::vector<Entity*> reusableEntities_;
    int retainedEntitiesCount_ = 0;

    std::unordered_map<Matcher, std::unique_ptr<GroupBase>, MatcherHash> groups_;
    std::vector<GroupBase*> singleIndexGroups_;
    // The groups whose matcher names an index, with the way a change of the index
    // can move an entity (see GroupBase::HandleEntity).
    enum class Reach : std::uint8_t {
        Both,         // in the none-of part and in another part
        JoinOnAdd,    // all-of or any-of only: adding can only bring in, removing only take out
        JoinOnRemove, // none-of only: removing can only bring in, adding only take out
    };
    // Beside the group, one word of its matcher's held bits: those of its all-of
    // part (`required`) and of its none-of part (`forbidden`) in word `word`, the
    // entry's own index left out. An entity that lacks a required bit or holds a
    // forbidden one matches neither before the change of the index nor after it, so
    // its membership stays as it is (out): the entry settles it without reading the
    // group.
    struct IndexGroup {
        GroupBase* group;
        Reach reach;
        // The index stands in the all-of part, or in the none-of part alone: the
        // change that can only take the entity out (a remove, an add) takes every
        // member out, and the entry settles it without asking the matcher.
        bool leavesSurely;
        // The word below holds the whole matcher besides the index (no any-of part,
        // every other index in `word`), and the index stands in the all-of part or in
        // the none-of part alone: an entity the word does not leave out matches after
        // the change that can only bring it in, and joins without asking the matcher.
        bool joinsSurely;
        std::uint8_t mapShift; // Entity::MapShiftOf(word)
        std::uint32_t word;
        std::uint64_t required;
        std::uint64_t forbidden;
        bool Unmoved(const Entity& entity) const
        {
            const std::uint64_t held = entity.HeldBits(word, mapShift);
            return (held & required) != required || (held & forbidden) != 0;
        }
    };
    static IndexGroup SettlingEntry(GroupBase& group, int index, Reach reach);
    // The membership of the entry's group after a change of its index, for the
    // entity at `slot`.
    static GroupBase::Change Settle(const IndexGroup& entry, Entity& entity, std::size_t slot, bool added);
    std::vector<std::vector<IndexGroup>> groupsForIndex_;
    // For an index that many groups name, the entries an entity can move at all:
    // each entry with another all-of index is keyed by the first of them, and an
    // entity that lacks a key is out of every group of that key before and after
    // the change (see IndexGroup). The entries are sets of positions in the
    // index's list, so the entries visited keep the list's order: those without a
    // key (`open`) and those of every key the entity holds. A command flagged for
    // execution so visits the groups of its own actions, not those of every action.
    struct Sieve {
        static constexpr std::size_t maxPositionWords = 4;
        // Words of a set of positions; 0 while the list is short enough to walk.
        std::size_t positionWords = 0;
        std::vector<std::uint64_t> open;
        // The keys held in one word of bits.
        struct KeyWord {
            std::uint32_t word;
            std::uint32_t mapShift; // Entity::MapShiftOf(word)
            std::uint64_t keys;
        };
        std::vector<KeyWord> keyWords;
        // The sets of positions, one a key in ascending order of keys, and the set of
        // each key by the place of its bit: 64 places for each entry of `keyWords`.
        std::vector<std::uint64_t> positions;
        std::vector<std::uint16_t> keySets;
    };
    void BuildSieve(std::size_t index);
    std::vector<Sieve> sieves_;
    // One bit an index, a 64-index word at a time, set once a group names the index:
    // a destroy reads a word of it to pool the components no group names without a
    // look at their lists of groups (their removal can move no group).
    std::vector<std::uint64_t> namedIndices_;
    // A group whose membership changed at a change of an index: its position in
    // the index's list and the change, in the list's order.
    struct Moved {
        std::uint32_t at;
        GroupBase::Change change;
    };
    std::deque<std::vector<Moved>> changeBuffers_; // stable under nesting
    std::size_t changeDepth_ = 0;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Found by name without building a string.
    AbstractEntityIndex& RememberEntityIndex(std::size_t slot, std::string_view name) const;

    std::unordered_map<std::string, std::unique_ptr<AbstractEntityIndex>, NameHash, std::equal_to<>> entityIndices_;
    mutable std::vector<AbstractEntityIndex*> indexSlots_;

    struct OwnerOf {
        const Entity* entity;
        const void* owner;
        bool operator==(const OwnerOf&) const = default;
    };
    struct OwnerOfHash {
        std::size_t operator()(const OwnerOf& o) const
        {
            const auto a = reinterpret_cast<std::uintptr_t>(o.entity);
            const auto b = reinterpret_cast<std::uintptr_t>(o.owner);
            return std::hash<std::uintptr_t>{}(a ^ (b * 0x9e3779b97f4a7c15ULL));
        }
    };
    std::unordered_set<OwnerOf, OwnerOfHash> owners_;
    // The holds of an entity past what its block's byte counts (see
    // EntityBlock::retains), a multiple of EntityBlock::retainsMoved, only while
    // there are any.
    std::unordered_map<const Entity*, int> retainsBeyond_;
    std::unordered_map<const void*, const EntityHolder*> holders_;
};

// The typed face of a context over its entity class E.
template <class E>
class Context : public ContextBase {
public:
    static_assert(sizeof(E) <= EntityBlock::placeBytes && alignof(E) <= EntityBlock::placeBytes,
                  "an entity class adds no data to Entity's: its objects fit the places of a block");

    Context(int totalComponents, std::int64_t startCreationIndex, ContextInfo contextInfo)
        : ContextBase(totalComponents, startCreationIndex, std::move(contextInfo),
                      EntityMaker{[](void* memory) -> Entity* { return ::new (memory) E(); },
                                  [](Entity* entity) { static_cast<E*>(entity)->~E(); }})
    {
    }

    E& CreateEntity() { return static_cast<E&>(ContextBase::CreateEntity()); }
    EntitySnapshot<E> GetEntities() { return EntitySnapshot<E>(EntitiesSnapshot()); }
    Group<E>& GetGroup(const Matcher& matcher) { return static_cast<Group<E>&>(ContextBase::GetGroup(matcher)); }

    std::unique_ptr<Collector<E>> CreateCollector(const Matcher& matcher, GroupEvent groupEvent = GroupEvent::Added)
    {
        return std::make_unique<Collector<E>>(std::vector<GroupBase*>{&GetGroup(matcher)},
                                              std::vector<GroupEvent>{groupEvent});
    }
    std::unique_ptr<Collector<E>> CreateCollector(std::initializer_list<TriggerOnEvent> triggers)
    {
        std::vector<GroupBase*> groups;
        std::vector<GroupEvent> events;
        for (const auto& trigger : triggers) {
            groups.push_back(&GetGroup(trigger.matcher));
            events.push_back(trigger.groupEvent);
        }
        return std::make_unique<Collector<E>>(std::move(groups), std::move(events));
    }

protected:
    std::unique_ptr<GroupBase> NewGroup(const Matcher& matcher) override { return std::make_unique<Group<E>>(matcher); }
};

} // namespace Vorek::Platform::Ecs
