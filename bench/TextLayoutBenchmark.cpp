// What laying out an automatically sized text costs.
//
// A text of 500 characters (words of 2 to 9 letters, a few line feeds, some Cyrillic)
// in a box of 400 by 300 with margins, sized between 10 and 72. BM_AutoSizedLayout
// forces the layout of the same text again: the search for the size and the
// placement of every character. BM_AutoSizedTextChange switches between two texts of
// the same length and reads the tables, so it also decodes the text. The counters
// give the chosen size, the lines and the heap allocations of one layout once the
// tables are warm, which must be none. Target: under 50 µs a layout in Release.

#include "Platform/Text/TextComponent.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<long> allocations{0};

} // namespace

// The replacement pair is malloc and free; GCC takes the free inside operator
// delete for a mismatch with the new expressions it inlines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using Vorek::Platform::Text::TextComponent;

// `characters` code points of words and spaces, the same for the same seed.
std::string Words(std::size_t characters, unsigned seed)
{
    static const char* const syllables[] = {"ka", "ro", "mi", "te", "су", "на", "lo", "vo", "re", "ки"};
    std::string text;
    std::size_t count = 0;
    unsigned state = seed;
    const auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFFu;
    };
    while (count < characters) {
        const std::size_t letters = 2 + next() % 8;
        for (std::size_t i = 0; i < letters && count < characters; ++count, ++i) {
            const char* syllable = syllables[next() % 10];
            // One letter of the syllable: ASCII is one byte, Cyrillic two.
            text.append(syllable, static_cast<unsigned char>(syllable[0]) < 0x80 ? 1 : 2);
        }
        if (count < characters) {
            text += next() % 23 == 0 ? '\n' : ' ';
            ++count;
        }
    }
    return text;
}

void Configure(TextComponent& text)
{
    text.rectSize({400.0f, 300.0f});
    text.margin({8.0f, 8.0f, 8.0f, 8.0f});
    text.fontSizeMin(10.0f);
    text.fontSizeMax(72.0f);
    text.enableAutoSizing(true);
}

void Report(benchmark::State& state, TextComponent& text, long warmAllocations)
{
    state.counters["fontSize"] = text.fontSize();
    state.counters["lines"] = text.lineCount();
    state.counters["characters"] = text.characterCount();
    state.counters["allocs/layout"] = static_cast<double>(warmAllocations);
}

void BM_AutoSizedLayout(benchmark::State& state)
{
    TextComponent text;
    Configure(text);
    text.text(Words(500, 7));
    text.ForceMeshUpdate();
    const long before = allocations.load(std::memory_order_relaxed);
    text.ForceMeshUpdate();
    const long warm = allocations.load(std::memory_order_relaxed) - before;
    for (auto _ : state) {
        text.ForceMeshUpdate();
        benchmark::DoNotOptimize(text.characterInfo().data());
    }
    Report(state, text, warm);
}
BENCHMARK(BM_AutoSizedLayout);

void BM_AutoSizedTextChange(benchmark::State& state)
{
    const std::string first = Words(500, 7);
    const std::string second = Words(500, 11);
    TextComponent text;
    Configure(text);
    text.text(first);
    text.lineCount();
    text.text(second);
    text.lineCount();
    const long before = allocations.load(std::memory_order_relaxed);
    text.text(first);
    text.lineCount();
    const long warm = allocations.load(std::memory_order_relaxed) - before;
    bool flip = false;
    for (auto _ : state) {
        // Assigning a text of no greater length reuses the string's storage.
        text.text(flip ? first : second);
        flip = !flip;
        benchmark::DoNotOptimize(text.lineCount());
    }
    Report(state, text, warm);
}
BENCHMARK(BM_AutoSizedTextChange);

} // namespace
