#pragma once

// Analytics events made often during play (the gesture conditions' reports, the
// selectors' choices) wait in the calculations context's list until the metrics
// system sends them and empties it. MakeMetricEvent makes such an event with its
// shared count in one block taken from a free list of blocks of that size: a block
// goes back to the list when the last holder lets the event go, so once the list has
// held as many events as a frame sends, sending them allocates nothing.
//
// Main thread only, as the rest of the game logic. The free lists are never
// destroyed (their blocks are simply kept), so an event released during shutdown
// still finds its list.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Vorek::Metrics::Events {

namespace PoolDetail {

// The blocks of one size and alignment waiting for reuse, linked through themselves.
template <std::size_t Size, std::size_t Align>
class FreeBlocks {
    struct Link {
        Link* next;
    };
    static_assert(Size >= sizeof(Link) && Align >= alignof(Link), "a free block holds its link");

public:
    static void* Take()
    {
        Link* block = head_;
        if (block == nullptr) return nullptr;
        head_ = block->next;
        return block;
    }
    static void Give(void* block) noexcept
    {
        head_ = ::new (block) Link{head_};
    }
private:
    static inline Link* head_ = nullptr;
};

// A standard allocator over FreeBlocks for single objects; arrays go to the heap.
template <class T>
class RecyclingAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a block comes from the plain operator new");
    using Blocks = FreeBlocks<sizeof(T), alignof(T)>;

public:
    using value_type = T;

    RecyclingAllocator() noexcept = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n == 1)
            if (void* block = Blocks::Take()) return static_cast<T*>(block);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept
    {
        if (n == 1) {
            Blocks::Give(block);
            return;
        }
        ::operator delete(block);
    }

    template <class U>
    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator<U>&) noexcept
    {
        return true;
    }
};

} // namespace PoolDetail

// The event, made in a reused block.
template <class Event, class... Args>
std::shared_ptr<Event> MakeMetricEvent(Args&&... args)
{
    return std::allocate_shared<Event>(PoolDetail::RecyclingAllocator<Event>(), std::forward<Args>(args)...);
}

} // namespace Vorek::Metrics::Events
