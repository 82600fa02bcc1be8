// Costs of the entity layer that must not grow with the size of a collection:
// erasing from an ordered map oldest first, joining and leaving one key of a
// multi-valued entity index, and looking up keys that no entity has. Each case
// reports the time per item (per_item, in seconds) and a fit against N; run from
// 1,000 to 100,000 items, the per-item time should stay flat.

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Ecs/EntityIndex.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace Ecs = ::Vorek::Platform::Ecs;
using ::Vorek::Platform::Core::OrderedMap;

void Report(benchmark::State& state, std::int64_t itemsPerIteration)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * itemsPerIteration);
    state.SetComplexityN(state.range(0));
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(itemsPerIteration),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

int SizeOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// N entries are inserted (paused), then erased oldest first (timed).
void BM_OrderedMapEraseOldestFirst(benchmark::State& state)
{
    const int n = SizeOf(state);
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("key-" + std::to_string(i));
    OrderedMap<std::string, int> map;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) map.try_emplace(keys[static_cast<std::size_t>(i)], i);
        state.ResumeTiming();
        for (const std::string& key : keys) map.erase(key);
        benchmark::DoNotOptimize(map.size());
    }
    Report(state, n);
}
BENCHMARK(BM_OrderedMapEraseOldestFirst)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);

// N game entities join one key of the UnsavableParentId index, then leave it
// oldest first. One item is one join and one leave; creating the entities is
// outside the timed loop.
void BM_MultiIndexJoinAndLeaveOneKey(benchmark::State& state)
{
    const int n = SizeOf(state);
    Contexts contexts;
    GameContext& game = *contexts.game;
    std::vector<GameEntity*> entities;
    for (int i = 0; i < n; ++i) entities.push_back(&game.CreateEntity());
    constexpr std::uint64_t parent = 7;
    for (auto _ : state) {
        for (GameEntity* entity : entities) entity->AddUnsavableParentId(parent);
        benchmark::DoNotOptimize(ContextsExtensions::GetEntitiesWithUnsavableParentId(game, parent).size());
        for (GameEntity* entity : entities) entity->RemoveUnsavableParentId();
    }
    if (!ContextsExtensions::GetEntitiesWithUnsavableParentId(game, parent).empty())
        state.SkipWithError("the key's set is not empty after every entity left");
    Report(state, n);
}
BENCHMARK(BM_MultiIndexJoinAndLeaveOneKey)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);

// N lookups per iteration of ids that no entity has, ever growing across the run.
// keys_added counts the keys the index gained over the whole run: 0 when a
// lookup inserts nothing.
void BM_MultiIndexAbsentKeyLookups(benchmark::State& state)
{
    const int n = SizeOf(state);
    Contexts contexts;
    GameContext& game = *contexts.game;
    game.CreateEntity().AddUnsavableParentId(0);
    const auto& index =
        static_cast<const Ecs::EntityIndex<GameEntity, std::uint64_t>&>(game.GetEntityIndex(Contexts::UnsavableParentId));
    const std::size_t keysBefore = index.keyCount();
    std::uint64_t id = 1;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(ContextsExtensions::GetEntitiesWithUnsavableParentId(game, id++).size());
    }
    state.counters["keys_added"] = static_cast<double>(index.keyCount() - keysBefore);
    Report(state, n);
}
BENCHMARK(BM_MultiIndexAbsentKeyLookups)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);

} // namespace
