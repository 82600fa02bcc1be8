#pragma once

#include "Platform/Ecs/IComponent.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs {

class ContextBase;
class Entity;

// Raw memory for objects made in place, aligned for them.
std::byte* AllocateObjects(std::size_t bytes, std::size_t align);
void FreeObjects(std::byte* memory, std::size_t align);

// Blocks of memory of one size, aligned to that size, for entity objects and large
// chunks of component objects, mapped from the system apart from the heap. A block
// given back is kept for the next taker (up to a bound, per thread), so a context
// made after another one reuses the memory that one had touched already. Under
// AddressSanitizer a kept block is marked unusable until it is taken again.
inline constexpr std::size_t blockBytes = std::size_t{1} << 14;
std::byte* TakeBlock();
void GiveBackBlock(std::byte* block);
// Gives the blocks this thread keeps for reuse back to the system.
void FreeKeptBlocks();
// The bytes of the blocks taken and not given back, on every thread.
std::size_t BlockBytesInUse();
// How often the system refused to take back memory of blocks (the memory stays
// mapped, unused); each refusal is also written to the standard error.
std::size_t BlockUnmapFailures();

// Where new blocks come from, for the system's page size: the system's pages,
// mapped several blocks at a time, where a block is a whole number of pages; the
// heap where pages are larger than a block (parts of a page cannot be unmapped) or
// their size is unknown. The block layer uses the source of the page size it reads
// at start.
class BlockSource {
public:
    explicit BlockSource(std::size_t pageBytes);
    // The page size the system reports, or 0 when it reports none.
    static std::size_t SystemPageBytes();

    bool mapped() const { return mapped_; }
    // Adds new blocks to `out`, the lowest address last.
    void Make(std::vector<std::byte*>& out) const;
    void Free(std::byte* block) const;

    static constexpr std::size_t blocksMapped = 16;

private:
    bool mapped_;
};

// The component region: one range of address space below 32 GB, reserved once for
// the process, from which every context's component objects are made, so that a
// component is found by 32 bits: its address in 8-byte units (objects are 8-aligned,
// having a vtable), which makes null 0 and a read of a place one shift, folded into
// the read of the component's field. The region is taken in chunks of powers of two,
// each at a multiple of its size from the region's start (which lies on a 2 MB
// boundary); a chunk given back is kept for the next taker (the next context), and
// past 64 MB kept the system takes back its pages (the range stays reserved). Under
// AddressSanitizer a kept chunk is marked unusable until it is taken again. Chunks
// are rare (an arena's growth), so one lock keeps the region for every thread.
using ComponentPlace = std::uint32_t;
// The chunk a request of `bytes` takes (its size class), the region's largest at most.
std::size_t RegionChunkBytes(std::size_t bytes);
// A chunk of RegionChunkBytes(bytes), at a multiple of that size from the start.
std::byte* TakeRegionChunk(std::size_t bytes);
void GiveBackRegionChunk(std::byte* chunk, std::size_t bytes);
// The bytes of the chunks taken and not given back, each its whole size class.
std::size_t RegionBytesInUse();
// Where the region starts, and the bytes reserved there (up to 28 GB, less where the
// system refuses as much).
const std::byte* RegionStart();
std::size_t RegionBytesReserved();
// Memory in the region for objects made once for the process and never destroyed.
std::byte* TakeLastingMemory(std::size_t bytes, std::size_t align);
template <class T>
T& MakeLasting()
{
    return *::new (TakeLastingMemory(sizeof(T), alignof(T))) T();
}

[[noreturn, gnu::cold, gnu::noinline]] void ThrowOutsideRegion(const IComponent* component);

// The place of `component`, null as 0. An object out of the places' reach (not made
// by a context, which makes them in the region) cannot be held: that fails.
[[gnu::always_inline]] inline ComponentPlace PlaceOf(const IComponent* component)
{
    // Rotated, a misaligned address reads as one past the reach.
    const std::uintptr_t units = std::rotr(reinterpret_cast<std::uintptr_t>(component), 3);
    if (units > std::numeric_limits<ComponentPlace>::max()) [[unlikely]]
        ThrowOutsideRegion(component);
    return static_cast<ComponentPlace>(units);
}
// The component at a place, null at 0.
[[gnu::always_inline]] inline IComponent* ComponentAt(ComponentPlace place)
{
    return reinterpret_cast<IComponent*>(static_cast<std::uintptr_t>(place) << 3);
}

// A context's count of its entities' creations and destroys (`ticks`) and of the
// destroys alone. Never goes back, not even on Reset.
struct LifeClock {
    std::uint64_t ticks = 0;
    std::uint64_t destroys = 0;
};

// The component objects of one index, made in chunks of the component region so
// that the objects of one index lie close together. Every object stays where it was
// made, and is destroyed with the arena (its context). A chunk holds objects of one
// class.
class ComponentArena {
public:
    ComponentArena() = default;
    ~ComponentArena();
    ComponentArena(const ComponentArena&) = delete;
    ComponentArena& operator=(const ComponentArena&) = delete;

    template <class T>
    T* Make()
    {
        static_assert(alignof(T) >= 8, "a place counts 8-byte units");
        if (chunks_.empty() || !chunks_.back().Takes(&DestroyAs<T>)) Grow(sizeof(T), alignof(T), &DestroyAs<T>);
        Chunk& chunk = chunks_.back();
        T* made = ::new (chunk.memory + chunk.made * chunk.stride) T();
        ++chunk.made;
        return made;
    }
    // Objects made so far.
    std::size_t count() const;

private:
    using Destroy = void (*)(std::byte*);
    template <class T>
    static void DestroyAs(std::byte* object)
    {
        std::launder(reinterpret_cast<T*>(object))->~T();
    }

    struct Chunk {
        std::byte* memory;
        std::size_t stride;
        std::size_t capacity;
        std::size_t made;
        std::size_t bytes; // its size class in the region
        Destroy destroy;
        bool Takes(Destroy of) const { return destroy == of && made < capacity; }
    };
    void Grow(std::size_t size, std::size_t align, Destroy destroy);

    std::vector<Chunk> chunks_;
};

// The components of one index in a context: where each entity's component is,
// found by the entity's slot through pages of 256 places made when first needed (so
// an index costs memory for the entities that hold it, not for every entity), the
// pool of recycled objects, and the arena that makes new ones. A place is the
// component's ComponentPlace in the region, 0 where none (or null itself) is held.
class ComponentColumn {
public:
    static constexpr int pageShift = 8;
    static constexpr std::size_t pageSize = std::size_t{1} << pageShift;

    ComponentColumn() = default;
    ~ComponentColumn();
    ComponentColumn(const ComponentColumn&) = delete;
    ComponentColumn& operator=(const ComponentColumn&) = delete;

    // The component at `slot`; only for a slot whose entity holds one.
    IComponent* At(int slot) const
    {
        const auto at = static_cast<std::size_t>(slot);
        return ComponentAt(pages_[at >> pageShift][at & (pageSize - 1)]);
    }
    // The place of `slot` in a page that exists: a slot whose entity holds one.
    ComponentPlace& Slot(int slot)
    {
        const auto at = static_cast<std::size_t>(slot);
        return pages_[at >> pageShift][at & (pageSize - 1)];
    }
    ComponentPlace& Place(int slot)
    {
        const auto at = static_cast<std::size_t>(slot);
        const std::size_t page = at >> pageShift;
        if (page >= pageCount_ || pages_[page] == emptyPage) MakePage(page);
        return pages_[page][at & (pageSize - 1)];
    }
    void Clear(int slot) { Place(slot) = 0; }
    // The place of `slot` when its page was made, else null.
    ComponentPlace* MadePlace(int slot)
    {
        const auto at = static_cast<std::size_t>(slot);
        const std::size_t page = at >> pageShift;
        if (page >= pageCount_ || pages_[page] == emptyPage) return nullptr;
        return &pages_[page][at & (pageSize - 1)];
    }
    // The place at `slot`: 0 when the slot holds nothing or null (or its page was
    // never made: such a page is the shared empty one).
    ComponentPlace FindPlace(int slot) const
    {
        const auto at = static_cast<std::size_t>(slot);
        const std::size_t page = at >> pageShift;
        return page < pageCount_ ? pages_[page][at & (pageSize - 1)] : 0;
    }
    // The component at `slot`, or null when the slot holds none.
    IComponent* Find(int slot) const { return ComponentAt(FindPlace(slot)); }

    std::vector<IComponent*>& pool() { return pool_; }
    ComponentArena& arena() { return arena_; }
    // Pages made so far.
    std::size_t pageCount() const;

private:
    void MakePage(std::size_t page);

    // The page of every range of slots not made yet: all 0, never written.
    static const ComponentPlace emptyPageEntries[pageSize];
    static inline ComponentPlace* const emptyPage = const_cast<ComponentPlace*>(emptyPageEntries);

    ComponentPlace** pages_ = nullptr;
    std::size_t pageCount_ = 0;
    std::vector<IComponent*> pool_;
    ComponentArena arena_;
};

// The head of a block of entity objects: what every entity of the block shares, so
// that an entity finds its context, its component columns, its slot and its retain
// count by masking its own address, without a load of the entity object. The
// entities stand at the block's 64-byte places (one cache line each) after the
// head's own.
struct EntityBlock {
    static constexpr std::size_t placeBytes = 64;
    static constexpr int placeShift = 6;
    static constexpr std::size_t places = blockBytes / placeBytes;
    static_assert(std::size_t{1} << placeShift == placeBytes);

    ComponentColumn* columns;
    ContextBase* context;
    // The context's epoch (see ContextBase::epoch), cleared when the block is given
    // back: a reference kept past its context's end compares it first.
    std::uint64_t epoch;
    // The slot of the block's place 0 (a place of the head itself).
    std::int32_t firstSlot;
    // The component indices of the context.
    std::int32_t totalComponents;
    // One bit a place, set while its entity takes changes (created, not destroyed).
    std::uint64_t enabled[places / 64];
    // The retain count of the entity at each place, a byte each (which keeps the
    // head to five places, 251 entities a block). A hold that would carry the byte
    // over moves `retainsMoved` holds to the context (ContextBase::retainsBeyond_),
    // and a let-go that empties the byte while the context keeps some takes as many
    // back, so the count is the byte and what the context keeps, and the byte is
    // zero only when the count is.
    static constexpr std::uint8_t retainsMoved = 128;
    std::uint8_t retains[places];

    bool IsEnabled(std::size_t place) const { return ((enabled[place / 64] >> (place % 64)) & 1u) != 0; }
    void SetEnabled(std::size_t place, bool on)
    {
        const std::uint64_t bit = std::uint64_t{1} << (place % 64);
        enabled[place / 64] = on ? enabled[place / 64] | bit : enabled[place / 64] & ~bit;
    }

    static EntityBlock& Of(const void* entity)
    {
        return *std::launder(reinterpret_cast<EntityBlock*>(reinterpret_cast<std::uintptr_t>(entity) &
                                                             ~(std::uintptr_t{blockBytes} - 1)));
    }
    static std::size_t PlaceOf(const void* entity)
    {
        return (reinterpret_cast<std::uintptr_t>(entity) & (std::uintptr_t{blockBytes} - 1)) >> placeShift;
    }
};
// The places the head takes at the start of its block.
inline constexpr std::size_t entityBlockHeadPlaces =
    (sizeof(EntityBlock) + EntityBlock::placeBytes - 1) / EntityBlock::placeBytes;
static_assert(entityBlockHeadPlaces == 5, "the head keeps to five places: 251 entities a block");

// An owner that keeps its own record of the entities it holds (a collector, a
// reactive system): it retains by count, and answers IsRetainedBy from its record.
class EntityHolder {
public:
    virtual ~EntityHolder() = default;
    virtual bool Holds(const Entity& entity) const = 0;
};

// An entity: the components it holds live in its context's columns, one per
// component index; the entity keeps one bit per index saying which it holds. The
// bits are kept a 64-index word at a time, and only the words that hold a bit take
// room: the object has four words of its own and a map from each of the first
// seven words to one of them (or to none), 3 bits a word, in one 32-bit number
// with the object's marks. An entity that needs a fifth word, or whose context has
// more than seven, keeps all its words on the heap from then on (made once for the
// object, kept while it is reused). The object also keeps its place in its
// context's list of live entities (ContextMembers).
// Entity objects belong to their context, which reuses them once destroyed and
// released, so an entity's address stays valid for the life of the context; but
// the object at an address may be another entity after a destroy. Code that keeps
// an entity across a destroy keeps an EntityRef, which tells.
class Entity {
public:
    Entity() = default;
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    std::int64_t creationIndex() const { return creationIndex_; }
    bool isEnabled() const { return EntityBlock::Of(this).IsEnabled(EntityBlock::PlaceOf(this)); }
    // The context's life clock counts every creation and destroy of its entities;
    // an entity's stamp is the clock's value when it was last created or destroyed,
    // so an entity with a stamp above a reading of the clock has changed since.
    std::uint64_t lifeStamp() const { return lifeStamp_; }
    const LifeClock& contextLifeClock() const;
    int totalComponents() const { return EntityBlock::Of(this).totalComponents; }
    const ContextInfo& contextInfo() const;
    ContextBase& context() const { return *EntityBlock::Of(this).context; }

    // Fails when the entity already holds a component at `index`.
    void AddComponent(int index, IComponent* component);
    // Fails when the entity holds nothing at `index`.
    void RemoveComponent(int index);
    // Adds when absent; replacing with the very same object still raises the
    // replace event and keeps the object out of the pool. Null removes.
    void ReplaceComponent(int index, IComponent* component);
    // Fails when the entity holds nothing at `index`.
    [[gnu::always_inline]] IComponent* GetComponent(int index) const
    {
        // The place is read first: it is 0 only where nothing is held (or null
        // itself was added), so the held bits, in the object, are read only when
        // nothing is found. The failure does not return: a loop of reads keeps its
        // values in registers across it.
        const EntityBlock& block = EntityBlock::Of(this);
        IComponent* component = block.columns[index].Find(SlotIn(block));
        if (component == nullptr && !HasComponent(index)) [[unlikely]]
            ThrowMissing(index);
        return component;
    }
    // The same answer as HasComponent, asked of the index's column first: when the
    // entity holds the component, the entity object itself is not read.
    [[gnu::always_inline]] bool HasComponentByColumn(int index) const
    {
        const EntityBlock& block = EntityBlock::Of(this);
        return block.columns[index].FindPlace(SlotIn(block)) != 0 || HasComponent(index);
    }

    bool HasComponent(int index) const
    {
        const auto at = static_cast<std::size_t>(index);
        return ((HeldBits(at / 64) >> (at % 64)) & 1u) != 0;
    }
    // The held bits of indices 64 * word to 64 * word + 63.
    std::uint64_t HeldBits(std::size_t word) const { return HeldBits(word, MapShiftOf(word)); }
    // Where the object's map of words keeps the entry of `word`: a reader that names
    // the same words again and again (a matcher, a group's entry) works it out once.
    static constexpr std::uint32_t MapShiftOf(std::size_t word)
    {
        return entryBits * static_cast<std::uint32_t>(word);
    }
    // The same as HeldBits(word), given MapShiftOf(word).
    std::uint64_t HeldBits(std::size_t word, std::uint32_t mapShift) const
    {
        // One read of the map and marks: the spilled mark, then the word's entry. A
        // word held nowhere reads as zero, without a branch: the entry's mapped bit,
        // moved to the top and back, is the mask of the word read.
        const std::uint32_t map = wordMap_;
        if ((map & spilled) != 0) return SpilledWords()[word];
        const std::uint64_t entry = map >> mapShift;
        const auto mask = static_cast<std::uint64_t>(static_cast<std::int64_t>(entry << (63 - mappedBit)) >> 63);
        return words_[entry % ownWords] & mask;
    }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;
    int componentCount() const;
    void GetComponentIndices(std::vector<int>& out) const;
    void RemoveAllComponents();

    // The recycled objects of one component index, shared by the context's entities.
    std::vector<IComponent*>& GetComponentPool(int index) const;
    // A pooled object of `index` when there is one, else a new object owned by the context.
    template <class T>
    T* CreateComponent(int index);

    // Reference counting by owner: an owner retains once and releases once.
    void Retain(const void* owner);
    void Release(const void* owner);
    int retainCount() const { return Retains() + (Marked(holdsBeyond) ? RetainsBeyond() : 0); }
    bool IsRetainedBy(const void* owner) const;

    void Destroy();
    std::string ToString() const;

    // The entity object's permanent place among its context's entity objects.
    int slot() const { return SlotIn(EntityBlock::Of(this)); }

    // The object a flag's write attaches when the flag's pool is empty: the entity
    // class's own, for the flags its shared-member interfaces set.
    virtual IComponent& SharedFlag(int index);

private:
    friend class ContextBase;
    friend class ContextMembers;
    friend class CollectorBase;
    template <class>
    friend class ReactiveSystem;

    // The holds of the context, collectors and reactive systems: these owners know
    // themselves what they hold, so they only count.
    void Hold()
    {
        if (++Retains() == 0) [[unlikely]]
            MoveHoldsOut();
    }
    void LetGo()
    {
        if (DropHold()) Released();
    }
    // Takes one hold off the count; true when none is left. The entity object is read
    // only when the byte empties.
    bool DropHold()
    {
        if (--Retains() != 0) return false;
        if (Marked(holdsBeyond)) [[unlikely]]
            return TakeHoldsBack();
        return true;
    }
    void Released();
    // The byte carried over: `retainsMoved` holds go to the context (the byte was
    // full, so it keeps the rest).
    [[gnu::cold, gnu::noinline]] void MoveHoldsOut();
    // The byte emptied while the context keeps holds: `retainsMoved` come back; false.
    [[gnu::cold, gnu::noinline]] bool TakeHoldsBack();
    // The holds the context keeps past the byte.
    int RetainsBeyond() const;

    int SlotIn(const EntityBlock& block) const
    {
        return block.firstSlot + static_cast<int>(EntityBlock::PlaceOf(this));
    }
    std::uint8_t& Retains() const
    {
        return EntityBlock::Of(this).retains[EntityBlock::PlaceOf(this)];
    }
    ComponentColumn* Columns() const { return EntityBlock::Of(this).columns; }

    // Takes the entity into use again (or for the first time), held by its context.
    void Reactivate(std::int64_t creationIndex, std::uint64_t lifeStamp)
    {
        EntityBlock& block = EntityBlock::Of(this);
        const std::size_t place = EntityBlock::PlaceOf(this);
        creationIndex_ = creationIndex;
        lifeStamp_ = lifeStamp;
        block.SetEnabled(place, true);
        Mark(heldByContext, true);
        ++block.retains[place];
    }
    void Disable() { EntityBlock::Of(this).SetEnabled(EntityBlock::PlaceOf(this), false); }

    // The ways of a replace off its usual path (a held object replaced by another, the
    // groups passed over or collecting in place), each a call of its own, so that the
    // usual path makes no call and saves no register. A replace that is an add, a
    // remove or that of a held null:
    [[gnu::noinline]] void ReplaceOtherwise(int index, IComponent* component);
    // The groups from `from` on raise the replace, then the replaced object is pooled.
    [[gnu::noinline]] void ReplaceRaising(std::size_t from, int index, IComponent* previous, IComponent* component);

    // The words of held bits the object keeps itself, and the words it maps onto them.
    static constexpr std::size_t ownWords = 4;
    static constexpr std::size_t mappedWords = 7;
    static_assert((ownWords & (ownWords - 1)) == 0, "a slot is read modulo the words, a power of two");
    // The map keeps each word's entry in 3 bits, word w at bit 3w: the object's word
    // that holds it, and above it the mapped bit; the entry of a word no word of the
    // object holds is zero. The marks stand above the entries.
    static constexpr unsigned entryBits = 3;
    static constexpr unsigned mappedBit = 2;
    static_assert(ownWords == 1u << mappedBit && mappedBit + 1 == entryBits, "an entry is a slot and its mapped bit");
    static constexpr std::uint32_t slotMask = ownWords - 1;
    static constexpr std::uint32_t entryMask = slotMask | ownWords;
    static constexpr std::uint32_t mapBits = (1u << (entryBits * mappedWords)) - 1;
    // The marks. The entity is held by another owner after its destroy; the context
    // holds it; its destroy is under way; its words are on the heap; the context
    // keeps holds past the byte of the block's head.
    static constexpr std::uint32_t retainedAfterDestroy = mapBits + 1;
    static constexpr std::uint32_t heldByContext = retainedAfterDestroy << 1;
    static constexpr std::uint32_t destroying = retainedAfterDestroy << 2;
    static constexpr std::uint32_t spilled = retainedAfterDestroy << 3;
    static constexpr std::uint32_t holdsBeyond = retainedAfterDestroy << 4;
    bool Marked(std::uint32_t mark) const { return (wordMap_ & mark) != 0; }
    void Mark(std::uint32_t mark, bool on) { wordMap_ = on ? wordMap_ | mark : wordMap_ & ~mark; }
    // Whether `word` (below mappedWords) is mapped in `map`, and the object's word
    // that holds it when it is.
    static bool IsMapped(std::uint32_t map, std::size_t word)
    {
        return (map & (ownWords << MapShiftOf(word))) != 0;
    }
    static std::size_t SlotOf(std::uint32_t map, std::size_t word) { return (map >> MapShiftOf(word)) & slotMask; }
    // Maps a word that is not mapped (its entry is zero).
    void MapWord(std::size_t word, std::uint32_t slot) { wordMap_ |= (slot | ownWords) << MapShiftOf(word); }
    void UnmapWord(std::size_t word) { wordMap_ &= ~(entryMask << MapShiftOf(word)); }
    std::size_t HeldWords() const { return (static_cast<std::size_t>(totalComponents()) + 63) / 64; }
    std::uint64_t* SpilledWords() const
    {
        return reinterpret_cast<std::uint64_t*>(static_cast<std::uintptr_t>(words_[0]));
    }
    // The word that holds the bits of `word`, given room when it holds none yet.
    std::uint64_t& WordToSet(std::size_t word)
    {
        const std::uint32_t map = wordMap_;
        if ((map & spilled) != 0) return SpilledWords()[word];
        if (IsMapped(map, word)) return words_[SlotOf(map, word)];
        return NewWord(word);
    }
    std::uint64_t& NewWord(std::size_t word);
    // The add of a component whose word of bits or page of places is not made yet.
    [[gnu::noinline]] void AddMakingRoom(int index, IComponent* component);
    // Moves every word to the heap (once for the object's life).
    void Spill();
    void MarkHeld(std::size_t index) { WordToSet(index / 64) |= std::uint64_t{1} << (index % 64); }
    void MarkFree(std::size_t index) { MarkFree(index / 64, std::uint64_t{1} << (index % 64)); }
    // The held `bits` of `word` let go.
    void MarkFree(std::size_t word, std::uint64_t bits)
    {
        const std::uint32_t map = wordMap_;
        if ((map & spilled) != 0) {
            SpilledWords()[word] &= ~bits;
            return;
        }
        // Held, so mapped: a word left empty gives its room back.
        const std::size_t slot = SlotOf(map, word);
        words_[slot] &= ~bits;
        if (words_[slot] == 0) UnmapWord(word);
    }
    // Takes every held component in ascending index order, settling the groups of
    // each index a group names; a throwing handler stops nothing, and the first
    // exception is kept in `failure` (when it holds none yet). Made inline where the
    // destroy and RemoveAllComponents call it.
    inline void TakeAllComponents(std::exception_ptr& failure);
    // The failures of the changes, out of their way: an add or a remove then keeps
    // its values in registers, without a frame for the message.
    [[noreturn, gnu::cold, gnu::noinline]] void ThrowDestroyed(const char* verb) const;
    [[noreturn, gnu::cold, gnu::noinline]] void ThrowMissing(int index) const;
    [[noreturn, gnu::cold, gnu::noinline]] void ThrowHeld(int index) const;
    [[noreturn, gnu::cold, gnu::noinline]] void ThrowNotHeld(int index) const;

    std::int64_t creationIndex_ = 0;
    std::uint64_t lifeStamp_ = 0;
    // The held bits: a word the map names is never zero, and one no word maps to is
    // zero. Once spilled, words_[0] is the address of the heap words.
    std::array<std::uint64_t, ownWords> words_{};
    // The map of the words onto words_, and the marks.
    std::uint32_t wordMap_ = 0;
    // The entity's place in its context's list of live entities, kept by the list
    // while the entity is live (of no meaning before its first creation or after its
    // destroy).
    std::uint32_t memberPosition_ = 0;
};

// A reference to one entity that survives the entity's destroy: Get() gives the
// entity while it lives, and null once it was destroyed, even when its object has
// since been reused for a new entity, and once its context has ended, even when the
// context's blocks were taken by another context since (the block's epoch tells).
// Read after its context's end, it reads the block kept for reuse: an error under
// AddressSanitizer, and not to be done once the kept blocks went back to the system
// (FreeKeptBlocks). Costs a pointer, a stamp and an epoch; E may be incomplete where
// the reference is only stored.
template <class E>
class EntityRef {
public:
    EntityRef() = default;
    explicit EntityRef(E& entity)
        : entity_(&entity), stamp_(static_cast<const Entity&>(entity).lifeStamp()),
          epoch_(EntityBlock::Of(static_cast<const Entity*>(&entity)).epoch)
    {
    }

    E* Get() const
    {
        if (entity_ == nullptr || EntityBlock::Of(static_cast<const Entity*>(entity_)).epoch != epoch_) return nullptr;
        const Entity& entity = *entity_;
        return entity.isEnabled() && entity.lifeStamp() == stamp_ ? entity_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // The entity referred to, alive or not: for comparing and messages only.
    E* Raw() const { return entity_; }

    friend bool operator==(const EntityRef& a, const EntityRef& b)
    {
        return a.entity_ == b.entity_ && a.stamp_ == b.stamp_ && a.epoch_ == b.epoch_;
    }

private:
    E* entity_ = nullptr;
    std::uint64_t stamp_ = 0;
    std::uint64_t epoch_ = 0;
};

static_assert(sizeof(Entity) <= EntityBlock::placeBytes, "an entity object fits its place");

inline std::vector<IComponent*>& Entity::GetComponentPool(int index) const { return Columns()[index].pool(); }

template <class T>
T* Entity::CreateComponent(int index)
{
    ComponentColumn& column = Columns()[index];
    auto& pool = column.pool();
    if (!pool.empty()) {
        IComponent* component = pool.back();
        pool.pop_back();
        return static_cast<T*>(component);
    }
    return column.arena().Make<T>();
}

} // namespace Vorek::Platform::Ecs
