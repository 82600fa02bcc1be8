// What building the localization tables costs for 5,000 keys in two languages, and
// what 100,000 Get calls cost on them, half of the texts holding gendered groups.
// Get also reports the allocations it makes per call once warm: a hit hands out the
// table's text, or the gendered text resolved the first time it was read for the
// player's gender, and allocates nothing.

#include "Configs/Localization/Localization.h"
#include "Contexts/Contexts.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int Keys = 5000;
constexpr int Calls = 100000;

std::string Key(int i) { return "story_text_" + std::to_string(i); }

// A table of `Keys` rows; every other text has two gendered groups.
std::string Table()
{
    std::string table = "Key\tRussian\tEnglish\n";
    for (int i = 0; i < Keys; ++i) {
        table += Key(i);
        if (i % 2 == 0) {
            table += "\tТы <пришёл|пришла|пришли> сюда, и я <рад|рада|радо> видеть тебя снова, номер " +
                     std::to_string(i) + "\tYou came here, <sir|madam|friend>, and <he|she|they> waits for you, number " +
                     std::to_string(i) + "\n";
        } else {
            table += "\tВорек смотрит на тебя из темноты и ждёт, номер " + std::to_string(i) +
                     "\tVorek looks at you from the dark and waits, number " + std::to_string(i) + "\n";
        }
    }
    return table;
}

void BM_LoadTable(benchmark::State& state)
{
    const std::string table = Table();
    for (auto _ : state) {
        Vorek::Configs::Localization localization;
        localization.textAsset = table;
        localization.Configure();
        benchmark::DoNotOptimize(localization.langs.size());
    }
    state.counters["keys"] = Keys;
}
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMillisecond);

// 100,000 calls per iteration over both languages, the player's gender set.
void BM_Get(benchmark::State& state)
{
    const bool gendered = state.range(0) != 0;
    Contexts contexts;
    GameEntity& vorekState = contexts.game->CreateEntity();
    vorekState.isVorekState(true);
    vorekState.AddPlayerGender(GenderType::She);

    Vorek::Configs::Localization localization;
    localization.textAsset = Table();
    localization.Configure();
    localization.contexts = &contexts;

    std::vector<std::string> keys;
    for (int i = gendered ? 0 : 1; i < Keys; i += 2) keys.push_back(Key(i));
    // The first read of each gendered text resolves it.
    for (const std::string& key : keys)
        for (const Vorek::Language lang : {Vorek::Language::Russian, Vorek::Language::English})
            benchmark::DoNotOptimize(localization.Get(key, lang));
    std::size_t calls = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        const long before = Vorek::Bench::Allocations();
        for (int i = 0; i < Calls; ++i) {
            const Vorek::Language lang = (i & 1) ? Vorek::Language::English : Vorek::Language::Russian;
            benchmark::DoNotOptimize(localization.Get(keys[static_cast<std::size_t>(i) % keys.size()], lang));
        }
        allocated += static_cast<std::size_t>(Vorek::Bench::Allocations() - before);
        calls += Calls;
    }
    state.counters["calls"] = Calls;
    state.counters["allocs/Get"] = static_cast<double>(allocated) / static_cast<double>(calls);
    state.counters["s/Get"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Get)->Arg(1)->Arg(0)->ArgName("gendered")->Unit(benchmark::kMillisecond);

} // namespace

