// What painting the colour roles costs in one frame: 2,000 entities with a Color
// and a ColorMapUnit, spread over the five roles, half of them keeping their own
// alpha, in a room whose kind has a colour map. Every painted entity is collected
// again by its own repaint, so each timed run is a full pass over all of them, as
// in every frame of the game. Target: under 0.5 ms a frame in a release build.
// The frame counts the heap allocations it makes once its buffers are warm.

#include "Configs/Rooms/ColorMapsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Systems/RoomSystems/ColorMapSystem.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Vorek::Configs::Rooms::ColorMaps::ColorMap;
using Vorek::Configs::Rooms::ColorMaps::ColorMapsConfig;
using Vorek::Platform::Engine::Color;

std::shared_ptr<ColorMap> Map(float shade)
{
    auto map = std::make_shared<ColorMap>();
    map->Text = {shade, shade, shade, 1.0f};
    map->Gestures = {shade, 0.5f, 0.5f, 0.9f};
    map->Feedbacks = {0.5f, shade, 0.5f, 0.8f};
    map->Splinters = {0.5f, 0.5f, shade, 0.7f};
    map->Fog = {0.0f, 0.0f, shade, 1.0f};
    return map;
}

void BM_ColorMapFrame(benchmark::State& state)
{
    const int entities = static_cast<int>(state.range(0));
    Contexts contexts;
    ColorMapsConfig config;
    config.roomColorMaps.insert_or_assign(RoomsType::Black, Map(0.9f));
    config.roomColorMaps.insert_or_assign(RoomsType::Red, Map(0.4f));
    config.Initialize();
    contexts.game->SetRoomState("Room1_3", RoomsType::Black);
    Vorek::Systems::RoomSystems::ColorMapSystem system(contexts, config);
    GameEntity* first = nullptr;
    for (int i = 0; i < entities; ++i) {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddColor({1.0f, 1.0f, 1.0f, 0.5f});
        entity.AddColorMapUnit(static_cast<ColorUnit>(i % 5), i % 2 == 0);
        if (first == nullptr) first = &entity;
    }
    system.Execute();
    system.Execute();

    long allocations = 0;
    for (auto _ : state) {
        const long before = Vorek::Bench::Allocations();
        system.Execute();
        allocations += Vorek::Bench::Allocations() - before;
    }
    state.SetItemsProcessed(state.iterations() * entities);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (!(first->color().Value == config.GetColorMap(RoomsType::Black)->Text)) state.SkipWithError("not painted");
}

BENCHMARK(BM_ColorMapFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
