// What choosing reactions costs: one frame in which 200 tapped objects, each running
// an object script, are offered the reactions of their script's pool. The story
// holds `reactions` reactions spread over 20 pools; in every pool `candidates` of them
// test the tap and so become condition requests, the others test a rub and are never
// looked at. The frame's chain is two passes: the one that builds the containers,
// evaluates the requests, ranks them and pushes one command per object, and the one
// that runs those commands. The cost should follow the candidates, not the reactions.
// The frame counts the heap allocations it makes once its pools are warm.

#include "Configs/Configs.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryLoader.h"
#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <new>
#include <vector>

namespace {

using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Services::Idenifier::Identity;

constexpr int Objects = 200;
constexpr int Pools = 20;

using Vorek::Bench::CountingIdentifiers;

// A root script, and `reactions` reactions of two nodes each (the root and one
// parameter test) in the pools "pool-0" to "pool-19": the first `candidates` of each
// pool test the tap, the rest a rub.
std::filesystem::path WriteStory(const std::filesystem::path& folder, int reactions, int candidates)
{
    const std::filesystem::path story = folder / "story";
    std::filesystem::create_directories(story);
    std::ofstream(story / "Root.json") << R"({"nodes": [
  {"uid": "start", "type": "StartScript"}, {"uid": "wait", "type": "TriggersGroup"},
  {"uid": "end", "type": "EndScript"}],
 "links": [{"from": "start", "output": "Next", "to": "wait", "input": "Connection"},
  {"from": "wait", "output": "Next", "to": "end", "input": "Connection"}]})";
    std::string nodes, links, records;
    const int perPool = reactions / Pools;
    for (int r = 0; r < reactions; ++r) {
        const int pool = r / perPool;
        const bool tap = r % perPool < candidates;
        const std::string p = std::string("r") + std::to_string(r) + "-";
        nodes += (nodes.empty() ? "" : ",\n") + std::string("{\"uid\": \"") + p +
                 "root\", \"type\": \"CanExecuteActions\"},\n{\"uid\": \"" + p +
                 "test\", \"type\": \"HasGameLogicParam\", \"fields\": {\"Param\": \"" +
                 (tap ? "TapEvent" : "RubEvent") + "\"}}";
        links += (links.empty() ? "" : ",\n") + std::string("{\"from\": \"") + p +
                 "test\", \"output\": \"Result\", \"to\": \"" + p + "root\", \"input\": \"Param\"}";
        records += (records.empty() ? "" : ",\n") + std::string("{\"name\": \"") + p + "reaction\", \"nodes\": [\"" +
                   p + "root\", \"" + p + "test\"], \"pools\": [\"pool-" + std::to_string(pool) + "\"]}";
    }
    // The root script stands at its start node: its pool holds a rub reaction, so
    // the root offers a listed pool without candidates.
    nodes += ",\n{\"uid\": \"start-root\", \"type\": \"CanExecuteActions\"},\n"
             "{\"uid\": \"start-test\", \"type\": \"HasGameLogicParam\", \"fields\": {\"Param\": \"RubEvent\"}}";
    links += ",\n{\"from\": \"start-test\", \"output\": \"Result\", \"to\": \"start-root\", \"input\": \"Param\"}";
    records += ",\n{\"name\": \"RubAtStart\", \"nodes\": [\"start-root\", \"start-test\"], \"pools\": [\"start\"]}";
    std::ofstream(story / "Reactions.json") << "{\"nodes\": [" << nodes << "],\n\"links\": [" << links
                                            << "],\n\"reactions\": [" << records << "]}";
    std::ofstream(story / "ReactionsLogicConfig.json")
        << R"({"RootGraph": "Root", "Graphs": ["Root.json", "Reactions.json"]})";
    return story;
}

void BM_ReactionFrame(benchmark::State& state)
{
    const int reactions = static_cast<int>(state.range(0));
    const int candidates = static_cast<int>(state.range(1));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("vorek-reaction-bench-") + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        Vorek::Platform::Engine::Engine engine(
            Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder / "data", .clock = nullptr});
        Vorek::Configs::Configs configs;
        configs.ReactionsLogicConfig = Vorek::Configs::LoadReactionsLogicConfig(WriteStory(folder, reactions, candidates));
        configs.ReactionsLogicConfig->Initialize();

        Contexts contexts;
        contexts.services->ReplaceIdentifier(std::make_shared<CountingIdentifiers>(), nullptr);
        auto executor = std::make_shared<GameLogicCommandsExecutor>(contexts, configs);
        contexts.services->ReplaceGameLogicCommandsExecutor(executor);
        executor->Initialize();
        Vorek::Systems::CleanupSystems frameCleanup(contexts);
        Vorek::Systems::LogicSystems::GameLogicCommandsChainCleanupSystems chainCleanup(*contexts.logicConfig);

        std::vector<GameEntity*> objects;
        for (int i = 0; i < Objects; ++i) {
            GameEntity& object = contexts.game->CreateEntity();
            object.AddUnsavableId((std::uint64_t{1} << 40) + static_cast<std::uint64_t>(i));
            object.AddLogicScriptMode("ObjectScript", std::string("pool-") + std::to_string(i % Pools), 0);
            object.AddGraphUserPriority(0);
            objects.push_back(&object);
        }
        const auto frame = [&] {
            for (GameEntity* object : objects) object->AddTapped(0.0f);
            executor->Update();
            chainCleanup.Execute();
            frameCleanup.Cleanup();
            for (GameEntity* object : objects)
                if (object->hasTapped()) object->RemoveTapped();
        };
        // Warm the pools and the tables.
        for (int i = 0; i < 3; ++i) frame();
        if (executor->passesOfLastChain() != 2)
            throw std::runtime_error("the frame did not choose a reaction for every object");

        long frameAllocations = 0;
        for (auto _ : state) {
            const long before = Vorek::Bench::Allocations();
            frame();
            frameAllocations = Vorek::Bench::Allocations() - before;
        }
        state.counters["allocations"] = static_cast<double>(frameAllocations);
        state.counters["objects"] = Objects;
        state.counters["requests"] = static_cast<double>(Objects * candidates);
        state.counters["passes"] = executor->passesOfLastChain();
        state.counters["errors"] = static_cast<double>(Vorek::Bench::ErrorCount(engine));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReactionFrame)
    ->ArgNames({"reactions", "candidates"})
    ->Args({2000, 1})
    ->Args({2000, 5})
    ->Args({2000, 20})
    ->Args({20000, 5})
    ->Unit(benchmark::kMicrosecond);

} // namespace
