#pragma once

// The executor's bookkeeping: command references, command stacks, the per-object
// tables of one pass and the pools they come from. Every structure here keeps its
// storage when it is cleared, so a frame's chain allocates nothing once the pools
// and tables have grown to the story's size.
//
// Included by the generated component code: must not include generated headers.

#include "Platform/Ecs/Entity.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class LogicConfigEntity;

namespace Vorek::Logic::LogicCommandIterator {

// A queued command entity. Destroyed entities are reused, so a reference knows
// when its command was destroyed meanwhile and never takes a successor for it.
using CommandRef = Platform::Ecs::EntityRef<LogicConfigEntity>;

// A stack of command references; the top is the next command to run.
class CommandStack {
public:
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const CommandRef& top() const { return entries_.back(); }
    void push(const CommandRef& command) { entries_.push_back(command); }
    void pop() { entries_.pop_back(); }
    void clear() { entries_.clear(); }
    // Bottom first.
    const std::vector<CommandRef>& entries() const { return entries_; }

private:
    std::vector<CommandRef> entries_;
};

// Hands out empty objects and takes them back cleared; owns every object it made.
template <class T>
class ClearingPool {
public:
    ClearingPool() = default;
    ClearingPool(const ClearingPool&) = delete;
    ClearingPool& operator=(const ClearingPool&) = delete;

    T& Spawn()
    {
        if (free_.empty()) {
            all_.push_back(std::make_unique<T>());
            return *all_.back();
        }
        T* object = free_.back();
        free_.pop_back();
        return *object;
    }
    void Despawn(T& object)
    {
        object.clear();
        free_.push_back(&object);
    }

    int NumTotal() const { return static_cast<int>(all_.size()); }
    int NumInactive() const { return static_cast<int>(free_.size()); }
    int NumActive() const { return NumTotal() - NumInactive(); }

private:
    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> free_;
};

using CommandStackPool = ClearingPool<CommandStack>;

// One pass's new commands for one triggered object, by the hash of the system that
// queued them, in the order of the systems' first command for the object. An object
// hears from few systems in one pass, so a short list serves as the map.
class CommandsBySystemHash {
public:
    using Entry = std::pair<int, CommandStack*>;

    CommandStack* Find(int systemHash) const
    {
        for (const Entry& entry : entries_)
            if (entry.first == systemHash) return entry.second;
        return nullptr;
    }
    void Add(int systemHash, CommandStack& stack) { entries_.emplace_back(systemHash, &stack); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

using CommandsBySystemHashPool = ClearingPool<CommandsBySystemHash>;

// The largest number of commands each system of the pass queued for one object.
class LaneCounts {
public:
    // Creates the entry with 0 when the system has none.
    int& operator[](int systemHash)
    {
        for (auto& entry : entries_)
            if (entry.first == systemHash) return entry.second;
        return entries_.emplace_back(systemHash, 0).second;
    }
    int Get(int systemHash) const
    {
        for (const auto& entry : entries_)
            if (entry.first == systemHash) return entry.second;
        return 0;
    }
    void clear() { entries_.clear(); }

private:
    std::vector<std::pair<int, int>> entries_;
};

// Triggered-object id -> value, walked in the order the ids were added. Lookups go
// through an open-addressing index; clearing keeps both the entries' and the
// index's storage, and resets only the index places the entries took, so a pass
// with few objects clears little after a chain with many.
template <class V>
class TriggeredObjectTable {
public:
    using Entry = std::pair<std::uint64_t, V>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(std::uint64_t id) const { return Slot(id) >= 0; }

    V* Find(std::uint64_t id)
    {
        const int slot = Slot(id);
        return slot < 0 ? nullptr : &entries_[static_cast<std::size_t>(slot)].second;
    }
    const V* Find(std::uint64_t id) const
    {
        const int slot = Slot(id);
        return slot < 0 ? nullptr : &entries_[static_cast<std::size_t>(slot)].second;
    }

    // Appends the id with the value unless it is present; returns the id's value and
    // whether it appended.
    std::pair<V*, bool> TryAdd(std::uint64_t id, V value)
    {
        if (V* found = Find(id)) return {found, false};
        if ((entries_.size() + 1) * 2 > index_.size()) Grow();
        entries_.emplace_back(id, std::move(value));
        Place(id, static_cast<int>(entries_.size() - 1));
        return {&entries_.back().second, true};
    }

    void clear()
    {
        for (const std::size_t at : places_) index_[at] = -1;
        places_.clear();
        entries_.clear();
    }

    // The entry's place in the order of addition, -1 for an absent id; places stay
    // until the table is cleared.
    int PlaceOf(std::uint64_t id) const { return Slot(id); }
    Entry& At(int place) { return entries_[static_cast<std::size_t>(place)]; }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static std::size_t Hash(std::uint64_t id)
    {
        id ^= id >> 33;
        id *= 0xff51afd7ed558ccdULL;
        id ^= id >> 33;
        return static_cast<std::size_t>(id);
    }
    int Slot(std::uint64_t id) const
    {
        if (index_.empty()) return -1;
        const std::size_t mask = index_.size() - 1;
        for (std::size_t at = Hash(id) & mask;; at = (at + 1) & mask) {
            const int slot = index_[at];
            if (slot < 0) return -1;
            if (entries_[static_cast<std::size_t>(slot)].first == id) return slot;
        }
    }
    void Place(std::uint64_t id, int slot)
    {
        const std::size_t mask = index_.size() - 1;
        std::size_t at = Hash(id) & mask;
        while (index_[at] >= 0) at = (at + 1) & mask;
        index_[at] = slot;
        places_.push_back(at);
    }
    void Grow()
    {
        index_.assign(index_.empty() ? 16 : index_.size() * 2, -1);
        places_.clear();
        for (std::size_t slot = 0; slot < entries_.size(); ++slot)
            Place(entries_[slot].first, static_cast<int>(slot));
    }

    std::vector<Entry> entries_;
    std::vector<int> index_;
    // The index places taken by the entries, in the entries' order.
    std::vector<std::size_t> places_;
};

} // namespace Vorek::Logic::LogicCommandIterator
