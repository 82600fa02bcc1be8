#include "Platform/Ecs/Context.h"

#include "Platform/Ecs/EcsException.h"
#include "Platform/Ecs/EntityIndex.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace Vorek::Platform::Ecs {

namespace {

std::uint64_t NewEpoch()
{
    static std::atomic<std::uint64_t> made{0};
    const std::uint64_t count = made.fetch_add(1, std::memory_order_relaxed) + 1;
    // Spread over the 64 bits (an odd factor keeps distinct counts distinct and none
    // 0), so that a block reused for other data hardly ever reads as a live epoch.
    return count * 0x9e3779b97f4a7c15ULL;
}

} // namespace

ContextBase::ContextBase(int totalComponents, std::int64_t startCreationIndex, ContextInfo contextInfo,
                         EntityMaker entityMaker)
    : totalComponents_(totalComponents),
      startCreationIndex_(startCreationIndex),
      creationIndex_(startCreationIndex),
      epoch_(NewEpoch()),
      contextInfo_(std::move(contextInfo)),
      entityMaker_(entityMaker),
      columns_(std::make_unique<ComponentColumn[]>(static_cast<std::size_t>(totalComponents))),
      singleIndexGroups_(static_cast<std::size_t>(totalComponents), nullptr),
      groupsForIndex_(static_cast<std::size_t>(totalComponents)),
      sieves_(static_cast<std::size_t>(totalComponents)),
      namedIndices_((static_cast<std::size_t>(totalComponents) + 63) / 64, 0)
{
    if (!contextInfo_.componentNames.empty() &&
        contextInfo_.componentNames.size() != static_cast<std::size_t>(totalComponents))
        throw EcsException("Invalid ContextInfo for '" + contextInfo_.name + "'!\nExpected " +
                               std::to_string(totalComponents) + " componentName(s) but got " +
                               std::to_string(contextInfo_.componentNames.size()) + ".",
                           "The context info must name every component index.");
}

ContextBase::~ContextBase()
{
#ifndef NDEBUG
    if (const std::string held = OutsideHolds(); !held.empty()) {
        std::fprintf(stderr,
                     "Context '%s' ended while its entities are still held: %s.\n"
                     "Release the entities and end the collectors and reactive systems of a context before it.\n",
                     contextInfo_.name.c_str(), held.c_str());
        std::abort();
    }
#endif
    // Indices and collectors unsubscribe from groups: drop them before the groups.
    entityIndices_.clear();
    for (auto& [matcher, group] : groups_) group->RemoveAllEventHandlers();
    groups_.clear();
    constexpr std::size_t placeBytes = EntityBlock::placeBytes;
    for (std::size_t b = 0; b < entityBlocks_.size(); ++b) {
        std::byte* block = entityBlocks_[b];
        const std::size_t end = b + 1 == entityBlocks_.size() ? nextPlace_ : EntityBlock::places;
        for (std::size_t place = entityBlockHeadPlaces; place < end; ++place)
            entityMaker_.destroy(std::launder(reinterpret_cast<Entity*>(block + place * placeBytes)));
        // References kept past the context's end read as gone, even while the block waits.
        std::launder(reinterpret_cast<EntityBlock*>(block))->epoch = 0;
        GiveBackBlock(block);
    }
}

std::string ContextBase::OutsideHolds() const
{
    // Every place made so far: a live entity is held once by the context.
    std::size_t heldEntities = 0;
    for (std::size_t b = 0; b < entityBlocks_.size(); ++b) {
        const auto& block = *std::launder(reinterpret_cast<const EntityBlock*>(entityBlocks_[b]));
        const std::size_t end = b + 1 == entityBlocks_.size() ? nextPlace_ : EntityBlock::places;
        for (std::size_t place = entityBlockHeadPlaces; place < end; ++place) {
            const auto& entity = *std::launder(
                reinterpret_cast<const Entity*>(entityBlocks_[b] + place * EntityBlock::placeBytes));
            if (entity.retainCount() > (block.IsEnabled(place) ? 1 : 0)) ++heldEntities;
        }
    }
    std::string out;
    const auto add = [&out](std::size_t count, const char* one, const char* many) {
        if (count == 0) return;
        if (!out.empty()) out += ", ";
        out += std::to_string(count) + " " + (count == 1 ? one : many);
    };
    add(heldEntities, "entity held by another owner", "entities held by other owners");
    add(owners_.size(), "hold of an outside owner", "holds of outside owners");
    add(holders_.size(), "collector or reactive system", "collectors or reactive systems");
    return out;
}

Entity& ContextBase::MakeEntity()
{
    if (entityBlocks_.empty() || nextPlace_ == EntityBlock::places) {
        // Room first, so that nothing throws once the block is taken.
        if (entityBlocks_.size() == entityBlocks_.capacity()) entityBlocks_.reserve(2 * entityBlocks_.size() + 4);
        std::byte* memory = TakeBlock();
        auto* block = ::new (memory) EntityBlock{};
        block->columns = columns_.get();
        block->context = this;
        block->epoch = epoch_;
        block->firstSlot = entitiesMade_ - static_cast<int>(entityBlockHeadPlaces);
        block->totalComponents = totalComponents_;
        entityBlocks_.push_back(memory);
        nextPlace_ = entityBlockHeadPlaces;
    }
    Entity* made = entityMaker_.construct(entityBlocks_.back() + nextPlace_ * EntityBlock::placeBytes);
    ++nextPlace_;
    ++entitiesMade_;
    // A context with more words of held bits than an entity maps keeps them on the heap.
    if (made->HeldWords() > Entity::mappedWords) made->Spill();
    return *made;
}

Entity& ContextBase::CreateEntity()
{
    Entity* entity = nullptr;
    if (!reusableEntities_.empty()) {
        entity = reusableEntities_.back();
        reusableEntities_.pop_back();
    } else {
        entity = &MakeEntity();
    }
    entity->Reactivate(creationIndex_++, ++lifeClock_.ticks);
    entities_.Add(*entity);
    OnEntityCreated(*this, *entity);
    return *entity;
}

// DestroyEntity is in Entity.cpp, where the walk over the held components is made inline in it.

void ContextBase::DestroyAllEntities()
{
    // An entity that a handler destroyed meanwhile is passed over by the walk; a
    // throwing handler does not keep the others alive.
    std::exception_ptr failure;
    for (Entity* entity : GetEntities()) {
        try {
            DestroyEntity(*entity);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    if (retainedEntitiesCount_ != 0)
        throw EcsException("'" + contextInfo_.name + "' detected retained entities although all entities got destroyed!",
                           "Did you release all entities? Deactivate the reactive systems and collectors before "
                           "destroying all entities.");
}

void ContextBase::Reset()
{
    DestroyAllEntities();
    ResetCreationIndex();
}

void ContextBase::ClearComponentPools()
{
    for (int index = 0; index < totalComponents_; ++index) columns_[index].pool().clear();
}

GroupBase& ContextBase::GetGroup(const Matcher& matcher)
{
    const bool singleIndex =
        matcher.allOfIndices().size() == 1 && matcher.anyOfIndices().empty() && matcher.noneOfIndices().empty();
    if (singleIndex) {
        // An index outside the context is refused below, never looked up here.
        const int index = matcher.allOfIndices().front();
        GroupBase* cached =
            index >= 0 && index < totalComponents_ ? singleIndexGroups_[static_cast<std::size_t>(index)] : nullptr;
        if (cached != nullptr) return *cached;
    }
    auto found = groups_.find(matcher);
    if (found != groups_.end()) return *found->second;

    for (int index : matcher.indices())
        if (index < 0 || index >= totalComponents_)
            throw EcsException("Cannot make a group of " + matcher.ToString() + " in '" + contextInfo_.name + "'!",
                               "Every component index of a matcher must be below " +
                                   std::to_string(totalComponents_) + ".");

    auto made = NewGroup(matcher);
    GroupBase& group = *made;
    group.context_ = this;
    groups_.emplace(matcher, std::move(made));
    for (Entity* entity : entities_.live()) group.HandleEntitySilently(*entity);
    for (int index : matcher.indices()) {
        const auto in = [index](const std::vector<int>& part) {
            return std::binary_search(part.begin(), part.end(), index);
        };
        const bool joining = in(matcher.allOfIndices()) || in(matcher.anyOfIndices());
        const bool leaving = in(matcher.noneOfIndices());
        const Reach reach = joining && leaving ? Reach::Both : joining ? Reach::JoinOnAdd : Reach::JoinOnRemove;
        groupsForIndex_[static_cast<std::size_t>(index)].push_back(SettlingEntry(group, index, reach));
        namedIndices_[static_cast<std::size_t>(index) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(index) % 64);
        BuildSieve(static_cast<std::size_t>(index));
    }
    if (singleIndex) singleIndexGroups_[static_cast<std::size_t>(matcher.allOfIndices().front())] = &group;
    OnGroupCreated(*this, group);
    return group;
}

ContextBase::IndexGroup ContextBase::SettlingEntry(GroupBase& group, int index, Reach reach)
{
    // The word of the first other all-of index, else of the first other none-of
    // index; a matcher with neither settles by its group alone.
    const Matcher& matcher = group.matcher();
    const auto other = [index](const std::vector<int>& part) {
        return std::find_if(part.begin(), part.end(), [index](int i) { return i != index; });
    };
    const auto in = [index](const std::vector<int>& part) {
        return std::binary_search(part.begin(), part.end(), index);
    };
    const bool leavesSurely = reach == Reach::JoinOnRemove || (reach == Reach::JoinOnAdd && in(matcher.allOfIndices()));
    IndexGroup entry{&group, reach, leavesSurely, false, 0, 0, 0, 0};
    const auto all = other(matcher.allOfIndices());
    const auto none = other(matcher.noneOfIndices());
    const bool surelyIfWithin = leavesSurely && matcher.anyOfIndices().empty();
    if (all == matcher.allOfIndices().end() && none == matcher.noneOfIndices().end()) {
        entry.joinsSurely = surelyIfWithin;
        return entry;
    }
    const int first = all != matcher.allOfIndices().end() ? *all : *none;
    const auto word = static_cast<std::size_t>(first) / 64;
    entry.word = static_cast<std::uint32_t>(word);
    entry.mapShift = static_cast<std::uint8_t>(Entity::MapShiftOf(word));
    const auto within = [index, word](const std::vector<int>& part) {
        return std::all_of(part.begin(), part.end(),
                           [index, word](int i) { return i == index || static_cast<std::size_t>(i) / 64 == word; });
    };
    entry.joinsSurely = surelyIfWithin && within(matcher.allOfIndices()) && within(matcher.noneOfIndices());
    const auto bits = [index, word](const std::vector<int>& part) {
        std::uint64_t mask = 0;
        for (int i : part)
            if (i != index && static_cast<std::size_t>(i) / 64 == word)
                mask |= std::uint64_t{1} << (static_cast<std::size_t>(i) % 64);
        return mask;
    };
    entry.required = bits(matcher.allOfIndices());
    entry.forbidden = bits(matcher.noneOfIndices());
    return entry;
}

void ContextBase::BuildSieve(std::size_t index)
{
    // Below this many entries the walk of the list costs less than finding the keys.
    // From six on the keys cost less: an entry the walk reads costs about 20
    // instructions, the keys' sets about 25 and a few a word of keys, and a destroy
    // visits only the groups of the keys the entity holds (in the game most entries
    // of a held component ask for another one the entity lacks).
    constexpr std::size_t sieveFrom = 6;
    const auto& groups = groupsForIndex_[index];
    Sieve& sieve = sieves_[index];
    const std::size_t words = (groups.size() + 63) / 64;
    if (groups.size() < sieveFrom || words > Sieve::maxPositionWords) {
        sieve = Sieve{};
        return;
    }
    // The key of every entry: its first all-of index other than `index`, or none.
    std::vector<int> keys(groups.size(), -1);
    for (std::size_t at = 0; at < groups.size(); ++at) {
        for (int i : groups[at].group->matcher().allOfIndices()) {
            if (static_cast<std::size_t>(i) != index) {
                keys[at] = i;
                break;
            }
        }
    }
    Sieve made;
    made.positionWords = words;
    made.open.assign(words, 0);
    const auto mark = [](std::uint64_t* set, std::size_t at) { set[at / 64] |= std::uint64_t{1} << (at % 64); };
    for (std::size_t at = 0; at < groups.size(); ++at)
        if (keys[at] < 0) mark(made.open.data(), at);
    // Keys by word, in ascending order of bits; then the positions of each key.
    std::vector<int> sorted;
    for (int key : keys)
        if (key >= 0) sorted.push_back(key);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const auto word = static_cast<std::uint32_t>(sorted[k] / 64);
        if (made.keyWords.empty() || made.keyWords.back().word != word) {
            made.keyWords.push_back({word, Entity::MapShiftOf(word), 0});
            made.keySets.resize(made.keySets.size() + 64, 0);
        }
        made.keyWords.back().keys |= std::uint64_t{1} << (sorted[k] % 64);
        made.keySets[(made.keyWords.size() - 1) * 64 + static_cast<std::size_t>(sorted[k] % 64)] =
            static_cast<std::uint16_t>(k);
    }
    made.positions.assign(sorted.size() * words, 0);
    for (std::size_t at = 0; at < groups.size(); ++at) {
        if (keys[at] < 0) continue;
        const auto k = std::lower_bound(sorted.begin(), sorted.end(), keys[at]) - sorted.begin();
        mark(made.positions.data() + static_cast<std::size_t>(k) * words, at);
    }
    sieve = std::move(made);
}

std::unique_ptr<GroupBase> ContextBase::NewGroup(const Matcher& matcher)
{
    return std::make_unique<Group<Entity>>(matcher);
}

void ContextBase::AddEntityIndex(std::unique_ptr<AbstractEntityIndex> entityIndex)
{
    const std::string name = entityIndex->name();
    if (HasEntityIndex(name))
        throw EcsException("Cannot add EntityIndex '" + name + "' to context '" + contextInfo_.name + "'!\n" +
                               "An EntityIndex with this name has already been added.",
                           "Make sure each entity index of a context has a name of its own.");
    entityIndices_.emplace(name, std::move(entityIndex));
}

AbstractEntityIndex& ContextBase::RememberEntityIndex(std::size_t slot, std::string_view name) const
{
    AbstractEntityIndex& index = GetEntityIndex(name);
    if (slot >= indexSlots_.size()) indexSlots_.resize(slot + 1, nullptr);
    indexSlots_[slot] = &index;
    return index;
}

AbstractEntityIndex& ContextBase::GetEntityIndex(std::string_view name) const
{
    auto found = entityIndices_.find(name);
    if (found == entityIndices_.end())
        throw EcsException("Cannot get EntityIndex '" + std::string(name) + "' from context '" + contextInfo_.name +
                               "'!\n" +
                               "No EntityIndex with this name has been added.",
                           "Register the entity index before reading it.");
    return *found->second;
}

// Inline in the two settling calls: it runs once for every entry they visit.
[[gnu::always_inline]] inline GroupBase::Change ContextBase::Settle(const IndexGroup& entry, Entity& entity,
                                                                    std::size_t slot, bool added)
{
    // A change that can only bring the entity in, or only take it out, asks the
    // matcher only where it must: it reads the entity's bits, already at hand, and
    // settles most groups (those the entity does not match) without reading their
    // member lists. The member list's add and remove are inline, by the slot the
    // settling call found once.
    if (entry.Unmoved(entity)) return GroupBase::Change::None;
    GroupBase& group = *entry.group;
    if (entry.reach == Reach::Both) return group.HandleEntity(entity);
    if ((entry.reach == Reach::JoinOnAdd) == added) {
        if (!entry.joinsSurely && !group.matcher_.Matches(entity)) return GroupBase::Change::None;
        return group.entities_.AddAt(entity, slot) ? GroupBase::Change::Added : GroupBase::Change::None;
    }
    if (!entry.leavesSurely && (!group.entities_.ContainsAt(slot) || group.matcher_.Matches(entity)))
        return GroupBase::Change::None;
    return group.entities_.RemoveAt(slot) ? GroupBase::Change::Removed : GroupBase::Change::None;
}

namespace {

// Whether the event of a change may call anything: a group whose handlers follow
// only the other event (a collector of entities that join) is not called at all.
[[gnu::always_inline]] inline bool Hears(const GroupBase& group, GroupBase::Change change)
{
    if (!group.heard()) return false;
    return !(change == GroupBase::Change::Added ? group.OnEntityAdded : group.OnEntityRemoved).idle();
}

// Raises the group's event of the change when it may call anything. A throwing
// handler (a primary index refusing a taken key) stops nothing: the first exception
// is kept in `failure`, for the caller to rethrow once every moved group has raised.
[[gnu::always_inline]] inline void RaiseKeepingFailure(GroupBase& group, GroupBase::Change change, Entity& entity,
                                                       int index, IComponent* component, std::exception_ptr& failure)
{
    if (!Hears(group, change)) return;
    try {
        group.Raise(change, entity, index, component);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
}

// The raise of the groups a change moved, among the first 64 entries of the index's
// list (`groups`): those that took the entity in (`joined`) and those that let it go
// (`left`), a bit a position, raised in the list's order. Every group that moved
// raises its event, even after a handler threw (a primary index refusing a taken
// key): the first exception follows at the end. The list is read again at each
// group, as a handler may make a group, which joins the list at its end.
template <class Entries>
[[gnu::noinline]] bool RaiseSettled(const Entries& groups, std::uint64_t joined, std::uint64_t left, Entity& entity,
                                    int index, IComponent* component)
{
    std::exception_ptr failure;
    for (std::uint64_t moved = joined | left; moved != 0; moved &= moved - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(moved));
        const GroupBase::Change change =
            ((joined >> at) & 1u) != 0 ? GroupBase::Change::Added : GroupBase::Change::Removed;
        RaiseKeepingFailure(*groups[at].group, change, entity, index, component, failure);
    }
    if (failure) std::rethrow_exception(failure);
    return true;
}

} // namespace

bool ContextBase::SettleGroup(Entity& entity, int index, IComponent* component, bool added)
{
    // Settling the one group settles them all.
    const IndexGroup& entry = groupsForIndex_[static_cast<std::size_t>(index)].front();
    const GroupBase::Change change = Settle(entry, entity, static_cast<std::size_t>(entity.slot()), added);
    if (change == GroupBase::Change::None || !Hears(*entry.group, change)) return false;
    entry.group->Raise(change, entity, index, component);
    return true;
}

bool ContextBase::SettleGroups(Entity& entity, int index, IComponent* component, bool added)
{
    // An index of more than 64 groups: the walk keeps its record of the groups that
    // moved in a list, a call of its own.
    static constexpr auto many = [](ContextBase& self, Entity& entity, int index, IComponent* component,
                                    bool added) __attribute__((noinline)) {
        const auto& groups = self.groupsForIndex_[static_cast<std::size_t>(index)];
        const std::size_t count = groups.size();
        // Every group settles its membership before any handler runs; handlers may
        // change components again, so each call keeps its own record of the groups that
        // changed: on the stack for a few groups, else in a buffer of its nesting level.
        constexpr std::size_t stackChanges = 32;
        Moved onStack[stackChanges];
        Moved* changes = onStack;
        if (count > stackChanges) {
            if (self.changeDepth_ == self.changeBuffers_.size()) self.changeBuffers_.emplace_back();
            auto& buffer = self.changeBuffers_[self.changeDepth_];
            buffer.resize(count);
            changes = buffer.data();
        }
        // A handler may throw (a primary index refusing a key): the level is left all the same.
        struct Level {
            std::size_t& depth;
            const bool entered;
            ~Level()
            {
                if (entered) --depth;
            }
        };
        const Level level{self.changeDepth_, count > stackChanges};
        if (level.entered) ++self.changeDepth_;
        std::size_t moved = 0;
        bool heard = false;
        const auto slot = static_cast<std::size_t>(entity.slot());
        // Inline in each walk below: it runs once for every entry visited.
        const auto settle = [&](std::size_t at) __attribute__((always_inline)) {
            const GroupBase::Change change = Settle(groups[at], entity, slot, added);
            if (change == GroupBase::Change::None) return;
            changes[moved++] = {static_cast<std::uint32_t>(at), change};
            heard = heard || Hears(*groups[at].group, change);
        };
        const Sieve& sieve = self.sieves_[static_cast<std::size_t>(index)];
        if (const std::size_t words = sieve.positionWords; words == 0) {
            for (std::size_t at = 0; at < count; ++at) settle(at);
        } else {
            // The entries without a key, and those of the keys the entity holds.
            const std::uint64_t* positions = sieve.positions.data();
            std::uint64_t sets[Sieve::maxPositionWords] = {};
            for (std::size_t w = 0; w < words; ++w) sets[w] = sieve.open[w];
            const std::uint16_t* keySets = sieve.keySets.data();
            for (const Sieve::KeyWord& keyWord : sieve.keyWords) {
                for (std::uint64_t held = entity.HeldBits(keyWord.word, keyWord.mapShift) & keyWord.keys;
                     held != 0; held &= held - 1) {
                    const std::size_t key = keySets[std::countr_zero(held)];
                    for (std::size_t w = 0; w < words; ++w) sets[w] |= positions[key * words + w];
                }
                keySets += 64;
            }
            for (std::size_t w = 0; w < words; ++w)
                for (std::uint64_t bits = sets[w]; bits != 0; bits &= bits - 1)
                    settle(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        }
        if (!heard) return false;
        // Every group that changed raises its event, even after a handler threw (a
        // primary index refusing a taken key): the first exception follows at the end.
        std::exception_ptr failure;
        for (std::size_t i = 0; i < moved; ++i)
            RaiseKeepingFailure(*groups[changes[i].at].group, changes[i].change, entity, index, component, failure);
        if (failure) std::rethrow_exception(failure);
        return true;
    };
    // Up to 64 entries, the entries to visit are a set of one word: every entry of a
    // short list, else those without a key and those of the keys the entity holds
    // (the set of each held key by the place of its bit). The groups that moved are
    // two more such sets (joined, left), so the settle keeps no record in memory, and
    // the raise of the groups that moved, in the list's order, is its last call.
    const auto& groups = groupsForIndex_[static_cast<std::size_t>(index)];
    const std::size_t count = groups.size();
    const Sieve& sieve = sieves_[static_cast<std::size_t>(index)];
    std::uint64_t visit = 0;
    if (sieve.positionWords == 1) {
        visit = sieve.open.front();
        const std::uint64_t* positions = sieve.positions.data();
        const std::uint16_t* keySets = sieve.keySets.data();
        for (const Sieve::KeyWord& keyWord : sieve.keyWords) {
            for (std::uint64_t held = entity.HeldBits(keyWord.word, keyWord.mapShift) & keyWord.keys; held != 0;
                 held &= held - 1)
                visit |= positions[keySets[std::countr_zero(held)]];
            keySets += 64;
        }
    } else if (sieve.positionWords == 0 && count < 64) {
        visit = (std::uint64_t{1} << count) - 1;
    } else {
        return many(*this, entity, index, component, added);
    }
    const auto slot = static_cast<std::size_t>(entity.slot());
    std::uint64_t joined = 0;
    std::uint64_t left = 0;
    bool heard = false;
    for (; visit != 0; visit &= visit - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(visit));
        const GroupBase::Change change = Settle(groups[at], entity, slot, added);
        if (change == GroupBase::Change::None) continue;
        (change == GroupBase::Change::Added ? joined : left) |= visit & (std::uint64_t{0} - visit);
        heard = heard || Hears(*groups[at].group, change);
    }
    if (!heard) return false;
    return RaiseSettled(groups, joined, left, entity, index, component);
}

void ContextBase::ReplacedAfterFailure(std::size_t from, Entity& entity, int index, IComponent* previous,
                                       IComponent* replacement, ComponentColumn& column)
{
    std::exception_ptr failure = std::current_exception();
    const auto& groups = groupsForIndex_[static_cast<std::size_t>(index)];
    for (std::size_t i = from; i < groups.size(); ++i) {
        GroupBase& group = *groups[i].group;
        if (!group.heard()) continue;
        try {
            group.UpdateEntity(entity, index, previous, replacement);
        } catch (...) {
        }
    }
    if (previous != replacement) column.pool().push_back(previous);
    std::rethrow_exception(failure);
}

void ContextBase::EntityReleased(Entity& entity)
{
    if (entity.isEnabled())
        throw EcsException("Cannot release " + entity.ToString() + "!",
                           "An entity that is not destroyed is still held by its context.");
    if (entity.Marked(Entity::retainedAfterDestroy)) {
        entity.Mark(Entity::retainedAfterDestroy, false);
        --retainedEntitiesCount_;
    }
    reusableEntities_.push_back(&entity);
}

void ContextBase::AddOwner(const Entity& entity, const void* owner) { owners_.insert({&entity, owner}); }

bool ContextBase::RemoveOwner(const Entity& entity, const void* owner) { return owners_.erase({&entity, owner}) != 0; }

bool ContextBase::IsOwner(const Entity& entity, const void* owner) const
{
    if (owners_.find({&entity, owner}) != owners_.end()) return true;
    const auto holder = holders_.find(owner);
    return holder != holders_.end() && holder->second->Holds(entity);
}

} // namespace Vorek::Platform::Ecs
