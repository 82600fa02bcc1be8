#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <new>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorek::Platform::Core {

namespace OrderedDetail {

// Walks a vector of optional slots in order, passing over the empty ones (the
// places of erased entries that have not been compacted away yet).
template <class Slot, class Value, bool Const>
class SkippingIterator {
    using SlotPointer = std::conditional_t<Const, const Slot*, Slot*>;

public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const Value*, Value*>;
    using reference = std::conditional_t<Const, const Value&, Value&>;

    SkippingIterator() = default;
    SkippingIterator(SlotPointer at, SlotPointer end) : at_(at), end_(end) { Skip(); }
    // Every iterator reads as a const one.
    operator SkippingIterator<Slot, Value, true>() const
        requires(!Const)
    {
        return SkippingIterator<Slot, Value, true>(at_, end_);
    }

    reference operator*() const { return **at_; }
    pointer operator->() const { return &**at_; }
    SkippingIterator& operator++()
    {
        ++at_;
        Skip();
        return *this;
    }
    SkippingIterator operator++(int)
    {
        SkippingIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const SkippingIterator& a, const SkippingIterator& b) { return a.at_ == b.at_; }

private:
    void Skip()
    {
        while (at_ != end_ && !at_->has_value()) ++at_;
    }

    SlotPointer at_ = nullptr;
    SlotPointer end_ = nullptr;
};

// The entries of an ordered container and the index that finds them.
//
// The entries sit in a vector of optional slots in insertion order; erasing empties
// a slot in O(1), and `first` is at or before the first filled slot. Once the empty
// slots outnumber the filled ones, the filled ones move down over them, order kept:
// O(1) per erase amortised.
//
// The index is an open-addressing table (linear probing, at most half full) of
// cells, each holding the upper half of the key's mixed hash and the entry's
// position. A position is the slot plus `base`: when compaction only drops empty
// slots ahead of the first entry (a map used as a queue), every entry moves down by
// the same amount and `base` grows by it, so no cell changes. Any other compaction
// renumbers the cells in one walk. Lookups compare the key with the entry's own, so
// the keys are stored once; growing the table and erasing use the hash halves kept
// in the cells and never look at a key.
//
// Erasing the oldest entry (a map used as a queue) needs no probe: the key is
// compared with the first entry's own and its cell is left behind, dead. A cell is
// dead when its position is below `base` or its slot is ahead of `first`, which
// only empty slots are; compaction turns such cells into tombstones when it
// renumbers. Dead cells keep their runs whole for the lookups passing them, an
// insert takes the first dead cell on its way, and the table is rebuilt without
// them when they fill it: one sequential walk for many erases instead of a random
// probe each.
template <class Value, class Key, class KeyOf, class Hash>
class Table {
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    // A dead cell that compaction renumbered; never a live position, as slots plus
    // `base` stay at or below it.
    static constexpr std::uint32_t kDead = kEmpty - 1;
    // Positions stay below this; `base` is reset before it would pass it.
    static constexpr std::size_t kMaxBase = std::size_t{1} << 31;

    struct Cell {
        std::uint32_t tag = 0;
        std::uint32_t position = kEmpty;
    };

public:
    using Slot = std::optional<Value>;

    Table() = default;
    Table(const Table&) = default;
    Table& operator=(const Table&) = default;
    Table(Table&& other) noexcept
        : slots_(std::move(other.slots_)), cells_(std::move(other.cells_)), filled_(other.filled_),
          first_(other.first_), base_(other.base_), dead_(other.dead_), bits_(other.bits_)
    {
        other.Reset();
    }
    Table& operator=(Table&& other) noexcept
    {
        if (this != &other) {
            slots_ = std::move(other.slots_);
            cells_ = std::move(other.cells_);
            filled_ = other.filled_;
            first_ = other.first_;
            base_ = other.base_;
            dead_ = other.dead_;
            bits_ = other.bits_;
            other.Reset();
        }
        return *this;
    }

    std::size_t size() const noexcept { return filled_; }
    std::size_t first() const noexcept { return first_; }
    std::vector<Slot>& slots() noexcept { return slots_; }
    const std::vector<Slot>& slots() const noexcept { return slots_; }

    void Clear() noexcept
    {
        slots_.clear();
        for (Cell& cell : cells_) cell = Cell{};
        filled_ = 0;
        first_ = 0;
        base_ = 0;
        dead_ = 0;
    }

    // The slot of the entry with this key, or npos.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t Find(const Key& key) const
    {
        if (filled_ == 0) return npos;
        const std::uint64_t hash = Mix(key);
        const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32);
        const std::size_t mask = cells_.size() - 1;
        for (std::size_t at = Home(tag);; at = (at + 1) & mask) {
            const Cell& cell = cells_[at];
            if (cell.position == kEmpty) return npos;
            if (cell.tag == tag) {
                const std::size_t slot = cell.position - base_;
                if (Live(slot) && KeyOf{}(*slots_[slot]) == key) return slot;
            }
        }
    }

    // Appends the entry that build(slots) emplaces at the back, for a key that is
    // absent. Nothing changes when growing the index or building throws.
    template <class Build>
    std::size_t Append(const Key& key, Build&& build)
    {
        const std::uint64_t hash = Mix(key);
        if (slots_.size() + base_ >= kEmpty - 1) Rebase();
        if ((filled_ + dead_ + 1) * 2 > cells_.size()) Grow();
        build(slots_);
        const std::size_t slot = slots_.size() - 1;
        Place(static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(slot + base_));
        ++filled_;
        return slot;
    }

    // Erases the entry with this key; false when there is none.
    bool Erase(const Key& key)
    {
        if (filled_ == 0) return false;
        if (slots_[first_].has_value() && KeyOf{}(*slots_[first_]) == key) {
            ++dead_;
            EmptySlot(first_);
            return true;
        }
        const std::uint64_t hash = Mix(key);
        const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32);
        const std::size_t mask = cells_.size() - 1;
        for (std::size_t at = Home(tag);; at = (at + 1) & mask) {
            const Cell& cell = cells_[at];
            if (cell.position == kEmpty) return false;
            if (cell.tag != tag) continue;
            const std::size_t slot = cell.position - base_;
            if (!Live(slot) || !(KeyOf{}(*slots_[slot]) == key)) continue;
            RemoveCell(at);
            EmptySlot(slot);
            return true;
        }
    }

private:
    void Reset() noexcept
    {
        slots_.clear();
        cells_.clear();
        filled_ = 0;
        first_ = 0;
        base_ = 0;
        dead_ = 0;
        bits_ = 0;
    }

    // Whether a cell's slot (its position less `base`, wrapped when below) holds
    // the cell's entry; false for a dead cell.
    bool Live(std::size_t slot) const noexcept { return slot - first_ < slots_.size() - first_; }

    // Spreads the hash over all its bits: std::hash of an integer or a pointer is
    // the value itself, and the cells are chosen by the upper bits.
    static std::uint64_t Mix(const Key& key)
    {
        const std::uint64_t value = static_cast<std::uint64_t>(Hash{}(key));
        return (value ^ (value >> 29)) * 0x9E3779B97F4A7C15ull;
    }

    std::size_t Home(std::uint32_t tag) const noexcept { return bits_ == 0 ? 0 : tag >> (32 - bits_); }

    // Puts a cell in the first empty or dead one of its run.
    void Place(std::uint32_t tag, std::uint32_t position) noexcept
    {
        const std::size_t mask = cells_.size() - 1;
        std::size_t at = Home(tag);
        while (cells_[at].position != kEmpty && Live(cells_[at].position - base_)) at = (at + 1) & mask;
        if (cells_[at].position != kEmpty) --dead_;
        cells_[at] = Cell{tag, position};
    }

    // Takes a cell out, moving later cells of its run back so no lookup stops short.
    void RemoveCell(std::size_t hole) noexcept
    {
        const std::size_t mask = cells_.size() - 1;
        for (std::size_t at = (hole + 1) & mask; cells_[at].position != kEmpty; at = (at + 1) & mask) {
            const std::size_t home = Home(cells_[at].tag);
            // The cell may fill the hole when its home is not cyclically in (hole, at].
            const bool stays = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (stays) continue;
            cells_[hole] = cells_[at];
            hole = at;
        }
        cells_[hole] = Cell{};
    }

    // Rebuilds the table without its dead cells: twice the size, or the same size
    // when the live ones would still fill at most a quarter of it.
    void Grow()
    {
        const bool same = bits_ != 0 && (filled_ + 1) * 4 <= cells_.size();
        const unsigned bits = bits_ == 0 ? 3 : same ? bits_ : bits_ + 1;
        if (bits > 31) throw std::length_error("OrderedMap: too many entries");
        std::vector<Cell> grown(std::size_t{1} << bits);
        std::swap(cells_, grown);
        bits_ = bits;
        dead_ = 0;
        for (const Cell& cell : grown)
            if (cell.position != kEmpty && Live(cell.position - base_)) Place(cell.tag, cell.position);
    }

    // Renumbers the cells from slot 0 so positions stay within their 32 bits.
    void Rebase() noexcept
    {
        for (Cell& cell : cells_) {
            if (cell.position == kEmpty) continue;
            cell.position = cell.position == kDead || cell.position < base_
                                ? kDead
                                : cell.position - static_cast<std::uint32_t>(base_);
        }
        base_ = 0;
    }

    void EmptySlot(std::size_t slot)
    {
        slots_[slot].reset();
        --filled_;
        if (slot == first_)
            while (first_ < slots_.size() && !slots_[first_].has_value()) ++first_;
        if (filled_ == 0 && dead_ != 0) ForgetDeadSlots();
        while (!slots_.empty() && !slots_.back().has_value()) slots_.pop_back();
        if (first_ > slots_.size()) first_ = slots_.size();
        const std::size_t empty = slots_.size() - filled_;
        if (empty > filled_ && empty >= 8) Compact();
    }

    // With no entry left, every cell is dead: the slots about to be dropped are
    // passed by `base`, so the cells still pointing there stay dead once new entries
    // take those slots.
    void ForgetDeadSlots() noexcept
    {
        if (base_ + slots_.size() < kMaxBase) {
            base_ += slots_.size();
        } else {
            for (Cell& cell : cells_) cell = Cell{};
            dead_ = 0;
            base_ = 0;
        }
        slots_.clear();
        first_ = 0;
    }

    // Moves the entries down over the empty slots, order kept. Moving an entry may
    // throw part way (its key is copied): then the entries not moved yet stay where
    // they are, every one still indexed at its place, and a later compaction
    // finishes the job; the erase that asked for it has been done all the same.
    void Compact()
    {
        const std::size_t start = first_;
        const std::size_t end = slots_.size();
        // Only empty slots ahead of the first entry: every entry moves by `start`.
        if (end - start == filled_) {
            std::size_t moved = start;
            try {
                for (; moved < end; ++moved) {
                    slots_[moved - start].emplace(std::move(*slots_[moved]));
                    slots_[moved].reset();
                }
            } catch (...) {
                Renumber(start, end, [start, moved](std::size_t slot) { return slot < moved ? slot - start : slot; });
                Settle();
                return;
            }
            first_ = 0;
            while (slots_.size() > filled_) slots_.pop_back();
            if (base_ + start < kMaxBase) {
                base_ += start;
            } else {
                Renumber(start, end, [start](std::size_t slot) { return slot - start; });
            }
            return;
        }
        std::vector<std::uint32_t> places;
        try {
            places.resize(end - start);
        } catch (const std::bad_alloc&) {
            return; // the gaps stay until a later compaction
        }
        std::size_t to = 0;
        std::size_t from = start;
        first_ = 0;
        try {
            for (; from < end; ++from) {
                if (!slots_[from].has_value()) continue;
                if (from != to) {
                    slots_[to].emplace(std::move(*slots_[from]));
                    slots_[from].reset();
                }
                places[from - start] = static_cast<std::uint32_t>(to);
                ++to;
            }
        } catch (...) {
            Renumber(start, end,
                     [&places, start, from](std::size_t slot) { return slot < from ? places[slot - start] : slot; });
            Settle();
            return;
        }
        Renumber(start, end, [&places, start](std::size_t slot) { return places[slot - start]; });
        while (slots_.size() > to) slots_.pop_back();
    }

    // Gives every cell the new slot of its entry; `base` starts over at 0. The
    // entries were in [start, end) before the compaction: the cells pointing
    // elsewhere are dead and become tombstones.
    template <class NewSlot>
    void Renumber(std::size_t start, std::size_t end, NewSlot&& newSlot) noexcept
    {
        for (Cell& cell : cells_) {
            if (cell.position == kEmpty) continue;
            const std::size_t slot = cell.position - base_;
            cell.position = slot - start < end - start ? static_cast<std::uint32_t>(newSlot(slot)) : kDead;
        }
        base_ = 0;
    }

    // After a compaction that stopped part way: `first` back on the first entry, no
    // empty slot at the end.
    void Settle() noexcept
    {
        first_ = 0;
        while (first_ < slots_.size() && !slots_[first_].has_value()) ++first_;
        while (!slots_.empty() && !slots_.back().has_value()) slots_.pop_back();
    }

    std::vector<Slot> slots_;
    std::vector<Cell> cells_;
    std::size_t filled_ = 0;
    std::size_t first_ = 0;
    std::size_t base_ = 0;
    std::size_t dead_ = 0; // dead cells and tombstones
    unsigned bits_ = 0;
};

template <class Value>
struct KeyOfPair {
    const auto& operator()(const Value& entry) const noexcept { return entry.first; }
};
template <class Value>
struct KeyOfValue {
    const Value& operator()(const Value& value) const noexcept { return value; }
};

} // namespace OrderedDetail

// A hash map that walks its entries in the order their keys were first inserted.
// The entries sit in a vector in that order and a hash index maps each key to its
// slot, so lookups cost O(1) and iteration is a walk over the vector. Erasing
// leaves an empty slot that iteration passes over; the slots are compacted, order
// kept, once the empty ones outnumber the entries, so erase costs O(1) amortised.
// Inserting may reallocate and erasing may compact, so both invalidate iterators
// and references.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = OrderedDetail::SkippingIterator<std::optional<value_type>, value_type, false>;
    using const_iterator = OrderedDetail::SkippingIterator<std::optional<value_type>, value_type, true>;

    size_type size() const noexcept { return table_.size(); }
    bool empty() const noexcept { return table_.size() == 0; }
    void clear() noexcept { table_.Clear(); }

    bool contains(const K& key) const { return table_.Find(key) != Table::npos; }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    iterator find(const K& key)
    {
        const size_type slot = table_.Find(key);
        return slot == Table::npos ? end() : Slot(slot);
    }
    const_iterator find(const K& key) const
    {
        const size_type slot = table_.Find(key);
        return slot == Table::npos ? end() : Slot(slot);
    }

    // Throws std::out_of_range when the key is absent.
    V& at(const K& key) { return table_.slots()[SlotOf(key)]->second; }
    const V& at(const K& key) const { return table_.slots()[SlotOf(key)]->second; }

    // Inserts a value-initialised entry at the end when the key is absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    // Appends an entry built from args when the key is absent; otherwise leaves the
    // existing entry, and args, untouched. The bool tells whether it appended.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args)
    {
        return Emplace(key, std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args)
    {
        return Emplace(std::move(key), std::forward<Args>(args)...);
    }

    // Overwrites the value of a present key in its place, or appends a new entry.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value)
    {
        return Assign(key, std::forward<M>(value));
    }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(K&& key, M&& value)
    {
        return Assign(std::move(key), std::forward<M>(value));
    }

    // Returns the number of entries removed: 0 or 1. O(1) amortised.
    size_type erase(const K& key) { return table_.Erase(key) ? 1 : 0; }

    iterator begin() noexcept { return Slot(table_.first()); }
    iterator end() noexcept { return Slot(table_.slots().size()); }
    const_iterator begin() const noexcept { return Slot(table_.first()); }
    const_iterator end() const noexcept { return Slot(table_.slots().size()); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    using Table = OrderedDetail::Table<value_type, K, OrderedDetail::KeyOfPair<value_type>, Hash>;

    iterator Slot(size_type slot) noexcept
    {
        auto* data = table_.slots().data();
        return iterator(data + slot, data + table_.slots().size());
    }
    const_iterator Slot(size_type slot) const noexcept
    {
        const auto* data = table_.slots().data();
        return const_iterator(data + slot, data + table_.slots().size());
    }

    size_type SlotOf(const K& key) const
    {
        const size_type slot = table_.Find(key);
        if (slot == Table::npos) throw std::out_of_range("OrderedMap::at: the key is absent");
        return slot;
    }

    template <class Key, class... Args>
    std::pair<iterator, bool> Emplace(Key&& key, Args&&... args)
    {
        if (const size_type slot = table_.Find(key); slot != Table::npos) return {Slot(slot), false};
        const K& lookup = key;
        const size_type slot = table_.Append(lookup, [&](auto& slots) {
            slots.emplace_back(std::in_place, std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        });
        return {Slot(slot), true};
    }

    template <class Key, class M>
    std::pair<iterator, bool> Assign(Key&& key, M&& value)
    {
        if (const size_type slot = table_.Find(key); slot != Table::npos) {
            const iterator entry = Slot(slot);
            entry->second = std::forward<M>(value);
            return {entry, false};
        }
        const K& lookup = key;
        const size_type slot = table_.Append(lookup, [&](auto& slots) {
            slots.emplace_back(std::in_place, std::forward<Key>(key), std::forward<M>(value));
        });
        return {Slot(slot), true};
    }

    Table table_;
};

// A hash set that walks its values in the order they were first inserted, built
// the same way as OrderedMap: values in slots plus a hash index of their slots,
// with O(1) amortised erase.
template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    using key_type = T;
    using value_type = T;
    using size_type = std::size_t;
    // Values are read-only in place: changing one would break its hash.
    using iterator = OrderedDetail::SkippingIterator<std::optional<T>, const T, true>;
    using const_iterator = iterator;

    size_type size() const noexcept { return table_.size(); }
    bool empty() const noexcept { return table_.size() == 0; }
    void clear() noexcept { table_.Clear(); }

    bool contains(const T& value) const { return table_.Find(value) != Table::npos; }
    size_type count(const T& value) const { return contains(value) ? 1 : 0; }

    // Appends the value when it is new; returns whether it did.
    bool insert(const T& value) { return Insert(value); }
    bool insert(T&& value) { return Insert(std::move(value)); }

    // Returns the number of values removed: 0 or 1. O(1) amortised.
    size_type erase(const T& value) { return table_.Erase(value) ? 1 : 0; }

    const_iterator begin() const noexcept { return Slot(table_.first()); }
    const_iterator end() const noexcept { return Slot(table_.slots().size()); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    // Equal when both hold the same values in the same order.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    using Table = OrderedDetail::Table<T, T, OrderedDetail::KeyOfValue<T>, Hash>;

    const_iterator Slot(size_type slot) const noexcept
    {
        const auto* data = table_.slots().data();
        return const_iterator(data + slot, data + table_.slots().size());
    }

    template <class Value>
    bool Insert(Value&& value)
    {
        if (contains(value)) return false;
        const T& lookup = value;
        table_.Append(lookup, [&](auto& slots) { slots.emplace_back(std::in_place, std::forward<Value>(value)); });
        return true;
    }

    Table table_;
};

}  // namespace Vorek::Platform::Core
