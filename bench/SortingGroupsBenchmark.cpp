// What re-valuing a sorting group costs.
//
// BM_SortingGroupMinimumMoves: one frame of the sorting systems over a group of
// N members (orders 0 .. N-1) in which the lowest member's order moves, every
// iteration, between 0 and -1: the group's minimum moves, so every member is
// touched and gets a new drawing order. The time includes the change itself and
// the statistics kept for it, as well as the frame's cleanup. Args: N.

#include "Contexts/Contexts.h"
#include "Platform/Ecs/Systems.h"
#include "Systems/SortingLayerGroups/SortingGroupMemberDataProcessor.h"
#include "Systems/SortingLayerGroups/SortingLayerGroupsFeature.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Vorek::Systems::SortingLayerGroups::SortingGroupMemberDataProcessor;
using Vorek::Systems::SortingLayerGroups::SortingLayerGroupsFeature;

void BM_SortingGroupMinimumMoves(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Contexts contexts;
    Vorek::Platform::Ecs::Systems systems;
    systems.Add<SortingGroupMemberDataProcessor>(contexts);
    systems.Add<SortingLayerGroupsFeature>(contexts);
    systems.Initialize();

    std::vector<GameEntity*> members;
    for (int order = 0; order < count; ++order) {
        GameEntity& member = contexts.game->CreateEntity();
        member.AddOrderInLayer(order, order);
        member.AddSortingGroupMember(7);
        members.push_back(&member);
    }
    systems.Execute();
    systems.Cleanup();

    GameEntity& lowest = *members.front();
    GameEntity& highest = *members.back();
    int lowestOrder = 0;
    for (auto _ : state) {
        lowestOrder = lowestOrder == 0 ? -1 : 0;
        lowest.ReplaceOrderInLayer(lowest.orderInLayer().Value, lowestOrder);
        systems.Execute();
        systems.Cleanup();
        benchmark::DoNotOptimize(highest.orderInLayer().Value);
    }
    // Checked once the timing is done: every member was re-valued.
    const int expected = 7 * 181 + (count - 1) - lowestOrder;
    if (highest.orderInLayer().Value != expected) state.SkipWithError("the group was not re-valued");
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_SortingGroupMinimumMoves)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
