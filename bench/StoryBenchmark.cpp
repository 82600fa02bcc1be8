// What the story costs: compiling a generated story of 5,000 nodes (reading and
// preparing the graphs, then building its logicConfig entities at start), and one
// frame's chain of the logic command executor with 1,000 triggered objects that each
// receive 10 commands over 5 lanes (11 passes). The chain counts the heap
// allocations it makes once its pools are warm. BM_ExecutorLongChain is the other
// shape a frame meets: one caller's 600 commands run one a pass while 200 objects
// that had work earlier in the chain stay registered, over 2,000 game entities;
// what one pass costs when it has almost nothing to do ("usPerPass").

#include "Configs/Configs.h"
#include "Configs/Logic/StoryLoader.h"
#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Systems/LogicSystems/InitializeLogicReactionSystem.h"

#include "support/BenchSupport.h"
#include "support/StoryLoad.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

namespace {

using Vorek::Logic::LogicCommandIterator::GameLogicCommandsExecutor;
using Vorek::Services::Idenifier::Identity;

using Vorek::Bench::CountingIdentifiers;

// A root script and 500 reactions of 10 condition nodes each (a chain of four And
// operators over five parameter tests, every operator also fed by the next one),
// 50 reactions to a graph file: 5,000 condition nodes and 4 script nodes.
std::filesystem::path WriteStory(const std::filesystem::path& folder)
{
    // Parameters of has1 to has5 in every reaction, read as params[i - 1]. TapEvent and RubEvent
    // stand here twice, so has1 and has4, like has2 and has5, test the same parameter.
    static const char* params[] = {"TapEvent", "RubEvent", "SwipeEvent", "TapEvent", "RubEvent"};
    const std::filesystem::path story = folder / "story";
    std::filesystem::create_directories(story);
    // Grows into the list of graphs in ReactionsLogicConfig.json. It starts with Root.json, so
    // each later name can be added behind a comma without a test for an empty list.
    std::string graphs = "\"Root.json\"";
    std::ofstream(story / "Root.json") << R"({"nodes": [
  {"uid": "start", "type": "StartScript"}, {"uid": "wait", "type": "TriggersGroup"},
  {"uid": "act", "type": "ActionsGroup"}, {"uid": "end", "type": "EndScript"}],
 "links": [{"from": "start", "output": "Next", "to": "wait", "input": "Connection"},
  {"from": "wait", "output": "Next", "to": "act", "input": "Connection"},
  {"from": "act", "output": "Next", "to": "end", "input": "Connection"}]})";
    for (int file = 0; file < 10; ++file) {
        std::string nodes, links, reactions;
        for (int r = 0; r < 50; ++r) {
            // The reaction's number over all files goes into its uids, so none repeats between
            // files: file 3, r 7 gives the prefix r157-.
            const std::string p = std::string("r") + std::to_string(file * 50 + r) + "-";
            auto node = [&](const std::string& uid, const std::string& type, const std::string& fields) {
                // The fields argument is pasted in as raw JSON members, so an empty string gives
                // an empty object. The separator goes in front of every node but the file's first,
                // which keeps a trailing comma out of the list.
                nodes += (nodes.empty() ? "" : ",\n") + std::string("{\"uid\": \"") + p + uid + "\", \"type\": \"" +
                         type + "\", \"fields\": {" + fields + "}}";
            };
            auto link = [&](const std::string& from, const std::string& to, const std::string& input) {
                links += (links.empty() ? "" : ",\n") + std::string("{\"from\": \"") + p + from +
                         "\", \"output\": \"Result\", \"to\": \"" + p + to + "\", \"input\": \"" + input + "\"}";
            };
            node("root", "CanExecuteActions", "");
            for (int i = 1; i <= 4; ++i) node(std::string("and") + std::to_string(i), "LogicConditionOperator", "\"Operator\": \"And\"");
            for (int i = 1; i <= 5; ++i)
                node(std::string("has") + std::to_string(i), "HasGameLogicParam", std::string("\"Param\": \"") + params[i - 1] + "\"");
            link("and1", "root", "Param");
            for (int i = 1; i <= 4; ++i) {
                link(std::string("has") + std::to_string(i), std::string("and") + std::to_string(i), "Param1");
                // The second operand of and1 to and3 is the next operator; and4 has no next one
                // and takes has5. The whole condition is has1 And (has2 And (has3 And (has4 And
                // has5))).
                link(i < 4 ? std::string("and") + std::to_string(i + 1) : "has5", std::string("and") + std::to_string(i), "Param2");
            }
            // The list has to name the uids made by the node calls above, prefix included. The
            // pool wait has no prefix, since it is the TriggersGroup of Root.json, shared by all
            // 500 reactions.
            reactions += (reactions.empty() ? "" : ",\n") + std::string("{\"name\": \"") + p + "reaction\", \"nodes\": [" +
                         "\"" + p + "root\", \"" + p + "and1\", \"" + p + "and2\", \"" + p + "and3\", \"" + p +
                         "and4\", \"" + p + "has1\", \"" + p + "has2\", \"" + p + "has3\", \"" + p + "has4\", \"" +
                         p + "has5\"], \"pools\": [\"wait\"]}";
        }
        const std::string name = std::string("Reactions") + std::to_string(file) + ".json";
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before the story is loaded.
        std::ofstream(story / name) << "{\"nodes\": [" << nodes << "],\n\"links\": [" << links
                                    << "],\n\"reactions\": [" << reactions << "]}";
        graphs += ", \"" + name + "\"";
    }
    std::ofstream(story / "ReactionsLogicConfig.json") << "{\"RootGraph\": \"Root\", \"Graphs\": [" << graphs << "]}";
    return story;
}

void BM_LoadGeneratedStory(benchmark::State& state)
{
    Vorek::Bench::BenchEngine bench("vorek-story-bench");
    const auto story = WriteStory(bench.folder);
    Vorek::Bench::LoadStory(state, story);
}
BENCHMARK(BM_LoadGeneratedStory)->Unit(benchmark::kMillisecond);

void BM_BuildGeneratedStoryEntities(benchmark::State& state)
{
    Vorek::Bench::BenchEngine bench("vorek-story-bench");
    // Loaded once, outside the loop, so that reading and preparing the graphs stay out of the
    // measured time.
    const auto config = Vorek::Configs::LoadReactionsLogicConfig(WriteStory(bench.folder));
    std::size_t entities = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh contexts for each iteration: entities built by the one before would otherwise pile
        // up and change both the time and the count.
        auto contexts = std::make_unique<Contexts>();
        contexts->services->ReplaceIdentifier(std::make_shared<CountingIdentifiers>(), nullptr);
        Vorek::Systems::LogicSystems::InitializeLogicReactionSystem build(*contexts->logicConfig, *contexts->services,
                                                                         config);
        state.ResumeTiming();
        build.Initialize();
        state.PauseTiming();
        entities = contexts->logicConfig->GetEntities().size();
        // The contexts are destroyed with the timer stopped. It has to run again before the
        // iteration ends, because the next PauseTiming expects a running timer.
        contexts.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = static_cast<double>(entities);
}
BENCHMARK(BM_BuildGeneratedStoryEntities)->Unit(benchmark::kMillisecond);

// Contexts with the game's executor as their services' own, and counted identifiers.
struct ExecutorWorld {
    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // contexts and outlives them. The executor is made in the constructor's body, once contexts
    // and configs exist.
    Vorek::Bench::BenchEngine bench{"vorek-story-bench"};
    Contexts contexts;
    Vorek::Configs::Configs configs;
    std::shared_ptr<GameLogicCommandsExecutor> executor;

    ExecutorWorld()
    {
        contexts.services->ReplaceIdentifier(std::make_shared<CountingIdentifiers>(), nullptr);
        executor = std::make_shared<GameLogicCommandsExecutor>(contexts, configs);
        contexts.services->ReplaceGameLogicCommandsExecutor(executor);
    }
};

void BM_ExecutorChain(benchmark::State& state)
{
    constexpr int Objects = 1000;
    constexpr int Lanes = 5;
    constexpr int CommandsPerLane = 2;
    ExecutorWorld world;
    Contexts& contexts = world.contexts;
    const std::shared_ptr<GameLogicCommandsExecutor>& executor = world.executor;
    LogicConfigContext& logicConfig = *contexts.logicConfig;

    const auto queue = [&] {
        // With the lanes as the outer loop, an object's commands are not pushed in one run: all
        // objects get their two for lane 100, then all get two for lane 101, up to lane 104. Each
        // object is therefore registered five times per fill.
        for (int lane = 0; lane < Lanes; ++lane)
            for (int object = 0; object < Objects; ++object) {
                const auto id = static_cast<std::uint64_t>(object + 1);
                executor->RegisterTriggeredObject(id);
                for (int i = 0; i < CommandsPerLane; ++i) {
                    LogicConfigEntity& command = logicConfig.CreateEntity();
                    command.isLogicCommand(true);
                    executor->PushCommand(command, id, 100 + lane);
                }
            }
    };
    // Warm the pools and the tables.
    for (int i = 0; i < 3; ++i) {
        queue();
        executor->Update();
    }

    long chainAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        queue();
        // Read after queue(), so that what the queuing allocates is left out of the count.
        const long before = Vorek::Bench::Allocations();
        state.ResumeTiming();
        executor->Update();
        state.PauseTiming();
        // Overwritten, not summed: the counter shows the last iteration's chain.
        chainAllocations = Vorek::Bench::Allocations() - before;
        state.ResumeTiming();
    }
    state.counters["passes"] = executor->passesOfLastChain();
    state.counters["commands"] = Objects * Lanes * CommandsPerLane;
    state.counters["allocations"] = static_cast<double>(chainAllocations);
}
BENCHMARK(BM_ExecutorChain)->Unit(benchmark::kMillisecond);

void BM_ExecutorLongChain(benchmark::State& state)
{
    constexpr int Commands = 600;
    constexpr int IdleObjects = 200;
    constexpr int GameEntities = 2000;
    ExecutorWorld world;
    Contexts& contexts = world.contexts;
    const std::shared_ptr<GameLogicCommandsExecutor>& executor = world.executor;
    executor->Initialize();
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    for (int i = 0; i < GameEntities; ++i) {
        GameEntity& entity = contexts.game->CreateEntity();
        // Ids 10000 to 11999. The first 200 are also the ids of the idle objects in queue(), so
        // each of those has a game entity with a position. The caller's id, 1, lies outside the
        // range.
        entity.AddUnsavableId(static_cast<std::uint64_t>(10000 + i));
        entity.AddPosition({static_cast<float>(i), 0.0f, 0.0f});
    }
    constexpr std::uint64_t Caller = 1;

    const auto queue = [&] {
        // The idle objects had one command each in the chain's first pass.
        for (int object = 0; object < IdleObjects; ++object) {
            const auto id = static_cast<std::uint64_t>(10000 + object);
            executor->RegisterTriggeredObject(id);
            LogicConfigEntity& command = logicConfig.CreateEntity();
            command.isLogicCommand(true);
            executor->PushCommand(command, id, 100);
        }
        // Merged as passes would (one each, so that no filler joins them), so that
        // the chain starts with them waiting.
        executor->FillMultieventSpaces();
        executor->AddNewCommandsToAllCommandsStack();
        executor->ClearIteration();
        // Registered only after ClearIteration(), so the caller's commands are merged in a round
        // of their own, behind that of the idle objects.
        executor->RegisterTriggeredObject(Caller);
        // All for one caller and on one lane, which is what stretches the chain; spread over
        // callers, the same 600 commands could share passes.
        for (int i = 0; i < Commands; ++i) {
            LogicConfigEntity& command = logicConfig.CreateEntity();
            command.isLogicCommand(true);
            executor->PushCommand(command, Caller, 100);
        }
        // The same three calls in the same order as for the idle objects. Update() then starts
        // from commands that are already merged.
        executor->FillMultieventSpaces();
        executor->AddNewCommandsToAllCommandsStack();
        executor->ClearIteration();
    };
    for (int i = 0; i < 3; ++i) {
        queue();
        executor->Update();
    }
    // Kept beside the library's timer, since usPerPass needs the elapsed time inside the
    // benchmark. It sums the Update() calls of all iterations.
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        queue();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        executor->Update();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["passes"] = executor->passesOfLastChain();
    // Total seconds become microseconds, then are divided by the iterations and by the passes of
    // one chain: 0.12 s over 100 iterations of 600 passes gives 120000 / 100 / 600 = 2. The last
    // chain's passes can stand for all of them because queue() pushes the same work every time.
    state.counters["usPerPass"] =
        seconds * 1e6 / static_cast<double>(state.iterations()) / executor->passesOfLastChain();
}
BENCHMARK(BM_ExecutorLongChain)->Unit(benchmark::kMillisecond);

} // namespace
