#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vorek::Platform::Core {

// A hash map that walks its entries in the order their keys were first inserted.
// The entries sit densely in a vector and a hash index maps each key to its slot,
// so lookups cost O(1) and iteration is a straight walk over the vector.
// Erasing closes the gap, which costs O(n) but keeps the order of the rest.
// Inserting may reallocate, and erasing moves the later entries, so both invalidate
// iterators and references.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    size_type size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    void clear() noexcept
    {
        entries_.clear();
        index_.clear();
    }

    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    iterator find(const K& key)
    {
        const auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : Slot(found->second);
    }
    const_iterator find(const K& key) const
    {
        const auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : Slot(found->second);
    }

    // Throws std::out_of_range when the key is absent.
    V& at(const K& key) { return entries_[SlotOf(key)].second; }
    const V& at(const K& key) const { return entries_[SlotOf(key)].second; }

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

    // Returns the number of entries removed: 0 or 1.
    size_type erase(const K& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end()) return 0;
        const size_type slot = found->second;

        // The keys are const, so the entries cannot be shifted by assignment; the
        // survivors move into a fresh vector, which leaves this map untouched should
        // a copy throw.
        std::vector<value_type> kept;
        kept.reserve(entries_.size() - 1);
        for (size_type i = 0; i < entries_.size(); ++i)
            if (i != slot) kept.emplace_back(std::move_if_noexcept(entries_[i]));
        entries_.swap(kept);

        index_.erase(found);
        for (size_type i = slot; i < entries_.size(); ++i) index_.find(entries_[i].first)->second = i;
        return 1;
    }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.begin(); }
    const_iterator cend() const noexcept { return entries_.end(); }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    iterator Slot(size_type slot) { return entries_.begin() + static_cast<std::ptrdiff_t>(slot); }
    const_iterator Slot(size_type slot) const { return entries_.begin() + static_cast<std::ptrdiff_t>(slot); }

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
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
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
        entries_.emplace_back(std::forward<Key>(key), std::forward<M>(value));
        return {IndexLast(), true};
    }

    // Indexes the entry just appended, or takes it back if the index cannot grow.
    iterator IndexLast()
    {
        try {
            index_.emplace(entries_.back().first, entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return std::prev(entries_.end());
    }

    std::vector<value_type> entries_;
    std::unordered_map<K, size_type, Hash> index_;
};

// A hash set that walks its values in the order they were first inserted, built
// the same way as OrderedMap: dense values plus a hash index of their slots.
template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    using key_type = T;
    using value_type = T;
    using size_type = std::size_t;
    // Values are read-only in place: changing one would break its hash.
    using iterator = typename std::vector<T>::const_iterator;
    using const_iterator = iterator;

    size_type size() const noexcept { return values_.size(); }
    bool empty() const noexcept { return values_.empty(); }
    void clear() noexcept
    {
        values_.clear();
        index_.clear();
    }

    bool contains(const T& value) const { return index_.find(value) != index_.end(); }
    size_type count(const T& value) const { return contains(value) ? 1 : 0; }

    // Appends the value when it is new; returns whether it did.
    bool insert(const T& value) { return Insert(value); }
    bool insert(T&& value) { return Insert(std::move(value)); }

    // Returns the number of values removed: 0 or 1.
    size_type erase(const T& value)
    {
        const auto found = index_.find(value);
        if (found == index_.end()) return 0;
        const size_type slot = found->second;
        index_.erase(found);
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(slot));
        for (size_type i = slot; i < values_.size(); ++i) index_.find(values_[i])->second = i;
        return 1;
    }

    const_iterator begin() const noexcept { return values_.begin(); }
    const_iterator end() const noexcept { return values_.end(); }
    const_iterator cbegin() const noexcept { return values_.begin(); }
    const_iterator cend() const noexcept { return values_.end(); }

    // Equal when both hold the same values in the same order.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.values_ == b.values_; }

private:
    template <class Value>
    bool Insert(Value&& value)
    {
        if (contains(value)) return false;
        values_.push_back(std::forward<Value>(value));
        try {
            index_.emplace(values_.back(), values_.size() - 1);
        } catch (...) {
            values_.pop_back();
            throw;
        }
        return true;
    }

    std::vector<T> values_;
    std::unordered_map<T, size_type, Hash> index_;
};

}  // namespace Vorek::Platform::Core
