#pragma once

// Times loading a story folder, leaving its freeing out; counts the logic nodes loaded.

#include "Configs/Logic/StoryLoader.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>

namespace Vorek::Bench {

inline void LoadStory(benchmark::State& state, const std::filesystem::path& story)
{
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto config = Configs::LoadReactionsLogicConfig(story);
        nodes = config->logicNodes.size();
        benchmark::DoNotOptimize(config);
        // Freeing the story is not part of loading it.
        state.PauseTiming();
        config.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}

} // namespace Vorek::Bench
