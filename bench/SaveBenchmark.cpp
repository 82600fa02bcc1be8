// What a save costs the frame (collecting the state and encoding it; the disk is
// the writer thread's), how many bytes it makes, and what a load costs, for 500
// and 5,000 savable entities with the components a story in progress carries.

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/SaveLoadService/SaveLoadService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using Vorek::Platform::Core::DateTime;
using Vorek::Platform::Core::OrderedMap;
using Vorek::Services::SaveLoadService::SaveLoadService;

struct BenchWorld {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorek-save-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Vorek::Platform::Engine::Engine> engine;
    std::unique_ptr<SaveLoadService> service;
    std::unique_ptr<Contexts> contexts = std::make_unique<Contexts>();

    explicit BenchWorld(int entities)
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine = std::make_unique<Vorek::Platform::Engine::Engine>(
            Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder, .clock = nullptr});
        service = std::make_unique<SaveLoadService>();
        for (int i = 0; i < entities; ++i) AddEntity(i);
    }
    ~BenchWorld()
    {
        service.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    // Every entity: an id, a place, a tag (each its own). Half: rotation, scale, draw order, a text
    // key, a view flag. A quarter: a list of actions and a map of counters. An eighth:
    // a map of conditions and a wall-clock waiting period.
    void AddEntity(int i)
    {
        const auto n = static_cast<float>(i);
        GameEntity& entity = contexts->game->CreateEntity();
        entity.isSavableEntity(true);
        entity.AddUnsavableId(static_cast<std::uint64_t>(1000 + i));
        entity.AddPosition({n * 0.5f, -n * 0.25f, 0.1f * n});
        entity.AddTag("object_" + std::to_string(i));
        if (i % 2 == 0) {
            entity.AddRotation({0.0f, 0.0f, n});
            entity.AddScale({1.0f, 1.0f, 1.0f});
            entity.AddOrderInLayer(i % 50, 10);
            entity.AddLocalizationKey("story.room" + std::to_string(i % 12) + ".line" + std::to_string(i));
            entity.isInNeedView(true);
        }
        if (i % 4 == 0) {
            entity.AddActionsIterator(std::make_shared<std::vector<std::string>>(
                                          std::vector<std::string>{"Appear", "Whisper", "Fade", "Vanish"}),
                                      i % 4);
            auto counters = std::make_shared<OrderedMap<std::string, int>>();
            counters->insert_or_assign("taps", i);
            counters->insert_or_assign("rubs", i * 2);
            counters->insert_or_assign("swipes", 3);
            entity.AddCustomActionsCounter(counters);
        }
        if (i % 8 == 0) {
            auto conditions = std::make_shared<OrderedMap<std::string, bool>>();
            conditions->insert_or_assign("metTheShadow", true);
            conditions->insert_or_assign("openedTheDiary", true);
            entity.AddScriptableObjectLogicConditionResults(conditions);
            const DateTime start = DateTime::FromParts(2024, 5, 17, 21, 30, 0);
            entity.AddIntervalPauseStateData(
                start, std::make_shared<std::deque<DateTime>>(std::deque<DateTime>{start.AddSeconds(60), start.AddSeconds(90)}),
                start.AddSeconds(3600), IntervalPauseState::SpawnInscription, false, true);
        }
    }
};

void Arguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
}

// What the frame pays for a save: collecting the state and encoding it, into a
// buffer kept from the last save as SaveState does.
void BM_SaveEncode(benchmark::State& state)
{
    BenchWorld world(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        bytes = SaveLoadService::Encode(SaveLoadService::CollectState(*world.contexts), SaveLoadService::MainState,
                                        std::move(bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["bytesPerEntity"] = static_cast<double>(bytes.size()) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_SaveEncode)->Apply(Arguments);

// SaveState as the frame calls it: encoding and the hand-over to the writer. The
// write itself is waited for outside the timing.
void BM_SaveState(benchmark::State& state)
{
    BenchWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.service->SaveState(*world.contexts, "MainState");
        state.PauseTiming();
        world.service->WaitUntilWritten();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveState)->Apply(Arguments);

// The whole load at start: reading the file, decoding it, adding the entities.
void BM_Load(benchmark::State& state)
{
    BenchWorld world(static_cast<int>(state.range(0)));
    world.service->SaveState(*world.contexts, "MainState");
    world.service->WaitUntilWritten();
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<Contexts>();
        state.ResumeTiming();
        world.service->LoadState(*fresh, "MainState");
        state.PauseTiming();
        if (fresh->game->count() != state.range(0)) state.SkipWithError("the load lost entities");
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load)->Apply(Arguments);

} // namespace
