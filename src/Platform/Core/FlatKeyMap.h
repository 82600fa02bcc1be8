#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorek::Platform::Core {

// A hash map from an integer or enum key to a small plain value, in one flat array:
// open addressing with linear probing, and removal that moves the later entries of
// a run back into the gap (no tombstones), so keys that come and go cost no
// allocation and leave nothing behind. The array doubles when half full and never
// shrinks: it is sized by the most keys held at once. No order: the entries are not
// walked. A pointer value marks a free place by null, so null is never stored; other
// values carry a mark of their own.
template <class K, class V>
class FlatKeyMap {
    static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "a key is an integer or an enum");
    static_assert(std::is_trivially_copyable_v<V>, "a value is plain data");

public:
    static constexpr std::size_t minimumCapacity = 16;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The places of the array (a power of two), 0 before the first insert.
    std::size_t capacity() const { return slots_.size(); }

    // The value under `key`, or null; valid until the next insert or erase.
    V* Lookup(K key) { return const_cast<V*>(std::as_const(*this).Lookup(key)); }
    const V* Lookup(K key) const
    {
        if (count_ == 0) return nullptr;
        for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (!slot.Used()) return nullptr;
            if (slot.key == key) return &slot.value;
        }
    }
    bool Contains(K key) const { return Lookup(key) != nullptr; }
    // The pointer under `key`, or null.
    V Find(K key) const
        requires std::is_pointer_v<V>
    {
        const V* value = Lookup(key);
        return value == nullptr ? nullptr : *value;
    }

    // Puts `value` under `key` unless the key is held: gives the place of the value
    // held under the key afterwards (valid until the next insert or erase) and
    // whether `value` was put there.
    struct Inserted {
        V* value;
        bool inserted;
    };
    Inserted TryInsert(K key, V value)
    {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        std::size_t at = Home(key);
        for (;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (!slot.Used()) break;
            if (slot.key == key) return {&slot.value, false};
        }
        slots_[at].Put(key, value);
        ++count_;
        return {&slots_[at].value, true};
    }

    // Takes `key` out; false when it was not held.
    bool Erase(K key)
    {
        if (count_ == 0) return false;
        std::size_t gap = Home(key);
        for (;; gap = (gap + 1) & mask_) {
            const Slot& slot = slots_[gap];
            if (!slot.Used()) return false;
            if (slot.key == key) break;
        }
        // Later entries of the run whose home is not between the gap and themselves
        // move back into it, so that every entry stays reachable from its home.
        for (std::size_t at = (gap + 1) & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (!slot.Used()) break;
            const std::size_t home = Home(slot.key);
            if (((at - home) & mask_) >= ((at - gap) & mask_)) {
                slots_[gap] = slot;
                gap = at;
            }
        }
        slots_[gap] = Slot{};
        --count_;
        return true;
    }

    // Forgets every key; the array stays.
    void Clear()
    {
        if (count_ == 0) return;
        std::fill(slots_.begin(), slots_.end(), Slot{});
        count_ = 0;
    }

private:
    struct PointerSlot {
        K key{};
        V value{};
        bool Used() const { return value != nullptr; }
        void Put(K k, V v)
        {
            key = k;
            value = v;
        }
    };
    struct MarkedSlot {
        K key{};
        bool used = false;
        V value{};
        bool Used() const { return used; }
        void Put(K k, V v)
        {
            key = k;
            used = true;
            value = v;
        }
    };
    using Slot = std::conditional_t<std::is_pointer_v<V>, PointerSlot, MarkedSlot>;

    std::size_t Home(K key) const
    {
        std::uint64_t bits;
        if constexpr (std::is_enum_v<K>)
            bits = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<K>>(key));
        else
            bits = static_cast<std::uint64_t>(key);
        // Fibonacci hashing: the high bits of the product spread runs of keys (ids
        // handed out one after another) over the whole array.
        return static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15ULL) >> shift_);
    }

    void Grow()
    {
        const std::size_t capacity = slots_.empty() ? minimumCapacity : 2 * slots_.size();
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        mask_ = capacity - 1;
        shift_ = 64 - std::countr_zero(capacity);
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.Used()) TryInsert(slot.key, slot.value);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 63;
};

} // namespace Vorek::Platform::Core
