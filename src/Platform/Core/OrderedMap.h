#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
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

// The slots of an ordered container: values in insertion order, with empty slots
// where values were erased; `first` is at or before the first filled slot. Erasing
// empties a slot in O(1). Once the empty slots outnumber the filled ones, the
// filled ones move down over them, order kept, and `moved(value, slot)` tells the
// owner each new place: O(1) per erase amortised.
template <class Value>
struct Slots {
    std::vector<std::optional<Value>> slots;
    std::size_t filled = 0;
    std::size_t first = 0;

    void Clear() noexcept
    {
        slots.clear();
        filled = 0;
        first = 0;
    }

    template <class Moved>
    void Empty(std::size_t slot, Moved&& moved)
    {
        slots[slot].reset();
        --filled;
        if (slot == first)
            while (first < slots.size() && !slots[first].has_value()) ++first;
        while (!slots.empty() && !slots.back().has_value()) slots.pop_back();
        if (first > slots.size()) first = slots.size();
        const std::size_t empty = slots.size() - filled;
        if (empty > filled && empty >= 8) Compact(std::forward<Moved>(moved));
    }

    // Copying a key may throw part way: then the slots keep gaps, every value is
    // still indexed at its place, and a later compaction finishes the job.
    template <class Moved>
    void Compact(Moved&& moved)
    {
        std::size_t to = 0;
        const std::size_t start = first;
        first = 0;
        for (std::size_t from = start; from < slots.size(); ++from) {
            if (!slots[from].has_value()) continue;
            if (from != to) {
                slots[to].emplace(std::move(*slots[from]));
                slots[from].reset();
                moved(*slots[to], to);
            }
            ++to;
        }
        while (slots.size() > to) slots.pop_back();
    }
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

    size_type size() const noexcept { return entries_.filled; }
    bool empty() const noexcept { return entries_.filled == 0; }
    void clear() noexcept
    {
        entries_.Clear();
        index_.clear();
    }

    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    iterator find(const K& key)
    {
        const auto found = index_.find(key);
        return found == index_.end() ? end() : Slot(found->second);
    }
    const_iterator find(const K& key) const
    {
        const auto found = index_.find(key);
        return found == index_.end() ? end() : Slot(found->second);
    }

    // Throws std::out_of_range when the key is absent.
    V& at(const K& key) { return entries_.slots[SlotOf(key)]->second; }
    const V& at(const K& key) const { return entries_.slots[SlotOf(key)]->second; }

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
    size_type erase(const K& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end()) return 0;
        const size_type slot = found->second;
        index_.erase(found);
        entries_.Empty(slot, [this](const value_type& entry, size_type at) { index_.find(entry.first)->second = at; });
        return 1;
    }

    iterator begin() noexcept { return Slot(entries_.first); }
    iterator end() noexcept { return Slot(entries_.slots.size()); }
    const_iterator begin() const noexcept { return Slot(entries_.first); }
    const_iterator end() const noexcept { return Slot(entries_.slots.size()); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    iterator Slot(size_type slot) noexcept
    {
        auto* data = entries_.slots.data();
        return iterator(data + slot, data + entries_.slots.size());
    }
    const_iterator Slot(size_type slot) const noexcept
    {
        const auto* data = entries_.slots.data();
        return const_iterator(data + slot, data + entries_.slots.size());
    }

    size_type SlotOf(const K& key) const
    {
        const auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("OrderedMap::at: the key is absent");
        return found->second;
    }

    template <class Key, class... Args>
    std::pair<iterator, bool> Emplace(Key&& key, Args&&... args)
    {
        if (const auto found = index_.find(key); found != index_.end()) return {Slot(found->second), false};
        entries_.slots.emplace_back(std::in_place, std::piecewise_construct,
                                    std::forward_as_tuple(std::forward<Key>(key)),
                                    std::forward_as_tuple(std::forward<Args>(args)...));
        return {IndexLast(), true};
    }

    template <class Key, class M>
    std::pair<iterator, bool> Assign(Key&& key, M&& value)
    {
        if (const auto found = index_.find(key); found != index_.end()) {
            const iterator entry = Slot(found->second);
            entry->second = std::forward<M>(value);
            return {entry, false};
        }
        entries_.slots.emplace_back(std::in_place, std::forward<Key>(key), std::forward<M>(value));
        return {IndexLast(), true};
    }

    // Indexes the entry just appended, or takes it back if the index cannot grow.
    iterator IndexLast()
    {
        const size_type slot = entries_.slots.size() - 1;
        try {
            index_.emplace(entries_.slots.back()->first, slot);
        } catch (...) {
            entries_.slots.pop_back();
            throw;
        }
        ++entries_.filled;
        return Slot(slot);
    }

    OrderedDetail::Slots<value_type> entries_;
    std::unordered_map<K, size_type, Hash> index_;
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

    size_type size() const noexcept { return values_.filled; }
    bool empty() const noexcept { return values_.filled == 0; }
    void clear() noexcept
    {
        values_.Clear();
        index_.clear();
    }

    bool contains(const T& value) const { return index_.find(value) != index_.end(); }
    size_type count(const T& value) const { return contains(value) ? 1 : 0; }

    // Appends the value when it is new; returns whether it did.
    bool insert(const T& value) { return Insert(value); }
    bool insert(T&& value) { return Insert(std::move(value)); }

    // Returns the number of values removed: 0 or 1. O(1) amortised.
    size_type erase(const T& value)
    {
        const auto found = index_.find(value);
        if (found == index_.end()) return 0;
        const size_type slot = found->second;
        index_.erase(found);
        values_.Empty(slot, [this](const T& moved, size_type at) { index_.find(moved)->second = at; });
        return 1;
    }

    const_iterator begin() const noexcept { return Slot(values_.first); }
    const_iterator end() const noexcept { return Slot(values_.slots.size()); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    // Equal when both hold the same values in the same order.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    const_iterator Slot(size_type slot) const noexcept
    {
        const auto* data = values_.slots.data();
        return const_iterator(data + slot, data + values_.slots.size());
    }

    template <class Value>
    bool Insert(Value&& value)
    {
        if (contains(value)) return false;
        values_.slots.emplace_back(std::in_place, std::forward<Value>(value));
        try {
            index_.emplace(*values_.slots.back(), values_.slots.size() - 1);
        } catch (...) {
            values_.slots.pop_back();
            throw;
        }
        ++values_.filled;
        return true;
    }

    OrderedDetail::Slots<T> values_;
    std::unordered_map<T, size_type, Hash> index_;
};

}  // namespace Vorek::Platform::Core
