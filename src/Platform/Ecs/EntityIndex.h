#pragma once

#include "Platform/Ecs/EcsException.h"
#include "Platform/Ecs/EntitySet.h"
#include "Platform/Core/FlatKeyMap.h"
#include "Platform/Ecs/Group.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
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
    // The group's events call `added` and `removed` with the index (the final index
    // hands its own, which reach its handlers without a virtual call).
    AbstractEntityIndex(std::string name, GroupBase& group, GroupBase::ChangeEvent::Call added,
                        GroupBase::ChangeEvent::Call removed)
        : name_(std::move(name)), group_(group), added_(added), removed_(removed)
    {
    }
    // Derived indices deactivate in their own destructor, while Clear still reaches them.
    virtual ~AbstractEntityIndex() = default;
    AbstractEntityIndex(const AbstractEntityIndex&) = delete;
    AbstractEntityIndex& operator=(const AbstractEntityIndex&) = delete;

    const std::string& name() const { return name_; }

    void Activate()
    {
        if (active_) return;
        active_ = true;
        addedToken_ = group_.OnEntityAdded.Add(added_, this);
        removedToken_ = group_.OnEntityRemoved.Add(removed_, this);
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
    GroupBase& group() const { return group_; }

    // The handlers of a final index: its own OnAdded and OnRemoved, called directly.
    template <class Index>
    static void AddedTo(void* index, GroupBase&, Entity& entity, int, IComponent* component)
    {
        static_cast<Index*>(static_cast<AbstractEntityIndex*>(index))->Index::OnAdded(entity, component);
    }
    template <class Index>
    static void RemovedFrom(void* index, GroupBase&, Entity& entity, int, IComponent* component)
    {
        static_cast<Index*>(static_cast<AbstractEntityIndex*>(index))->Index::OnRemoved(entity, component);
    }

private:
    static void Added(void* index, GroupBase&, Entity& entity, int, IComponent* component)
    {
        static_cast<AbstractEntityIndex*>(index)->OnAdded(entity, component);
    }
    static void Removed(void* index, GroupBase&, Entity& entity, int, IComponent* component)
    {
        static_cast<AbstractEntityIndex*>(index)->OnRemoved(entity, component);
    }

    std::string name_;
    GroupBase& group_;
    GroupBase::ChangeEvent::Token addedToken_ = 0;
    GroupBase::ChangeEvent::Token removedToken_ = 0;
    GroupBase::ChangeEvent::Call added_ = &Added;
    GroupBase::ChangeEvent::Call removed_ = &Removed;
    bool active_ = false;
};

// Reads the key of an entity; the component is the one of the event, or null when
// the entity is indexed from its present state.
template <class E, class K>
using KeyGetter = std::function<K(E& entity, IComponent* component)>;

// Reads the key of an entity in place, from the same component as a KeyGetter: what
// the generated indices give, so that a text key is not copied at every change.
template <class E, class K>
using KeyReader = const K& (*)(E& entity, IComponent* component);

// Where an index takes its keys from: a reader, or else a getter.
template <class E, class K>
class KeySource {
public:
    explicit KeySource(KeyGetter<E, K> getKey) : getKey_(std::move(getKey)) {}
    explicit KeySource(KeyReader<E, K> readKey) : readKey_(readKey) {}

    // Calls use(key) with the entity's key.
    template <class Use>
    void With(E& entity, IComponent* component, Use&& use) const
    {
        if (readKey_ != nullptr) {
            use(readKey_(entity, component));
            return;
        }
        const K key = getKey_(entity, component);
        use(key);
    }

private:
    KeyGetter<E, K> getKey_;
    KeyReader<E, K> readKey_ = nullptr;
};

// Many entities per key. GetEntities hands out the index's own live set of a key,
// in the order the entities joined the key; a replace that keeps the key keeps the
// entity's place. Joining and leaving cost O(1) amortised. A key's set is made
// when the first entity joins it; looking up a key that no entity ever joined
// inserts nothing and gives a shared empty set, which does not follow later joins.
// Every set stays where it is for the index's life, so a held set can always be
// read. It follows its key while it has entities; once empty, it may be taken from
// its key when the index drops its empty sets (keys used once must not grow the
// index for ever) and given to a later key: look a key up again once new keys came
// while its set was empty.
template <class E, class K>
class EntityIndex final : public AbstractEntityIndex {
    using Self = EntityIndex;
    friend class AbstractEntityIndex; // its handlers call this index's own

public:
    EntityIndex(std::string name, Group<E>& group, KeyGetter<E, K> getKey)
        : AbstractEntityIndex(std::move(name), group, &AddedTo<Self>, &RemovedFrom<Self>), key_(std::move(getKey))
    {
        Activate();
    }
    EntityIndex(std::string name, Group<E>& group, KeyReader<E, K> readKey)
        : AbstractEntityIndex(std::move(name), group, &AddedTo<Self>, &RemovedFrom<Self>), key_(readKey)
    {
        Activate();
    }
    ~EntityIndex() override { Deactivate(); }

    const EntitySet<E>& GetEntities(const K& key) const
    {
        static const EntitySet<E> none;
        if constexpr (flat) {
            EntitySet<E>* const found = index_.Find(key);
            return found == nullptr ? none : *found;
        } else {
            const auto found = index_.find(key);
            return found == index_.end() ? none : found->second;
        }
    }
    // The number of keys that have a set.
    std::size_t keyCount() const { return index_.size(); }

protected:
    void OnAdded(Entity& entity, IComponent* component) override
    {
        auto& typed = static_cast<E&>(entity);
        if (IsReplacing(entity) && !group().ContainsEntity(entity)) return; // it left meanwhile
        key_.With(typed, component, [this, &typed](const K& key) { Join(typed, key); });
    }
    void OnRemoved(Entity& entity, IComponent*) override
    {
        // The removal half of a replace, the entity staying in the group: the added
        // half decides whether it moves.
        if (IsReplacing(entity) && group().ContainsEntity(entity)) return;
        Leave(entity);
    }
    void Clear() override
    {
        const auto empty = [this](EntitySet<E>& set) {
            for (E* entity : set) places_[static_cast<std::size_t>(entity->slot())].set = nullptr;
            set.slots_.clear();
            set.count_ = 0;
            set.first_ = 0;
        };
        if constexpr (flat) {
            ForEachMade([&empty](Made& made) {
                if (made.keyed) empty(made.set);
            });
        } else {
            for (auto& entry : index_) empty(entry.second);
        }
        emptySets_ = index_.size();
    }

private:
    // Integer and enum keys map to their sets in a flat table; the sets themselves
    // sit in blocks that are never moved, so each stays where it is.
    static constexpr bool flat = std::is_integral_v<K> || std::is_enum_v<K>;
    struct Made {
        EntitySet<E> set;
        K key{};
        bool keyed = false;
    };
    using Map = std::unordered_map<K, EntitySet<E>>;

    struct Place {
        EntitySet<E>* set = nullptr;
        std::size_t at = 0;
    };

    void Join(E& typed, const K& key)
    {
        EntitySet<E>* found = nullptr;
        if constexpr (flat) {
            found = index_.Find(key);
        } else {
            const auto at = index_.find(key);
            if (at != index_.end()) found = &at->second;
        }
        if (found == nullptr) {
            SweepEmptySets();
            found = &NewSet(key);
            ++emptySets_;
        }
        EntitySet<E>& set = *found;
        Place& place = PlaceOf(typed);
        if (place.set == &set) return; // a replace that kept the key
        if (place.set != nullptr) Leave(typed);
        if (set.count_ == 0) --emptySets_;
        place = {&set, set.slots_.size()};
        set.slots_.push_back(&typed);
        ++set.count_;
    }

    bool IsReplacing(const Entity& entity) const { return group().replacingEntity() == &entity; }

    Place& PlaceOf(const Entity& entity)
    {
        const auto slot = static_cast<std::size_t>(entity.slot());
        if (slot >= places_.size()) places_.resize(slot + 1 + slot / 2);
        return places_[slot];
    }

    // Takes the entity out of its key's set, if it is in one.
    void Leave(const Entity& entity)
    {
        const auto slot = static_cast<std::size_t>(entity.slot());
        if (slot >= places_.size() || places_[slot].set == nullptr) return;
        Place& place = places_[slot];
        EntitySet<E>& set = *place.set;
        auto& slots = set.slots_;
        slots[place.at] = nullptr;
        if (--set.count_ == 0) ++emptySets_;
        if (place.at == set.first_)
            while (set.first_ < slots.size() && slots[set.first_] == nullptr) ++set.first_;
        place.set = nullptr;
        while (!slots.empty() && slots.back() == nullptr) slots.pop_back();
        if (set.first_ > slots.size()) set.first_ = slots.size();
        const std::size_t gaps = slots.size() - set.count_;
        if (gaps > set.count_ && gaps >= 8) Compact(set);
    }

    // A key's set stays when its last entity leaves, so that a reference to it stays
    // good; but keys that are never used again (ids of one-pass entities) must not
    // grow the index for ever. When a new key comes and the empty sets outnumber the
    // others (and are more than a few), the empty sets leave their keys. Their nodes
    // are kept, each set where it was, for the keys that come next: a held set is
    // never freed, and the index holds no more sets than it once had keys.
    void SweepEmptySets()
    {
        if (emptySets_ < 64 || emptySets_ <= index_.size() - emptySets_) return;
        if constexpr (flat) {
            // Every set empty (the one-pass entities all gone): the table is emptied at once.
            const bool all = emptySets_ == index_.size();
            ForEachMade([this, all](Made& made) {
                if (!made.keyed || made.set.count_ != 0) return;
                if (!all) index_.Erase(made.key);
                made.keyed = false;
                spare_.push_back(&made);
            });
            if (all) index_.Clear();
        } else {
            for (auto it = index_.begin(); it != index_.end();) {
                const auto next = std::next(it);
                if (it->second.count_ == 0) spare_.push_back(index_.extract(it));
                it = next;
            }
        }
        emptySets_ = 0;
    }

    // A set for a key that has none, a spare one if there is.
    EntitySet<E>& NewSet(const K& key)
    {
        if constexpr (flat) {
            Made* made = nullptr;
            if (spare_.empty()) {
                made = &MakeSet();
            } else {
                made = spare_.back();
                spare_.pop_back();
            }
            made->key = key;
            made->keyed = true;
            index_.TryInsert(key, &made->set);
            return made->set;
        } else {
            if (spare_.empty()) return index_.try_emplace(key).first->second;
            auto node = std::move(spare_.back());
            spare_.pop_back();
            node.key() = key;
            return index_.insert(std::move(node)).position->second;
        }
    }

    static std::size_t BlockSize(std::size_t block) { return std::size_t{8} << block; }

    Made& MakeSet()
    {
        std::size_t at = made_;
        std::size_t block = 0;
        while (at >= BlockSize(block)) at -= BlockSize(block++);
        if (block == blocks_.size()) blocks_.push_back(std::make_unique<Made[]>(BlockSize(block)));
        ++made_;
        return blocks_[block][at];
    }

    template <class Use>
    void ForEachMade(Use&& use)
    {
        std::size_t left = made_;
        for (std::size_t block = 0; left > 0; ++block) {
            const std::size_t count = std::min(left, BlockSize(block));
            for (std::size_t at = 0; at < count; ++at) use(blocks_[block][at]);
            left -= count;
        }
    }

    void Compact(EntitySet<E>& set)
    {
        auto& slots = set.slots_;
        std::size_t to = 0;
        for (std::size_t from = set.first_; from < slots.size(); ++from) {
            E* entity = slots[from];
            if (entity == nullptr) continue;
            slots[to] = entity;
            places_[static_cast<std::size_t>(entity->slot())].at = to;
            ++to;
        }
        slots.resize(to);
        set.first_ = 0;
    }

    KeySource<E, K> key_;
    // Each key's set; either way a set stays where it is while keys are added.
    std::conditional_t<flat, Core::FlatKeyMap<K, EntitySet<E>*>, Map> index_;
    // Every set made, keyed or spare (integer and enum keys), in blocks of 8, 16,
    // 32 and on, so that each stays where it is; `made_` of them are in use.
    std::vector<std::unique_ptr<Made[]>> blocks_;
    std::size_t made_ = 0;
    // The empty sets taken from their keys, for later keys.
    std::conditional_t<flat, std::vector<Made*>, std::vector<typename Map::node_type>> spare_;
    // How many of the sets are empty.
    std::size_t emptySets_ = 0;
    // Where each entity of the group sits, by entity slot: one key per entity.
    std::vector<Place> places_;
};

// One entity per key; a second entity under a taken key fails and the first stays.
// Integer and enum keys live in a flat table (keys that come and go, such as the ids
// of one-pass entities, cost no allocation); other keys in a hash map whose nodes
// are reused.
template <class E, class K>
class PrimaryEntityIndex final : public AbstractEntityIndex {
    using Self = PrimaryEntityIndex;
    friend class AbstractEntityIndex; // its handlers call this index's own

public:
    PrimaryEntityIndex(std::string name, Group<E>& group, KeyGetter<E, K> getKey)
        : AbstractEntityIndex(std::move(name), group, &AddedTo<Self>, &RemovedFrom<Self>), key_(std::move(getKey))
    {
        Activate();
    }
    PrimaryEntityIndex(std::string name, Group<E>& group, KeyReader<E, K> readKey)
        : AbstractEntityIndex(std::move(name), group, &AddedTo<Self>, &RemovedFrom<Self>), key_(readKey)
    {
        Activate();
    }
    ~PrimaryEntityIndex() override { Deactivate(); }

    E* GetEntity(const K& key) const
    {
        if constexpr (flat) {
            return index_.Find(key);
        } else {
            auto found = index_.find(key);
            return found == index_.end() ? nullptr : found->second;
        }
    }

protected:
    void OnAdded(Entity& entity, IComponent* component) override
    {
        auto& typed = static_cast<E&>(entity);
        key_.With(typed, component, [this, &typed](const K& key) { Claim(typed, key); });
    }
    void OnRemoved(Entity& entity, IComponent* component) override
    {
        auto& typed = static_cast<E&>(entity);
        key_.With(typed, component, [this, &typed](const K& key) { GiveUp(typed, key); });
    }
    void Clear() override
    {
        if constexpr (flat)
            index_.Clear();
        else
            index_.clear();
    }

private:
    static constexpr bool flat = std::is_integral_v<K> || std::is_enum_v<K>;
    using Map = std::unordered_map<K, E*>;
    // Keys that come and go (a finger's touch, say) reuse the map's nodes.
    static constexpr std::size_t maxSpare = 32;

    void Claim(E& typed, const K& key)
    {
        if constexpr (flat) {
            if (const auto put = index_.TryInsert(key, &typed); put.inserted || *put.value == &typed) return;
        } else {
            const auto found = index_.find(key);
            if (found == index_.end()) {
                Insert(key, typed);
                return;
            }
            if (found->second == &typed) return;
        }
        throw EcsException("Entity for key '" + KeyToString(key) + "' already exists!",
                           "Only one entity for a primary key is allowed.");
    }
    void GiveUp(E& entity, const K& key)
    {
        // Only the entity the key belongs to gives it up. Keys go with their entity,
        // so ever-growing identifiers do not grow the index.
        if constexpr (flat) {
            if (index_.Find(key) == &entity) index_.Erase(key);
        } else {
            auto found = index_.find(key);
            if (found == index_.end() || found->second != &entity) return;
            if (spare_.size() < maxSpare)
                spare_.push_back(index_.extract(found));
            else
                index_.erase(found);
        }
    }

    void Insert(const K& key, E& entity)
    {
        if (spare_.empty()) {
            index_.emplace(key, &entity);
            return;
        }
        typename Map::node_type node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        node.mapped() = &entity;
        index_.insert(std::move(node));
    }

    KeySource<E, K> key_;
    std::conditional_t<flat, Core::FlatKeyMap<K, E*>, Map> index_;
    std::vector<typename Map::node_type> spare_;
};

} // namespace Vorek::Platform::Ecs
