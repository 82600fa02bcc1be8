#pragma once

#include "Platform/Ecs/Entity.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace Vorek::Platform::Ecs {

// The live entities of a context: a dense list with O(1) add, remove and contains
// (by the entity's slot), ordered like a group's list (an entity joins at the end,
// and the last one takes the place of one that leaves), so the order depends only
// on the sequence of creations and destroys. An entry is the entity's 32-bit slot,
// in pages of fixed size, so the list costs 4 bytes an entity and grows without the
// slack of doubling; each member keeps its own position in the list in its object.
// A position is trusted only when the entry there names the entity back, so an
// object's stale position (from before its destroy) answers no. Entities are found
// from their slots through the context's blocks, which are filled in slot order:
// every block holds `perBlock` entities.
// Its snapshot is cached until the list changes, its buffer reused once nobody
// holds it.
class ContextMembers {
public:
    static constexpr std::size_t perBlock = EntityBlock::places - entityBlockHeadPlaces;
    static constexpr int pageShift = 8;
    static constexpr std::size_t pageSize = std::size_t{1} << pageShift;

    // `blocks` are the context's blocks of entity objects, in slot order.
    explicit ContextMembers(const std::vector<std::byte*>& blocks) : blocks_(blocks) {}
    ContextMembers(const ContextMembers&) = delete;
    ContextMembers& operator=(const ContextMembers&) = delete;

    std::size_t size() const { return size_; }
    // Any entity, of this context or another.
    bool Contains(const Entity& entity) const
    {
        const auto slot = static_cast<std::size_t>(entity.slot());
        return Listed(entity, slot) && EntityAt(slot) == &entity;
    }
    // An entity of this context that is no member (one just created).
    void Add(Entity& entity)
    {
        if ((size_ >> pageShift) == entries_.size()) GrowEntries();
        entity.memberPosition_ = static_cast<std::uint32_t>(size_);
        EntryAt(size_) = static_cast<std::uint32_t>(entity.slot());
        ++size_;
        snapshotValid_ = false;
    }
    // A member (an entity whose destroy begins).
    void Remove(Entity& entity)
    {
        const std::uint32_t at = entity.memberPosition_;
        const std::uint32_t last = EntryAt(size_ - 1);
        EntryAt(at) = last;
        EntityAt(last)->memberPosition_ = at;
        --size_;
        snapshotValid_ = false;
    }

    // The entity at `slot` of the context.
    Entity* EntityAt(std::size_t slot) const
    {
        std::byte* block = blocks_[slot / perBlock];
        const std::size_t place = slot % perBlock + entityBlockHeadPlaces;
        return std::launder(reinterpret_cast<Entity*>(block + place * EntityBlock::placeBytes));
    }

    // The members in list order, read live: no member may join or leave during the walk.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entity*;
        using difference_type = std::ptrdiff_t;
        using pointer = Entity* const*;
        using reference = Entity*;

        iterator() = default;
        iterator(const ContextMembers* list, std::size_t at) : list_(list), at_(at) {}
        Entity* operator*() const { return list_->EntityAt(list_->EntryAt(at_)); }
        iterator& operator++()
        {
            ++at_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

    private:
        const ContextMembers* list_ = nullptr;
        std::size_t at_ = 0;
    };
    struct Range {
        const ContextMembers* list;
        iterator begin() const { return iterator(list, 0); }
        iterator end() const { return iterator(list, list->size_); }
    };
    Range live() const { return Range{this}; }
    std::shared_ptr<const std::vector<Entity*>> Snapshot();

private:
    // The entity's position names an entry of the list, and that entry its slot: a
    // member of this list, or an entity of another context at the slot of one.
    bool Listed(const Entity& entity, std::size_t slot) const
    {
        const std::size_t at = entity.memberPosition_;
        return at < size_ && EntryAt(at) == slot;
    }
    std::uint32_t& EntryAt(std::size_t at) const { return entries_[at >> pageShift][at & (pageSize - 1)]; }
    void GrowEntries();

    const std::vector<std::byte*>& blocks_;
    // The slots of the members, in list order.
    std::vector<std::unique_ptr<std::uint32_t[]>> entries_;
    std::size_t size_ = 0;
    std::shared_ptr<std::vector<Entity*>> snapshot_;
    bool snapshotValid_ = false;
};

} // namespace Vorek::Platform::Ecs
