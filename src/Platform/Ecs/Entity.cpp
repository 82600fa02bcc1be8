#include "Platform/Ecs/Entity.h"

#include "Platform/Ecs/Context.h"
#include "Platform/Ecs/EcsException.h"

#include "Platform/Ecs/AddressSanitizer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace Vorek::Platform::Ecs {

namespace {

std::string ComponentName(const Entity& entity, int index)
{
    const auto& names = entity.contextInfo().componentNames;
    const auto at = static_cast<std::size_t>(index);
    return at < names.size() ? names[at] : std::to_string(index);
}

// Chunks grow with the objects made, from a few to half a block's worth (or 512
// objects of a class too large for that): a chunk takes its whole size class, so the
// last chunk of an index, partly filled, costs at most 8 KB.
constexpr std::size_t firstChunkObjects = 8;
constexpr std::size_t largestChunkObjects = 512;
constexpr std::size_t largestChunkBytes = blockBytes / 2;

} // namespace

// --- ComponentArena, ComponentColumn -----------------------------------------

std::byte* AllocateObjects(std::size_t bytes, std::size_t align)
{
    if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return static_cast<std::byte*>(::operator new(bytes));
    return static_cast<std::byte*>(::operator new(bytes, std::align_val_t(align)));
}

void FreeObjects(std::byte* memory, std::size_t align)
{
    if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete(memory);
    else
        ::operator delete(memory, std::align_val_t(align));
}

namespace {

std::atomic<std::size_t> blocksInUse{0};
std::atomic<std::size_t> unmapFailures{0};

void Unmap(void* at, std::size_t bytes)
{
    if (::munmap(at, bytes) == 0) return;
    const int error = errno;
    unmapFailures.fetch_add(1, std::memory_order_relaxed);
    std::fprintf(stderr, "Entity blocks: the system refused to unmap %zu bytes at %p (%s); they stay mapped.\n",
                 bytes, at, std::strerror(error));
}

// Blocks come from the system's pages, not from the heap, so that they do not
// break up the heap's memory for the small objects around them. The run starts at
// a multiple of `align` (of blockBytes or more, a power of two).
std::byte* MapBlocks(std::size_t count, std::size_t align = blockBytes)
{
    const std::size_t bytes = count * blockBytes;
    void* mapped = ::mmap(nullptr, bytes + align, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(mapped);
    const auto misalignment = reinterpret_cast<std::uintptr_t>(start) & (align - 1);
    std::byte* first = misalignment == 0 ? start : start + (align - misalignment);
    // What lies before the first block and after the last goes back at once: whole
    // pages, as a block is a whole number of them.
    if (first != start) Unmap(start, static_cast<std::size_t>(first - start));
    std::byte* end = start + bytes + align;
    if (end != first + bytes) Unmap(first + bytes, static_cast<std::size_t>(end - (first + bytes)));
    return first;
}

// Blocks are mapped a large page's worth at a time (2 MB, aligned to it) and the
// system is asked to back the run with one large page where it can: a walk over the
// component objects and entity heads of a large context then misses the address
// cache once for 128 blocks instead of once for every four pages. Where the system
// has no large pages the advice changes nothing. Handed out 16 blocks at a time,
// from the lowest address up.
constexpr std::size_t largePageBytes = std::size_t{2} << 20;
constexpr std::size_t blocksInLargePage = largePageBytes / blockBytes;
static_assert(blocksInLargePage % BlockSource::blocksMapped == 0, "a run hands out whole sets of blocks");

struct LargePageRun {
    // The blocks of the run not handed out yet go back with their thread.
    ~LargePageRun()
    {
        if (blocksLeft != 0) Unmap(next, blocksLeft * blockBytes);
        blocksLeft = 0;
    }
    std::byte* next = nullptr;
    std::size_t blocksLeft = 0;
};
thread_local LargePageRun largePageRun;

std::byte* TakeMappedBlocks()
{
    LargePageRun& run = largePageRun;
    if (run.blocksLeft == 0) {
        run.next = MapBlocks(blocksInLargePage, largePageBytes);
        run.blocksLeft = blocksInLargePage;
#ifdef MADV_HUGEPAGE
        // Advice only: a refusal leaves the run on small pages.
        static_cast<void>(::madvise(run.next, largePageBytes, MADV_HUGEPAGE));
#endif
    }
    std::byte* first = run.next;
    run.next += BlockSource::blocksMapped * blockBytes;
    run.blocksLeft -= BlockSource::blocksMapped;
    return first;
}

// The source of the system's page size, read once.
const BlockSource& Source()
{
    static const BlockSource source(BlockSource::SystemPageBytes());
    return source;
}

// Set once this thread's cache is gone: a context that outlives it (a static one,
// at the end of the process) takes and frees its blocks one by one.
thread_local bool blockCacheGone = false;

// The blocks given back on this thread, kept for the next taker up to 64 MB, marked
// unusable under AddressSanitizer while kept; new ones are made as the source makes
// them (mapped 16 at a time).
class BlockCache {
public:
    ~BlockCache()
    {
        FreeAll();
        blockCacheGone = true;
    }
    void FreeAll()
    {
        for (std::byte* block : free_) {
            UnpoisonMemory(block, blockBytes);
            Source().Free(block);
        }
        free_.clear();
    }
    std::byte* Take()
    {
        if (free_.empty()) {
            if (free_.capacity() < BlockSource::blocksMapped) free_.reserve(BlockSource::blocksMapped);
            Source().Make(free_);
        }
        std::byte* block = free_.back();
        free_.pop_back();
        UnpoisonMemory(block, blockBytes);
        return block;
    }
    void GiveBack(std::byte* block)
    {
        if (free_.size() < kept) {
            free_.push_back(block);
            PoisonMemory(block, blockBytes);
            return;
        }
        Source().Free(block);
    }

private:
    static constexpr std::size_t kept = (std::size_t{64} << 20) / blockBytes;
    std::vector<std::byte*> free_;
};

thread_local BlockCache blockCache;

// The component region (see Entity.h). Chunks are powers of two from 64 bytes, each
// at a multiple of its size from the start: fresh ones are cut from the region's
// unused end, and the space an alignment passes over is cut into the largest aligned
// chunks that fill it, kept for takers of those sizes. Chunks given back are kept by
// size, the last given the first taken.
class ComponentRegion {
public:
    static constexpr int smallestShift = 6;
    static constexpr std::size_t largestBytes = std::size_t{28} << 30;
    static constexpr std::size_t smallestBytes = std::size_t{256} << 20;
    // Kept chunks beyond this have their pages given back to the system.
    static constexpr std::size_t keptBytes = std::size_t{64} << 20;

    std::byte* Take(std::size_t bytes)
    {
        const std::lock_guard lock(mutex_);
        return TakeLocked(ShiftOf(bytes));
    }

    void GiveBack(std::byte* chunk, std::size_t bytes)
    {
        const int shift = ShiftOf(bytes);
        const std::size_t size = std::size_t{1} << shift;
        const std::lock_guard lock(mutex_);
        inUse_.fetch_sub(size, std::memory_order_relaxed);
        PoisonMemory(chunk, size);
        if (keptBytes_ + size > keptBytes && size >= pageBytes_ && pageBytes_ != 0 &&
            ::madvise(chunk, size, MADV_DONTNEED) == 0) {
            // Its pages are the system's again; the chunk is taken after the others.
            Class(shift).released.push_back(chunk);
            return;
        }
        Class(shift).kept.push_back(chunk);
        keptBytes_ += size;
    }

    std::byte* TakeLasting(std::size_t bytes, std::size_t align)
    {
        if (bytes > lastingBytes || align > lastingBytes) throw std::bad_alloc();
        const std::lock_guard lock(mutex_);
        std::size_t at = (lastingUsed_ + align - 1) & ~(align - 1);
        if (lasting_ == nullptr || at + bytes > lastingBytes) {
            // A new chunk for objects made once; the rest of the last one stays unused.
            lasting_ = TakeLocked(ShiftOf(lastingBytes));
            at = 0;
        }
        lastingUsed_ = at + bytes;
        return lasting_ + at;
    }

    std::size_t inUse() const { return inUse_.load(std::memory_order_relaxed); }
    std::pair<const std::byte*, std::size_t> reserved()
    {
        const std::lock_guard lock(mutex_);
        Reserve();
        return {base_, bytes_};
    }
    static std::size_t ChunkBytes(std::size_t bytes) { return std::size_t{1} << ShiftOf(bytes); }

private:
    static constexpr std::size_t lastingBytes = 4096;
    static constexpr int classCount = 36 - smallestShift;

    static int ShiftOf(std::size_t bytes)
    {
        if (bytes > largestBytes) throw std::bad_alloc();
        return std::max(smallestShift, static_cast<int>(std::bit_width(std::max(bytes, std::size_t{1}) - 1)));
    }

    // Reserves the region once, below the places' reach of 32 GB: as large as the
    // system lets there (from 28 GB, halving down to 256 MB: under AddressSanitizer
    // only the lowest 2 GB hold memory of the program), on a large page's boundary,
    // advised to be backed by large pages where it can.
    void Reserve()
    {
        if (base_ != nullptr) return;
        constexpr std::size_t reach = std::size_t{32} << 30;
        for (std::size_t bytes = largestBytes; bytes >= smallestBytes; bytes /= 2) {
            for (const std::size_t start : {reach - bytes, std::size_t{4} << 30, std::size_t{1} << 30,
                                            std::size_t{256} << 20}) {
                if (start + bytes > reach) continue;
                void* wanted = reinterpret_cast<void*>(start);
                constexpr int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
                void* at = ::mmap(wanted, bytes, PROT_READ | PROT_WRITE, flags | MAP_FIXED_NOREPLACE, -1, 0);
                // A system that does not know the flag (or a tool between) may refuse it
                // or take the address as a hint only, and map elsewhere.
                if (at == MAP_FAILED && errno != EEXIST)
                    at = ::mmap(wanted, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
                if (at == MAP_FAILED) continue;
                if (at != wanted) {
                    Unmap(at, bytes);
                    continue;
                }
#ifdef MADV_HUGEPAGE
                static_cast<void>(::madvise(at, bytes, MADV_HUGEPAGE));
#endif
                base_ = static_cast<std::byte*>(at);
                bytes_ = bytes;
                return;
            }
        }
        throw std::bad_alloc();
    }

    std::byte* TakeLocked(int shift)
    {
        Reserve();
        const std::size_t size = std::size_t{1} << shift;
        SizeClass& sizeClass = Class(shift);
        std::byte* chunk = nullptr;
        if (!sizeClass.kept.empty()) {
            chunk = sizeClass.kept.back();
            sizeClass.kept.pop_back();
            keptBytes_ -= size;
        } else if (!sizeClass.released.empty()) {
            chunk = sizeClass.released.back();
            sizeClass.released.pop_back();
        } else {
            const std::size_t at = (end_ + size - 1) & ~(size - 1);
            if (at > bytes_ || bytes_ - at < size) throw std::bad_alloc();
            KeepGap(end_, at);
            end_ = at + size;
            chunk = base_ + at;
        }
        UnpoisonMemory(chunk, size);
        inUse_.fetch_add(size, std::memory_order_relaxed);
        return chunk;
    }

    // Keeps [from, to) of the fresh end as the largest aligned chunks that fill it.
    void KeepGap(std::size_t from, std::size_t to)
    {
        while (from < to) {
            int shift = std::countr_zero(from);
            while ((std::size_t{1} << shift) > to - from) --shift;
            // Never touched: kept as pages the system holds none of.
            Class(shift).released.push_back(base_ + from);
            PoisonMemory(base_ + from, std::size_t{1} << shift);
            from += std::size_t{1} << shift;
        }
    }

    struct SizeClass {
        std::vector<std::byte*> kept;     // given back, their pages touched
        std::vector<std::byte*> released; // pages not held (given back to the system, or never touched)
    };
    SizeClass& Class(int shift) { return classes_[static_cast<std::size_t>(shift - smallestShift)]; }

    std::mutex mutex_;
    std::byte* base_ = nullptr;
    std::size_t bytes_ = 0;
    std::size_t end_ = 0;
    std::size_t keptBytes_ = 0;
    const std::size_t pageBytes_ = BlockSource::SystemPageBytes();
    std::array<SizeClass, classCount> classes_{};
    std::atomic<std::size_t> inUse_{0};
    std::byte* lasting_ = nullptr;
    std::size_t lastingUsed_ = 0;
};

// Made once and never destroyed: contexts ended at the process's end give their
// chunks back after static objects are gone.
ComponentRegion& Region()
{
    static ComponentRegion* const region = new ComponentRegion();
    return *region;
}

} // namespace

BlockSource::BlockSource(std::size_t pageBytes)
    : mapped_(pageBytes != 0 && pageBytes <= blockBytes && blockBytes % pageBytes == 0)
{
}

std::size_t BlockSource::SystemPageBytes()
{
    const long bytes = ::sysconf(_SC_PAGESIZE);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

void BlockSource::Make(std::vector<std::byte*>& out) const
{
    if (!mapped_) {
        out.push_back(AllocateObjects(blockBytes, blockBytes));
        return;
    }
    std::byte* first = TakeMappedBlocks();
    // Taken from the back: in address order.
    for (std::size_t i = blocksMapped; i-- > 0;) out.push_back(first + i * blockBytes);
}

void BlockSource::Free(std::byte* block) const
{
    if (mapped_)
        Unmap(block, blockBytes);
    else
        FreeObjects(block, blockBytes);
}

std::byte* TakeBlock()
{
    std::byte* block = nullptr;
    if (blockCacheGone) {
        if (Source().mapped()) {
            block = MapBlocks(1);
        } else {
            block = AllocateObjects(blockBytes, blockBytes);
        }
    } else {
        block = blockCache.Take();
    }
    blocksInUse.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void GiveBackBlock(std::byte* block)
{
    if (block == nullptr) return;
    blocksInUse.fetch_sub(1, std::memory_order_relaxed);
    if (blockCacheGone)
        Source().Free(block);
    else
        blockCache.GiveBack(block);
}

void FreeKeptBlocks()
{
    if (!blockCacheGone) blockCache.FreeAll();
}

std::size_t BlockBytesInUse() { return blocksInUse.load(std::memory_order_relaxed) * blockBytes; }

std::size_t BlockUnmapFailures() { return unmapFailures.load(std::memory_order_relaxed); }

std::size_t RegionChunkBytes(std::size_t bytes) { return ComponentRegion::ChunkBytes(bytes); }

std::byte* TakeRegionChunk(std::size_t bytes) { return Region().Take(bytes); }

void GiveBackRegionChunk(std::byte* chunk, std::size_t bytes)
{
    if (chunk != nullptr) Region().GiveBack(chunk, bytes);
}

std::size_t RegionBytesInUse() { return Region().inUse(); }

const std::byte* RegionStart() { return Region().reserved().first; }

std::size_t RegionBytesReserved() { return Region().reserved().second; }

std::byte* TakeLastingMemory(std::size_t bytes, std::size_t align) { return Region().TakeLasting(bytes, align); }

void ThrowOutsideRegion(const IComponent* component)
{
    char at[32];
    std::snprintf(at, sizeof at, "%p", static_cast<const void*>(component));
    throw EcsException(std::string("Cannot hold the component object at ") + at + "!",
                       "Component objects are made by a context (CreateComponent, or the generated "
                       "accessors): an object made elsewhere cannot be held.");
}

ComponentArena::~ComponentArena()
{
    // The last chunk goes back first: the region hands the last given back out first,
    // so an arena of the next context that grows as this one did takes them in order.
    for (auto chunk = chunks_.rbegin(); chunk != chunks_.rend(); ++chunk) {
        for (std::size_t i = 0; i < chunk->made; ++i) chunk->destroy(chunk->memory + i * chunk->stride);
        GiveBackRegionChunk(chunk->memory, chunk->bytes);
    }
}

void ComponentArena::Grow(std::size_t size, std::size_t align, Destroy destroy)
{
    const std::size_t stride = (size + align - 1) / align * align;
    std::size_t capacity = chunks_.empty() ? firstChunkObjects : chunks_.back().capacity * 2;
    if (stride <= largestChunkBytes / firstChunkObjects)
        capacity = std::min(capacity, largestChunkBytes / stride);
    else
        capacity = std::min(capacity, largestChunkObjects);
    // The chunk takes its whole size class: it holds as many objects as fit.
    const std::size_t bytes = RegionChunkBytes(stride * capacity);
    capacity = bytes / stride;
    if (chunks_.size() == chunks_.capacity()) chunks_.reserve(2 * chunks_.size() + 4);
    std::byte* memory = TakeRegionChunk(bytes);
    chunks_.push_back({memory, stride, capacity, 0, bytes, destroy});
}

std::size_t ComponentArena::count() const
{
    std::size_t made = 0;
    for (const Chunk& chunk : chunks_) made += chunk.made;
    return made;
}

const ComponentPlace ComponentColumn::emptyPageEntries[ComponentColumn::pageSize] = {};

ComponentColumn::~ComponentColumn()
{
    for (std::size_t page = 0; page < pageCount_; ++page)
        if (pages_[page] != emptyPage) delete[] pages_[page];
    delete[] pages_;
}

void ComponentColumn::MakePage(std::size_t page)
{
    if (page >= pageCount_) {
        const std::size_t count = page + 1 + page / 2;
        auto* grown = new ComponentPlace* [count];
        std::copy(pages_, pages_ + pageCount_, grown);
        std::fill(grown + pageCount_, grown + count, emptyPage);
        delete[] pages_;
        pages_ = grown;
        pageCount_ = count;
    }
    pages_[page] = new ComponentPlace[pageSize]{};
}

std::size_t ComponentColumn::pageCount() const
{
    return static_cast<std::size_t>(
        std::count_if(pages_, pages_ + pageCount_, [](const ComponentPlace* p) { return p != emptyPage; }));
}

// --- Entity --------------------------------------------------------------------

Entity::~Entity()
{
    if (Marked(spilled)) delete[] SpilledWords();
}

int Entity::componentCount() const
{
    if (!Marked(spilled)) {
        int count = 0;
        for (const std::uint64_t word : words_) count += std::popcount(word);
        return count;
    }
    int count = 0;
    const std::uint64_t* words = SpilledWords();
    for (std::size_t word = 0, end = HeldWords(); word < end; ++word) count += std::popcount(words[word]);
    return count;
}

std::uint64_t& Entity::NewWord(std::size_t word)
{
    // A word of its own that no word maps to is zero.
    for (std::uint32_t slot = 0; slot < ownWords; ++slot) {
        if (words_[slot] == 0) {
            MapWord(word, slot);
            return words_[slot];
        }
    }
    Spill();
    return SpilledWords()[word];
}

void Entity::Spill()
{
    const std::size_t count = HeldWords();
    auto* words = new std::uint64_t[count]{};
    for (std::size_t word = 0; word < std::min(count, mappedWords); ++word) words[word] = HeldBits(word);
    wordMap_ = (wordMap_ & ~mapBits) | spilled;
    words_.fill(0);
    words_[0] = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(words));
}

const ContextInfo& Entity::contextInfo() const { return context().contextInfo(); }

const LifeClock& Entity::contextLifeClock() const { return context().lifeClock(); }

void Entity::ThrowDestroyed(const char* verb) const
{
    throw EcsException(std::string("Cannot ") + verb + " " + ToString() + "!",
                       "The entity was destroyed: it takes no changes any more.");
}

void Entity::ThrowMissing(int index) const
{
    throw EcsException("Cannot get component '" + ComponentName(*this, index) + "' from " + ToString() + "!",
                       "You should check if an entity has the component before getting it.");
}

void Entity::ThrowHeld(int index) const
{
    throw EcsException("Cannot add component '" + ComponentName(*this, index) + "' to " + ToString() + "!",
                       "You should check if an entity already has the component before adding it or use "
                       "entity.ReplaceComponent().");
}

void Entity::ThrowNotHeld(int index) const
{
    throw EcsException("Cannot remove component '" + ComponentName(*this, index) + "' from " + ToString() + "!",
                       "You should check if an entity has the component before removing it.");
}

void Entity::AddComponent(int index, IComponent* component)
{
    // The usual add finds its page made and its word of bits made or free in the
    // object: it ends in the call of the settle alone, and what makes more room is a
    // call of its own, so the add keeps its values in registers without saving any.
    EntityBlock& block = EntityBlock::Of(this);
    const std::size_t at = EntityBlock::PlaceOf(this);
    if (!block.IsEnabled(at)) [[unlikely]]
        ThrowDestroyed("add a component to");
    const auto i = static_cast<std::size_t>(index);
    std::uint64_t* word = nullptr;
    std::uint32_t newSlot = ownWords;
    const std::uint32_t map = wordMap_;
    if ((map & spilled) != 0) {
        word = &SpilledWords()[i / 64];
    } else if (const std::uint32_t entry = map >> MapShiftOf(i / 64); (entry & ownWords) != 0) {
        word = &words_[entry & slotMask];
    } else {
        // Nothing held in the word yet: it takes the first word of the object's own
        // that no word maps to (such a word is zero), mapped once the add is sure.
        newSlot = 0;
        while (newSlot < ownWords && words_[newSlot] != 0) ++newSlot;
        if (newSlot == ownWords) return AddMakingRoom(index, component);
        word = &words_[newSlot];
    }
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if ((*word & bit) != 0) [[unlikely]]
        ThrowHeld(index);
    ComponentPlace* place = block.columns[index].MadePlace(block.firstSlot + static_cast<int>(at));
    if (place == nullptr) return AddMakingRoom(index, component);
    // The place is found last, where it is written: the add changes nothing before.
    *place = PlaceOf(component);
    if (newSlot != ownWords) MapWord(i / 64, newSlot);
    *word |= bit;
    block.context->ComponentAddedOrRemoved(*this, index, component, true);
}

void Entity::AddMakingRoom(int index, IComponent* component)
{
    if (HasComponent(index)) ThrowHeld(index);
    const ComponentPlace place = PlaceOf(component);
    Columns()[index].Place(slot()) = place;
    MarkHeld(static_cast<std::size_t>(index));
    context().ComponentAddedOrRemoved(*this, index, component, true);
}

void Entity::RemoveComponent(int index)
{
    EntityBlock& block = EntityBlock::Of(this);
    const std::size_t at = EntityBlock::PlaceOf(this);
    if (!block.IsEnabled(at)) [[unlikely]]
        ThrowDestroyed("remove a component from");
    if (!HasComponent(index)) [[unlikely]]
        ThrowNotHeld(index);
    ComponentColumn& column = block.columns[index];
    ComponentPlace& place = column.Slot(block.firstSlot + static_cast<int>(at)); // held: its page exists
    IComponent* const previous = ComponentAt(place);
    place = 0;
    MarkFree(static_cast<std::size_t>(index));
    try {
        block.context->ComponentAddedOrRemoved(*this, index, previous, false);
    } catch (...) {
        // The component is gone from the entity whatever a handler did.
        column.pool().push_back(previous);
        throw;
    }
    column.pool().push_back(previous);
}

void Entity::ReplaceComponent(int index, IComponent* component)
{
    // The common case, a held component replaced by another, reads the block's head
    // and the column only, not the entity object, and makes no call: the groups
    // naming the index that nobody listens to, or that do not hold the entity, are
    // passed over, and a group whose one handler is a collector collects in place.
    // Any other group, a collector or pool that must grow, and the replaces that add,
    // remove or replace a held null, go on in a call of their own.
    EntityBlock& block = EntityBlock::Of(this);
    const std::size_t at = EntityBlock::PlaceOf(this);
    if (!block.IsEnabled(at)) ThrowDestroyed("replace a component on");
    ComponentColumn& column = block.columns[index];
    const int slot = block.firstSlot + static_cast<int>(at);
    const ComponentPlace found = column.FindPlace(slot);
    if (component == nullptr || found == 0) return ReplaceOtherwise(index, component);
    column.Slot(slot) = PlaceOf(component); // held: its page exists
    IComponent* const previous = ComponentAt(found);
    const auto& groups = block.context->groupsForIndex_[static_cast<std::size_t>(index)];
    const std::size_t count = groups.size();
    const auto held = static_cast<std::size_t>(slot);
    for (std::size_t i = 0; i < count; ++i) {
        GroupBase& group = *groups[i].group;
        if (!group.heard() || !group.ContainsEntityAt(held)) continue;
        void* collector = group.SoleAddedTarget(&CollectorBase::Collect);
        if (collector == nullptr || !CollectorBase::CollectInPlace(collector, *this, held))
            return ReplaceRaising(i, index, previous, component);
    }
    if (previous == component) return;
    auto& pool = column.pool();
    if (pool.size() == pool.capacity()) return ReplaceRaising(count, index, previous, component);
    pool.push_back(previous);
}

void Entity::ReplaceOtherwise(int index, IComponent* component)
{
    if (!HasComponent(index)) {
        if (component != nullptr) AddComponent(index, component);
        return;
    }
    if (component == nullptr) {
        RemoveComponent(index);
        return;
    }
    // A held null, replaced by an object.
    const ComponentPlace placed = PlaceOf(component);
    ComponentPlace& place = Columns()[index].Slot(slot()); // held: its page exists
    IComponent* const previous = ComponentAt(place);
    place = placed;
    ReplaceRaising(0, index, previous, component);
}

void Entity::ReplaceRaising(std::size_t from, int index, IComponent* previous, IComponent* component)
{
    // The groups naming the index raise their events here, in order, as on the usual
    // path. A throwing handler leaves the rest of the groups to the out-of-line
    // continuation, which raises them and rethrows.
    ContextBase& context = this->context();
    ComponentColumn& column = Columns()[index];
    const auto& groups = context.groupsForIndex_[static_cast<std::size_t>(index)];
    const std::size_t count = groups.size();
    const auto held = static_cast<std::size_t>(slot());
    std::size_t i = from;
    try {
        for (; i < count; ++i) {
            GroupBase& group = *groups[i].group;
            if (!group.heard() || !group.ContainsEntityAt(held)) continue;
            if (void* collector = group.SoleAddedTarget(&CollectorBase::Collect)) {
                CollectorBase::CollectInline(collector, *this, held);
                continue;
            }
            group.RaiseReplaced(*this, index, previous, component);
        }
    } catch (...) {
        context.ReplacedAfterFailure(i + 1, *this, index, previous, component, column);
    }
    if (previous != component) column.pool().push_back(previous);
}

bool Entity::HasComponents(std::span<const int> indices) const
{
    return std::all_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

bool Entity::HasAnyComponent(std::span<const int> indices) const
{
    return std::any_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

void Entity::GetComponentIndices(std::vector<int>& out) const
{
    out.clear();
    const std::size_t words = HeldWords();
    for (std::size_t word = 0; word < words; ++word)
        for (std::uint64_t bits = HeldBits(word); bits != 0; bits &= bits - 1)
            out.push_back(static_cast<int>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
}

[[gnu::always_inline]] inline void Entity::TakeAllComponents(std::exception_ptr& failure)
{
    // Ascending index order, each held component taken as the walk reaches it: a
    // handler that adds a component above the walk sees it removed too, one below is
    // kept. The walk reads the held bits, so it costs the words of bits and the held
    // components only. A throwing handler does not stop it: every held component
    // goes, and the first exception is kept for the caller.
    const EntityBlock& block = EntityBlock::Of(this);
    ContextBase& context = *block.context;
    const auto total = static_cast<std::size_t>(block.totalComponents);
    const int at = SlotIn(block);
    // Set once a group names the index.
    const std::uint64_t* named = context.namedIndices_.data();
    std::size_t from = 0;
    while (from < total) {
        std::size_t word = from / 64;
        // The word of bits the walk takes from, and the map without its entry (the
        // whole map once spilled): nothing but the walk changes the map until a change
        // raises something, so the word stays where it is until the walk reads it again.
        std::uint64_t* held = nullptr;
        std::uint32_t keptOnEmpty = ~std::uint32_t{0};
        if (const std::uint32_t map = wordMap_; (map & spilled) != 0) {
            held = &SpilledWords()[word];
        } else {
            // Once nothing is held the walk ends (the usual end: every component
            // taken). Words that hold no bit are passed over by their map entry alone.
            if ((words_[0] | words_[1] | words_[2] | words_[3]) == 0) break;
            std::uint32_t entries = map >> MapShiftOf(word);
            while (word < mappedWords && (entries & ownWords) == 0) {
                ++word;
                entries >>= entryBits;
            }
            if (word >= mappedWords) break;
            if (word != from / 64) from = word * 64;
            held = &words_[entries & slotMask];
            keptOnEmpty = ~(entryMask << MapShiftOf(word));
        }
        std::uint64_t bits = *held;
        bits &= ~std::uint64_t{0} << (from % 64);
        from = (word + 1) * 64;
        // The held components of the word in turn, from the bits read: nothing but
        // the walk changes them until a change raises something, and after that the
        // word is read again (a handler may have added or removed components). A
        // settle that moved groups without raising anything keeps the walk on the bits.
        // The indices a group names are read once a word too (a handler that makes a
        // group raises nothing before the word is read again): a component no group
        // names goes to its pool without a look at the index's list of groups.
        const std::uint64_t namedInWord = named[word];
        while (bits != 0) {
            const std::size_t i = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            const std::uint64_t bit = bits & (std::uint64_t{0} - bits);
            bits &= bits - 1;
            ComponentColumn& column = block.columns[i];
            ComponentPlace& place = column.Slot(at); // held: its page exists
            IComponent* const previous = ComponentAt(place);
            place = 0;
            // A word left empty gives its room back.
            *held &= ~bit;
            if (*held == 0) wordMap_ &= keptOnEmpty;
            if ((namedInWord & bit) == 0) {
                column.pool().push_back(previous);
                continue;
            }
            bool raised = true;
            try {
                raised = context.groupsForIndex_[i].size() == 1
                             ? context.SettleGroup(*this, static_cast<int>(i), previous, false)
                             : context.SettleGroups(*this, static_cast<int>(i), previous, false);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
            column.pool().push_back(previous);
            if (!raised) continue;
            from = i + 1;
            break;
        }
    }
}

void Entity::RemoveAllComponents()
{
    std::exception_ptr failure;
    TakeAllComponents(failure);
    if (failure) std::rethrow_exception(failure);
}

void ContextBase::DestroyEntity(Entity& entity)
{
    if (&entity.context() == this && entity.Marked(Entity::destroying)) return;
    if (&entity.context() != this || !entity.isEnabled())
        throw EcsException("Cannot destroy " + entity.ToString() + "!",
                           "The entity was already destroyed or belongs to another context.");
    entity.Mark(Entity::destroying, true);
    // From here on, references and snapshots see the entity as gone.
    entity.lifeStamp_ = ++lifeClock_.ticks;
    ++lifeClock_.destroys;
    entities_.Remove(entity);

    std::exception_ptr failure;
    const auto keep = [&failure] {
        if (!failure) failure = std::current_exception();
    };
    try {
        OnEntityWillBeDestroyed(*this, entity);
    } catch (...) {
        keep();
    }
    entity.Disable();
    // The walk keeps the first exception of its handlers itself, after any of the
    // event above; what else leaves it is kept the same way.
    try {
        entity.TakeAllComponents(failure);
    } catch (...) {
        keep();
    }
    try {
        OnEntityDestroyed(*this, entity);
    } catch (...) {
        keep();
    }
    entity.Mark(Entity::destroying | Entity::heldByContext, false);
    if (entity.DropHold()) {
        // Disabled, and the context's own hold was the last: ready for reuse.
        reusableEntities_.push_back(&entity);
    } else {
        // Another owner still holds it: it is reused once that owner lets go.
        entity.Mark(Entity::retainedAfterDestroy, true);
        ++retainedEntitiesCount_;
    }
    if (failure) std::rethrow_exception(failure);
}

void Entity::Retain(const void* owner)
{
    if (IsRetainedBy(owner))
        throw EcsException("Entity is already retained by this object: " + ToString() + "!",
                           "The same object may retain an entity only once.");
    if (owner == &context())
        Mark(heldByContext, true);
    else
        context().AddOwner(*this, owner);
    Hold();
}

void Entity::Release(const void* owner)
{
    const bool held = owner == &context() ? Marked(heldByContext) : context().RemoveOwner(*this, owner);
    if (!held)
        throw EcsException("Entity is not retained by this object: " + ToString() + "!",
                           "An entity can only be released by an object that retained it.");
    if (owner == &context()) Mark(heldByContext, false);
    LetGo();
}

bool Entity::IsRetainedBy(const void* owner) const
{
    if (owner == &context()) return Marked(heldByContext);
    return context().IsOwner(*this, owner);
}

IComponent& Entity::SharedFlag(int index)
{
    throw EcsException("No shared flag object at '" + ComponentName(*this, index) + "' of " + ToString() + "!",
                       "Only the flags of shared members are set through their interfaces.");
}

void Entity::Released() { context().EntityReleased(*this); }

void Entity::MoveHoldsOut()
{
    // The byte went from 255 to 0 at this hold: 256 holds, of which the byte keeps 128.
    Retains() = EntityBlock::retainsMoved;
    context().retainsBeyond_[this] += EntityBlock::retainsMoved;
    Mark(holdsBeyond, true);
}

bool Entity::TakeHoldsBack()
{
    auto& beyond = context().retainsBeyond_;
    const auto found = beyond.find(this);
    Retains() = EntityBlock::retainsMoved;
    found->second -= EntityBlock::retainsMoved;
    if (found->second == 0) {
        beyond.erase(found);
        Mark(holdsBeyond, false);
    }
    return false;
}

int Entity::RetainsBeyond() const
{
    const auto& beyond = context().retainsBeyond_;
    const auto found = beyond.find(this);
    return found == beyond.end() ? 0 : found->second;
}

void Entity::Destroy() { context().DestroyEntity(*this); }

std::string Entity::ToString() const
{
    std::string out = "Entity_" + std::to_string(creationIndex_) + "(";
    std::vector<int> indices;
    GetComponentIndices(indices);
    bool first = true;
    for (int index : indices) {
        if (!first) out += ", ";
        out += ComponentName(*this, index);
        first = false;
    }
    return out + ")";
}

} // namespace Vorek::Platform::Ecs
