// What the direction indicators cost a frame, over a world of 2,000 game entities of
// which 50 wait in other rooms with a SomethingHereEvent, on a ring of 10 rooms, with a
// main camera that the indicators follow:
// - BM_IndicatorFeatures: a steady frame of both indicator features (nothing changed:
//   the reactive systems find nothing, the indicators follow the camera);
// - BM_IndicatorEventsAdded: the frame in which 200 more entities get an event, each
//   given its direction (target under 0.5 ms in a release build). The events are taken
//   off again between runs, outside the timing.

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Systems/UISystems/SomethingIndicators/SomethingIndicatorFeatures.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Systems::UISystems::SomethingIndicators::SomethingAboveFeature;
using Vorek::Systems::UISystems::SomethingIndicators::SomethingHereFeature;

constexpr int Entities = 2000;
constexpr int Waiting = 50;
constexpr int Rooms = 10;

std::string RoomName(int index) { return "Room" + std::to_string(index % Rooms); }

struct IndicatorWorld {
    IndicatorWorld()
    {
        auto& ring = config.RoomsOrder[RoomsType::Black];
        for (int i = 0; i < Rooms; ++i)
            ring.push_back(std::make_shared<const Vorek::Configs::EditorConstants::TagConstant>(RoomName(i)));
        config.Initialize();
        contexts.game->SetRoomState(RoomName(0), RoomsType::Black);
        GameEntity& camera = contexts.game->CreateEntity();
        camera.isMainCamera(true);
        camera.AddPosition({1.0f, 2.0f, -10.0f});
        for (int i = 0; i < Entities; ++i) {
            GameEntity& entity = contexts.game->CreateEntity();
            entity.AddPosition({static_cast<float>(i), 0.0f, 0.0f});
            if (i < Waiting) entity.AddSomethingHereEvent(RoomName(1 + i % (Rooms - 1)));
            else entities.push_back(&entity);
        }
        Frame();
        Frame();
    }
    void Frame()
    {
        here.Execute();
        above.Execute();
    }

    Contexts contexts;
    Vorek::Configs::RoomsConfig config;
    SomethingHereFeature here{contexts, &config};
    SomethingAboveFeature above{contexts, &config};
    std::vector<GameEntity*> entities;
};

void BM_IndicatorFeatures(benchmark::State& state)
{
    IndicatorWorld world;
    long allocations = 0;
    for (auto _ : state) {
        const long before = Vorek::Bench::Allocations();
        world.Frame();
        allocations += Vorek::Bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (world.contexts.game->somethingHereIndicator().Directions->size() != Waiting)
        state.SkipWithError("the waiting events are not all shown");
}

void BM_IndicatorEventsAdded(benchmark::State& state)
{
    const int added = static_cast<int>(state.range(0));
    IndicatorWorld world;
    std::size_t shown = 0;
    for (auto _ : state) {
        for (int i = 0; i < added; ++i) world.entities[static_cast<std::size_t>(i)]->AddSomethingHereEvent(RoomName(1 + i % (Rooms - 1)));
        world.Frame();
        state.PauseTiming();
        shown = world.contexts.game->somethingHereIndicator().Directions->size();
        for (int i = 0; i < added; ++i) world.entities[static_cast<std::size_t>(i)]->RemoveSomethingHereEvent();
        world.Frame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * added);
    if (shown != static_cast<std::size_t>(Waiting + added)) state.SkipWithError("the added events are not all shown");
}

BENCHMARK(BM_IndicatorFeatures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndicatorEventsAdded)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
