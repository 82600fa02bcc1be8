/*
 * Stores the values in a vector that is a rotation of their age order: start_ is the slot of the
 * oldest, and a logical index becomes a slot by adding start_ and wrapping. While the vector
 * grows, start_ stays 0; once it is full, push_back overwrites the oldest slot and moves start_
 * on. Iterators read through the same mapping, and SetCapacity lays the values out from slot 0
 * again.
 */
#pragma once

// A bounded sequence that keeps the newest `capacity` values: a push past the
// capacity drops the oldest, in constant time. Read in order, oldest first, by index
// or by iterator. The slots are made as the values come and reused once it is full,
// so a buffer that is never filled costs only what it holds.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Vorek::Platform::Core {

template <class T>
class RingBuffer {
public:
    // Holds a logical position, not a slot: after a push into a full buffer the same iterator
    // refers to the next newer value.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const RingBuffer* buffer, std::size_t index) : buffer_(buffer), index_(index) {}

        reference operator*() const { return (*buffer_)[index_]; }
        pointer operator->() const { return &(*buffer_)[index_]; }
        reference operator[](difference_type offset) const { return *(*this + offset); }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { auto before = *this; ++index_; return before; }
        const_iterator& operator--() { --index_; return *this; }
        const_iterator operator--(int) { auto before = *this; --index_; return before; }
        const_iterator& operator+=(difference_type offset)
        {
            // The sum is made in signed arithmetic because the offset may be negative; -= relies
            // on this.
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + offset);
            return *this;
        }
        const_iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend const_iterator operator+(const_iterator at, difference_type offset) { return at += offset; }
        friend const_iterator operator+(difference_type offset, const_iterator at) { return at += offset; }
        friend const_iterator operator-(const_iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        // The buffer is not compared, so comparisons and differences have meaning only between
        // iterators of the same buffer.
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

    private:
        const RingBuffer* buffer_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = T;
    using size_type = std::size_t;

    explicit RingBuffer(std::size_t capacity) : capacity_(capacity) {}

    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }

    // 0 is the oldest value kept.
    const T& operator[](std::size_t index) const { return slots_[(start_ + index) % slots_.size()]; }
    // Needs a value in the buffer, as does back(): the index is wrapped by the number of slots,
    // which must not be zero.
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(T value)
    {
        // With no capacity there is no slot to overwrite, and the wrap below would divide by zero.
        if (capacity_ == 0) return;
        if (slots_.size() < capacity_) {
            slots_.push_back(std::move(value));
            return;
        }
        // With capacity 3 and slots 1, 2, 3, pushing 4 gives slots 4, 2, 3 and start_ 1, so
        // reading yields 2, 3, 4.
        slots_[start_] = std::move(value);
        start_ = (start_ + 1) % capacity_;
    }

    void clear()
    {
        slots_.clear();
        // The growing phase appends at the end of the vector, which is in age order only when
        // start_ is 0.
        start_ = 0;
    }

    // Keeps the newest values that fit.
    void SetCapacity(std::size_t capacity)
    {
        const std::size_t kept = std::min(size(), capacity);
        std::vector<T> slots;
        slots.reserve(kept);
        // Skips the oldest values that no longer fit: five values cut to three copy indices 2 to
        // 4. An empty buffer never enters the loop, so the wrap by its size is not evaluated.
        for (std::size_t index = size() - kept; index < size(); ++index)
            slots.push_back(std::move(slots_[(start_ + index) % slots_.size()]));
        slots_ = std::move(slots);
        start_ = 0;
        // Set last, together with the new slots and start_, so the slot count never exceeds the
        // capacity that push_back wraps by.
        capacity_ = capacity;
    }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

private:
    std::vector<T> slots_;
    std::size_t start_ = 0;
    std::size_t capacity_;
};

} // namespace Vorek::Platform::Core
