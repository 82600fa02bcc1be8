// Hot paths of the entity layer, measured on the real game context and its
// generated accessors. Every case reports the time per item (per_item, in
// seconds: "25n" is 25 ns), items per second, the heap allocations per item
// made inside the timed region, and a fit of the time against the world size N.
//
// Worlds are built before the timing loop, and each case runs its work once
// untimed first, so that buffers which grow on first use (owner lists, pools,
// snapshots, group lists) have grown: the timed loop is the steady state. Where
// an operation has to be undone before it can be measured again, either the undo
// is part of the named cycle or it sits in a paused region that is long compared
// with the pause itself.

#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Platform/Ecs/Systems.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

// --- Allocation meter -------------------------------------------------------
// Every operator new of the process goes through here; the benchmarks read the
// count around their timed work, and the bytes held (as the allocator gives them
// out) around a world's building. Single threaded, like the layer. Kept out of
// line so that the compiler pairs each new with its delete, not with the malloc
// and free behind them.

namespace {
std::uint64_t allocationCount = 0;
std::int64_t liveBytes = 0;

void* Allocate(std::size_t size, std::size_t align)
{
    ++allocationCount;
    void* memory = align <= alignof(std::max_align_t) ? std::malloc(size == 0 ? 1 : size)
                                                      : std::aligned_alloc(align, (size + align - 1) / align * align);
    if (memory == nullptr) throw std::bad_alloc();
    liveBytes += static_cast<std::int64_t>(malloc_usable_size(memory));
    return memory;
}
void Free(void* memory)
{
    if (memory == nullptr) return;
    liveBytes -= static_cast<std::int64_t>(malloc_usable_size(memory));
    std::free(memory);
}
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) { return Allocate(size, 0); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align)
{
    return Allocate(size, static_cast<std::size_t>(align));
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { Free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept { Free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }

namespace {

namespace Ecs = ::Vorek::Platform::Ecs;
using ::Vorek::Platform::Engine::Vector3;

// Counts the allocations of the timed stretches only: Begin when timing runs,
// End before pausing.
class AllocationMeter {
public:
    void Begin() { start_ = allocationCount; }
    void End() { total_ += allocationCount - start_; }
    std::uint64_t total() const { return total_; }

private:
    std::uint64_t start_ = 0;
    std::uint64_t total_ = 0;
};

void Report(benchmark::State& state, std::int64_t itemsPerIteration, const AllocationMeter& meter)
{
    const std::int64_t items = static_cast<std::int64_t>(state.iterations()) * itemsPerIteration;
    state.SetItemsProcessed(items);
    state.SetComplexityN(state.range(0));
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(itemsPerIteration),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["allocs/item"] =
        items > 0 ? static_cast<double>(meter.total()) / static_cast<double>(items) : 0.0;
}

Vector3 At(int i) { return {static_cast<float>(i), 1.0f, 2.0f}; }

GameEntity& CreateWith3Components(GameContext& game, int i)
{
    GameEntity& entity = game.CreateEntity();
    entity.AddPosition(At(i));
    entity.AddRotation(Vector3::zero());
    entity.AddScale(Vector3::one());
    return entity;
}

// A game context holding N entities with Position, Rotation and Scale.
struct World {
    explicit World(int n)
    {
        entities.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) entities.push_back(&CreateWith3Components(game, i));
    }

    void DestroyAll()
    {
        for (GameEntity* entity : entities) entity->Destroy();
        entities.clear();
    }
    void CreateAll(int n)
    {
        for (int i = 0; i < n; ++i) entities.push_back(&CreateWith3Components(game, i));
    }

    // The three groups the watched cases share: every one contains each entity.
    void WatchWith3Groups()
    {
        game.GetGroup(GameMatcher::Position());
        game.GetGroup(Ecs::Matcher::AllOf({&GameMatcher::Position(), &GameMatcher::Rotation()}));
        game.GetGroup(Ecs::Matcher::AllOf({&GameMatcher::Position(), &GameMatcher::Rotation(), &GameMatcher::Scale()}));
    }

    Contexts contexts;
    GameContext& game = *contexts.game;
    std::vector<GameEntity*> entities;
};

int SizeOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// --- 1. Creation ------------------------------------------------------------

// Steady state: entity objects and components come from the context's pools.
// The destroy that refills the pools is paused.
void BM_CreateEntity3Components_Pooled_DestroyUntimed(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    world.DestroyAll();
    AllocationMeter meter;
    for (auto _ : state) {
        meter.Begin();
        world.CreateAll(n);
        benchmark::DoNotOptimize(world.entities.back());
        meter.End();
        state.PauseTiming();
        world.DestroyAll();
        state.ResumeTiming();
    }
    Report(state, n, meter);
}
BENCHMARK(BM_CreateEntity3Components_Pooled_DestroyUntimed)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// First creation: a new context every iteration, so every entity object and
// component is made. Building and dropping the contexts is paused.
void BM_CreateEntity3Components_FreshContext_TeardownUntimed(benchmark::State& state)
{
    const int n = SizeOf(state);
    AllocationMeter meter;
    for (auto _ : state) {
        state.PauseTiming();
        auto contexts = std::make_unique<Contexts>();
        GameContext& game = *contexts->game;
        state.ResumeTiming();
        meter.Begin();
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(&CreateWith3Components(game, i));
        meter.End();
        state.PauseTiming();
        contexts.reset();
        state.ResumeTiming();
    }
    Report(state, n, meter);
}
BENCHMARK(BM_CreateEntity3Components_FreshContext_TeardownUntimed)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The memory one entity with three components costs in `game`: the heap, the
// blocks and the component region's chunks (each its whole size class) the world
// holds once built (entity objects, components, the places that find them, the
// context's own lists), less what the fresh contexts held, per entity. Not a time:
// bytes/entity is the figure.
void BM_MemoryPerEntity3Components(benchmark::State& state)
{
    const int n = SizeOf(state);
    double perEntity = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto contexts = std::make_unique<Contexts>();
        GameContext& game = *contexts->game;
        const auto blockBytes = [] {
            return static_cast<std::int64_t>(Ecs::BlockBytesInUse() + Ecs::RegionBytesInUse());
        };
        const std::int64_t before = liveBytes + blockBytes();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(&CreateWith3Components(game, i));
        state.PauseTiming();
        perEntity = static_cast<double>(liveBytes + blockBytes() - before) / n;
        contexts.reset();
        state.ResumeTiming();
    }
    state.counters["bytes/entity"] = perEntity;
}
BENCHMARK(BM_MemoryPerEntity3Components)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMicrosecond);

// --- 2. Replace under observation -------------------------------------------

// Baseline: no group names Position.
void BM_ReplacePosition_Unwatched(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    for (GameEntity* entity : world.entities) entity->ReplacePosition(Vector3::zero());
    AllocationMeter meter;
    int round = 0;
    meter.Begin();
    for (auto _ : state) {
        const Vector3 value = At(++round);
        for (GameEntity* entity : world.entities) entity->ReplacePosition(value);
        benchmark::ClobberMemory();
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_ReplacePosition_Unwatched)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// Three groups hold every entity and a collector gathers Position's group; the
// collector is emptied inside the timed loop, as a frame would.
void BM_ReplacePosition_3Groups1Collector_ClearEachIteration(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    world.WatchWith3Groups();
    auto collector = world.game.CreateCollector(GameMatcher::Position());
    for (GameEntity* entity : world.entities) entity->ReplacePosition(Vector3::zero());
    collector->ClearCollectedEntities();
    AllocationMeter meter;
    int round = 0;
    meter.Begin();
    for (auto _ : state) {
        const Vector3 value = At(++round);
        for (GameEntity* entity : world.entities) entity->ReplacePosition(value);
        benchmark::DoNotOptimize(collector->count());
        collector->ClearCollectedEntities();
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_ReplacePosition_3Groups1Collector_ClearEachIteration)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// The same world, but the collector already holds every entity: each replace
// only finds it collected.
void BM_ReplacePosition_3Groups1Collector_AlreadyCollected(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    world.WatchWith3Groups();
    auto collector = world.game.CreateCollector(GameMatcher::Position());
    for (GameEntity* entity : world.entities) entity->ReplacePosition(Vector3::zero());
    AllocationMeter meter;
    int round = 0;
    meter.Begin();
    for (auto _ : state) {
        const Vector3 value = At(++round);
        for (GameEntity* entity : world.entities) entity->ReplacePosition(value);
        benchmark::DoNotOptimize(collector->count());
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_ReplacePosition_3Groups1Collector_AlreadyCollected)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// --- 3. Group iteration -----------------------------------------------------

// The group is unchanged between iterations, so its snapshot is the cached one.
void BM_IterateGroupSnapshot_ReadPosition(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    auto& group = world.game.GetGroup(GameMatcher::Position());
    benchmark::DoNotOptimize(group.GetEntities().size());
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        float sum = 0.0f;
        for (GameEntity* entity : group.GetEntities()) sum += entity->position().Value.x;
        benchmark::DoNotOptimize(sum);
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_IterateGroupSnapshot_ReadPosition)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// One entity leaves or rejoins the group before each walk, so every walk takes a
// fresh snapshot (a copy of the member list).
void BM_IterateGroupSnapshot_ReadPosition_AfterMembershipChange(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    auto& group = world.game.GetGroup(GameMatcher::Position().NoneOf({&GameMatcher::Destructed()}));
    GameEntity& toggled = *world.entities.front();
    toggled.isDestructed(true);
    toggled.isDestructed(false);
    benchmark::DoNotOptimize(group.GetEntities().size());
    bool destructed = false;
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        destructed = !destructed;
        toggled.isDestructed(destructed);
        float sum = 0.0f;
        for (GameEntity* entity : group.GetEntities()) sum += entity->position().Value.x;
        benchmark::DoNotOptimize(sum);
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_IterateGroupSnapshot_ReadPosition_AfterMembershipChange)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// --- 4. Reactive system -----------------------------------------------------

// Reacts to Position replacements and reads the new values.
class SumPositionsSystem final : public Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SumPositionsSystem(GameContext& game) : ReactiveSystem(game.CreateCollector(GameMatcher::Position())) {}
    using Ecs::ReactiveSystem<GameEntity>::Execute;

    float sum = 0.0f;

protected:
    bool Filter(GameEntity& entity) override { return entity.hasPosition(); }
    void Execute(std::vector<GameEntity*>& entities) override
    {
        // Summed in a local, as the walk of a group is: a sum kept in the member would
        // make each read wait for the store of the one before.
        float total = sum;
        for (GameEntity* entity : entities) total += entity->position().Value.x;
        sum = total;
    }
};

// Marks `count` entities from a window that moves through the world each run.
void ReplaceWindow(World& world, int count, int& offset, int round)
{
    const int n = static_cast<int>(world.entities.size());
    const Vector3 value = At(round);
    for (int i = 0; i < count; ++i) world.entities[static_cast<std::size_t>((offset + i) % n)]->ReplacePosition(value);
    offset = (offset + count) % n;
}

// 1,000 changes per run in worlds of N entities: the run must not grow with N.
// Timed: the 1,000 replacements and the run.
void BM_ReactiveSystem_1000ChangedPerRun_WorldN(benchmark::State& state)
{
    const int n = SizeOf(state);
    constexpr int changed = 1000;
    World world(n);
    world.WatchWith3Groups();
    Ecs::Systems systems;
    auto& system = systems.Add<SumPositionsSystem>(world.game);
    int offset = 0;
    int round = 0;
    ReplaceWindow(world, n, offset, ++round);
    systems.Execute();
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        ReplaceWindow(world, changed, offset, ++round);
        systems.Execute();
        benchmark::DoNotOptimize(system.sum);
    }
    meter.End();
    Report(state, changed, meter);
}
BENCHMARK(BM_ReactiveSystem_1000ChangedPerRun_WorldN)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);

// Every entity of the world changes before each run. Timed: replacements and run.
void BM_ReactiveSystem_NChangedPerRun(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    world.WatchWith3Groups();
    Ecs::Systems systems;
    auto& system = systems.Add<SumPositionsSystem>(world.game);
    int offset = 0;
    int round = 0;
    ReplaceWindow(world, n, offset, ++round);
    systems.Execute();
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        ReplaceWindow(world, n, offset, ++round);
        systems.Execute();
        benchmark::DoNotOptimize(system.sum);
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_ReactiveSystem_NChangedPerRun)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// The run alone over N changed entities: the replacements are paused (one pause
// per run of at least 1,000 entities).
void BM_ReactiveSystem_NChangedPerRun_ExecuteOnly(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    world.WatchWith3Groups();
    Ecs::Systems systems;
    auto& system = systems.Add<SumPositionsSystem>(world.game);
    int offset = 0;
    int round = 0;
    ReplaceWindow(world, n, offset, ++round);
    systems.Execute();
    AllocationMeter meter;
    for (auto _ : state) {
        state.PauseTiming();
        ReplaceWindow(world, n, offset, ++round);
        state.ResumeTiming();
        meter.Begin();
        systems.Execute();
        benchmark::DoNotOptimize(system.sum);
        meter.End();
    }
    Report(state, n, meter);
}
BENCHMARK(BM_ReactiveSystem_NChangedPerRun_ExecuteOnly)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// --- 5. Destroy and re-create from the pools ----------------------------------

// One item is one destroy plus one creation with three components; after the
// first round every entity object and component is reused.
void BM_DestroyAndRecreate3Components_Pooled(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    world.DestroyAll();
    if (world.game.reusableEntitiesCount() != n) state.SkipWithError("destroyed entities did not reach the pool");
    world.CreateAll(n);
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        world.DestroyAll();
        world.CreateAll(n);
        benchmark::DoNotOptimize(world.entities.back());
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_DestroyAndRecreate3Components_Pooled)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// The same cycle while three groups follow every entity in and out.
void BM_DestroyAndRecreate3Components_Pooled_3Groups(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    world.WatchWith3Groups();
    world.DestroyAll();
    world.CreateAll(n);
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        world.DestroyAll();
        world.CreateAll(n);
        benchmark::DoNotOptimize(world.entities.back());
    }
    meter.End();
    Report(state, n, meter);
}
BENCHMARK(BM_DestroyAndRecreate3Components_Pooled_3Groups)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// An entity of sixteen flags in four words of bits, in a world of 100 groups shaped
// like the game's: each flag is named by six groups that also ask for a flag the
// entity lacks (so they never hold it and are settled from its bits), and four
// groups hold it (two of several held flags, one that excludes a missing flag, one
// of a single flag). A destroy settles the groups of every flag in turn.
using FlagSetter = void (GameEntity::*)(bool);
constexpr FlagSetter heldFlags[] = {
    &GameEntity::isActiveSheduler, &GameEntity::isAggroMood,      &GameEntity::isBackgrounded,
    &GameEntity::isCameraMoved,    &GameEntity::isCheckBodyParts, &GameEntity::isCloudBlocker,
    &GameEntity::isCompleteSequence, &GameEntity::isDragableCamera, &GameEntity::isDrawAnimation,
    &GameEntity::isForegrounded,   &GameEntity::isGraffitiCamera, &GameEntity::isGraffitiText,
    &GameEntity::isHiddenGraffiti, &GameEntity::isIgnoredByInputSystem, &GameEntity::isMainCamera,
    &GameEntity::isPortalActive,
};
const int heldFlagIndices[] = {
    GameComponentsLookup::ActiveSheduler, GameComponentsLookup::AggroMood,
    GameComponentsLookup::Backgrounded,   GameComponentsLookup::CameraMoved,
    GameComponentsLookup::CheckBodyParts, GameComponentsLookup::CloudBlocker,
    GameComponentsLookup::CompleteSequence, GameComponentsLookup::DragableCamera,
    GameComponentsLookup::DrawAnimation,  GameComponentsLookup::Foregrounded,
    GameComponentsLookup::GraffitiCamera, GameComponentsLookup::GraffitiText,
    GameComponentsLookup::HiddenGraffiti, GameComponentsLookup::IgnoredByInputSystem,
    GameComponentsLookup::MainCamera,     GameComponentsLookup::PortalActive,
};
const int missingFlagIndices[] = {
    GameComponentsLookup::Destructed, GameComponentsLookup::InNeedView, GameComponentsLookup::Scaled,
    GameComponentsLookup::StopSound,  GameComponentsLookup::Touched,    GameComponentsLookup::Video,
};

GameEntity& CreateWith16Flags(GameContext& game)
{
    GameEntity& entity = game.CreateEntity();
    for (const FlagSetter set : heldFlags) (entity.*set)(true);
    return entity;
}

// One item is one destroy and one creation of a sixteen-flag entity, n a round;
// every group of `holding` must hold every entity.
void RunSixteenFlagRounds(benchmark::State& state, GameContext& game, int n,
                          const std::vector<Ecs::GroupBase*>& holding)
{
    std::vector<GameEntity*> entities;
    entities.reserve(static_cast<std::size_t>(n));
    const auto round = [&] {
        for (GameEntity* entity : entities) entity->Destroy();
        entities.clear();
        for (int i = 0; i < n; ++i) entities.push_back(&CreateWith16Flags(game));
    };
    round();
    for (const Ecs::GroupBase* group : holding)
        if (group->count() != n) state.SkipWithError("the groups that hold every entity do not");
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        round();
        benchmark::DoNotOptimize(entities.back());
    }
    meter.End();
    Report(state, n, meter);
}

void BM_DestroyAndRecreate16Flags_100Groups(benchmark::State& state)
{
    const int n = SizeOf(state);
    Contexts contexts;
    GameContext& game = *contexts.game;
    for (const int held : heldFlagIndices)
        for (const int missing : missingFlagIndices) game.GetGroup(Ecs::Matcher::AllOf({held, missing}));
    const auto& h = heldFlagIndices;
    const std::vector<Ecs::GroupBase*> holding{
        &game.GetGroup(Ecs::Matcher::AllOf({h[0], h[1]})),
        &game.GetGroup(Ecs::Matcher::AllOf({h[2], h[3], h[4], h[5]})),
        &game.GetGroup(Ecs::Matcher::AllOf({h[8]}).NoneOf({missingFlagIndices[0]})),
        &game.GetGroup(Ecs::Matcher::AllOf({h[15]})),
    };
    RunSixteenFlagRounds(state, game, n, holding);
}
BENCHMARK(BM_DestroyAndRecreate16Flags_100Groups)
    ->RangeMultiplier(10)->Range(1000, 10000)->Complexity(benchmark::oN);

// The same sixteen flags where, as on most of the game's entities, only a few are
// named by any group: four, each by its own group (which holds every entity) and by
// three that ask for a flag the entity lacks. A destroy settles four indices and takes
// the other twelve, which no group names, without a settle.
void BM_DestroyAndRecreate16Flags_4Watched(benchmark::State& state)
{
    const int n = SizeOf(state);
    Contexts contexts;
    GameContext& game = *contexts.game;
    std::vector<Ecs::GroupBase*> holding;
    for (const std::size_t watched : {std::size_t{2}, std::size_t{6}, std::size_t{9}, std::size_t{13}}) {
        holding.push_back(&game.GetGroup(Ecs::Matcher::AllOf({heldFlagIndices[watched]})));
        for (std::size_t m = 0; m < 3; ++m)
            game.GetGroup(Ecs::Matcher::AllOf({heldFlagIndices[watched], missingFlagIndices[m + watched % 3]}));
    }
    RunSixteenFlagRounds(state, game, n, holding);
}
BENCHMARK(BM_DestroyAndRecreate16Flags_4Watched)
    ->RangeMultiplier(10)->Range(1000, 10000)->Complexity(benchmark::oN);

// --- 6. Flags -------------------------------------------------------------------

// One item is one flag write: every entity is set, then unset.
void BM_FlagSetUnset_Unwatched(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    for (GameEntity* entity : world.entities) entity->isDestructed(true);
    for (GameEntity* entity : world.entities) entity->isDestructed(false);
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        for (GameEntity* entity : world.entities) entity->isDestructed(true);
        for (GameEntity* entity : world.entities) entity->isDestructed(false);
        benchmark::ClobberMemory();
    }
    meter.End();
    Report(state, 2 * static_cast<std::int64_t>(n), meter);
}
BENCHMARK(BM_FlagSetUnset_Unwatched)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// The flag's own group and a group that excludes flagged entities both follow.
void BM_FlagSetUnset_2Groups(benchmark::State& state)
{
    const int n = SizeOf(state);
    World world(n);
    auto& flagged = world.game.GetGroup(GameMatcher::Destructed());
    auto& alive = world.game.GetGroup(GameMatcher::Position().NoneOf({&GameMatcher::Destructed()}));
    for (GameEntity* entity : world.entities) entity->isDestructed(true);
    for (GameEntity* entity : world.entities) entity->isDestructed(false);
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        for (GameEntity* entity : world.entities) entity->isDestructed(true);
        benchmark::DoNotOptimize(flagged.count());
        for (GameEntity* entity : world.entities) entity->isDestructed(false);
        benchmark::DoNotOptimize(alive.count());
    }
    meter.End();
    Report(state, 2 * static_cast<std::int64_t>(n), meter);
}
BENCHMARK(BM_FlagSetUnset_2Groups)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// --- 7. View events ---------------------------------------------------------------

// A view that keeps what it is told.
class PositionView final : public IGamePositionListener {
public:
    void OnPosition(GameEntity&, const Vector3& value) override { sum += value.x; }
    float sum = 0.0f;
};

// One frame of the view events: every entity's Position is replaced, then the 31
// event systems run and call the 3 views registered on each entity. One item is
// one entity; per_frame is the time of one whole frame. A frame that allocates
// fails the case.
void BM_ViewEventDispatch_3ListenersPerEntity(benchmark::State& state)
{
    const int n = SizeOf(state);
    constexpr int listenersPerEntity = 3;
    World world(n);
    GameEventSystems events(world.contexts);
    std::vector<PositionView> views(static_cast<std::size_t>(n) * listenersPerEntity);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < listenersPerEntity; ++j)
            world.entities[static_cast<std::size_t>(i)]->AddGamePositionListener(
                &views[static_cast<std::size_t>(i * listenersPerEntity + j)]);
    int round = 0;
    for (GameEntity* entity : world.entities) entity->ReplacePosition(At(++round));
    events.Execute();
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        const Vector3 value = At(++round);
        for (GameEntity* entity : world.entities) entity->ReplacePosition(value);
        events.Execute();
    }
    meter.End();
    float sum = 0.0f;
    for (const auto& view : views) sum += view.sum;
    benchmark::DoNotOptimize(sum);
    Report(state, n, meter);
    state.counters["per_frame"] =
        benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (meter.total() != 0) state.SkipWithError("the view-event frame allocated in steady state");
}
BENCHMARK(BM_ViewEventDispatch_3ListenersPerEntity)->Arg(1000);

// --- 8. Entity indices ------------------------------------------------------------

// The indexed adds of the reaction lookups: N entities each take an
// EventReactionLoockup (three multi-valued indices: a reaction id shared by two
// lookups, one of 50 tracked ids, one of 8 component indices) and an UnsavableId
// (a primary index), then are destroyed. Ids are handed out afresh every round, as
// in play, so keys used once come and go. One item is one entity's two adds and
// its destroy with their index work.
void BM_IndexedAddsAndDestroy_ReactionLookups(benchmark::State& state)
{
    const int n = SizeOf(state);
    Contexts contexts;
    GameContext& game = *contexts.game;
    std::vector<GameEntity*> entities;
    entities.reserve(static_cast<std::size_t>(n));
    std::uint64_t nextId = 1;
    const auto round = [&] {
        for (int i = 0; i < n; ++i) {
            GameEntity& entity = game.CreateEntity();
            entity.AddEventReactionLoockup(nextId + static_cast<std::uint64_t>(i / 2),
                                           static_cast<std::uint64_t>(1 + i % 50), i % 8);
            entity.AddUnsavableId(nextId + static_cast<std::uint64_t>(n + i));
            entities.push_back(&entity);
        }
        nextId += 2 * static_cast<std::uint64_t>(n);
        for (GameEntity* entity : entities) entity->Destroy();
        entities.clear();
    };
    round();
    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) round();
    meter.End();
    benchmark::DoNotOptimize(nextId);
    Report(state, n, meter);
}
BENCHMARK(BM_IndexedAddsAndDestroy_ReactionLookups)->Arg(200)->Arg(5000);

// --- 9. A pass of a system list ------------------------------------------------
// A pass as the logic passes make one: 10 systems walk a group of 10 entities, 20
// walk an empty group and 20 check a collector that collected nothing. `Skipped`:
// the idle systems give the list their work list, and the list passes them over;
// `Called`: the same systems without it, each called to find it has nothing to do.
// Per item: one system of the pass.

struct PositionWalk : Ecs::IExecuteSystem {
    PositionWalk(Ecs::Group<GameEntity>& group, float& sum) : group(group), sum(sum) {}
    void Execute() override
    {
        float local = 0.0f;
        for (GameEntity* entity : group.GetEntities()) local += entity->position().Value.x;
        sum += local;
    }
    Ecs::Group<GameEntity>& group;
    float& sum;
};

struct IdleAwarePositionWalk final : PositionWalk, Ecs::IIdleWhileEmpty {
    using PositionWalk::PositionWalk;
    const Ecs::EntityList& WorkList() const override { return group.members(); }
};

// The test a reactive system makes before it runs, behind a call of its own.
struct CollectorCheck : Ecs::IExecuteSystem {
    explicit CollectorCheck(std::unique_ptr<Ecs::Collector<GameEntity>> collector) : collector(std::move(collector)) {}
    void Execute() override
    {
        if (collector->count() == 0) return;
        collector->ClearCollectedEntities();
    }
    std::unique_ptr<Ecs::Collector<GameEntity>> collector;
};

struct IdleAwareCollectorCheck final : CollectorCheck, Ecs::IIdleWhileEmpty {
    using CollectorCheck::CollectorCheck;
    const Ecs::EntityList& WorkList() const override { return collector->collectedList(); }
};

template <bool skipped>
void SystemsPass(benchmark::State& state)
{
    auto contexts = std::make_unique<Contexts>();
    GameContext& game = *contexts->game;
    for (int i = 0; i < 10; ++i) CreateWith3Components(game, i);
    // Indices no entity of this world holds, for the idle systems' groups.
    std::vector<int> unheld;
    for (int index = 0; static_cast<int>(unheld.size()) < 40; ++index)
        if (index != GameComponentsLookup::Position && index != GameComponentsLookup::Rotation &&
            index != GameComponentsLookup::Scale)
            unheld.push_back(index);

    float sum = 0.0f;
    Ecs::Systems list;
    auto& walked = game.GetGroup(GameMatcher::Position());
    using Walk = std::conditional_t<skipped, IdleAwarePositionWalk, PositionWalk>;
    using Check = std::conditional_t<skipped, IdleAwareCollectorCheck, CollectorCheck>;
    for (int i = 0; i < 10; ++i) {
        list.Add<Walk>(walked, sum);
        list.Add<Walk>(game.GetGroup(Ecs::Matcher::AllOf({unheld[static_cast<std::size_t>(4 * i)]})), sum);
        list.Add<Walk>(game.GetGroup(Ecs::Matcher::AllOf({unheld[static_cast<std::size_t>(4 * i + 1)]})), sum);
        list.Add<Check>(game.CreateCollector(Ecs::Matcher::AllOf({unheld[static_cast<std::size_t>(4 * i + 2)]})));
        list.Add<Check>(game.CreateCollector(Ecs::Matcher::AllOf({unheld[static_cast<std::size_t>(4 * i + 3)]})));
    }
    list.Execute();

    AllocationMeter meter;
    meter.Begin();
    for (auto _ : state) {
        list.Execute();
        benchmark::DoNotOptimize(sum);
    }
    meter.End();
    Report(state, 50, meter);
}

void BM_SystemsPass_IdleSystemsSkipped(benchmark::State& state) { SystemsPass<true>(state); }
void BM_SystemsPass_IdleSystemsCalled(benchmark::State& state) { SystemsPass<false>(state); }
BENCHMARK(BM_SystemsPass_IdleSystemsSkipped)->Arg(50);
BENCHMARK(BM_SystemsPass_IdleSystemsCalled)->Arg(50);

} // namespace
