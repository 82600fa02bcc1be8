#pragma once

// What the story benchmarks share: a heap-allocation counter, an identifier service
// that counts, and an engine over a temporary data folder.
//
// Include this header from exactly one source file of a benchmark program: it
// replaces the program's operator new and delete to count allocations.

#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

namespace Vorek::Bench {

// Every operator new of the program so far.
inline std::atomic<long> allocations{0};

inline long Allocations() { return allocations.load(std::memory_order_relaxed); }

// The error lines the engine's log holds.
inline std::size_t ErrorCount(Platform::Engine::Engine& engine)
{
    const auto& records = engine.log().records();
    return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const auto& record) {
        return record.level == Platform::Engine::LogLevel::Error;
    }));
}

class CountingIdentifiers final : public Services::Idenifier::IIdentifierService {
public:
    std::uint64_t Next(Services::Idenifier::Identity identity) override { return ++last_[static_cast<int>(identity)]; }
    std::uint64_t Last(Services::Idenifier::Identity identity) const override
    {
        return last_[static_cast<int>(identity)];
    }

private:
    std::uint64_t last_[8]{};
};

// An engine whose data folder is a fresh temporary folder, removed afterwards.
struct BenchEngine {
    std::filesystem::path folder;
    std::unique_ptr<Platform::Engine::Engine> engine;

    explicit BenchEngine(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine = std::make_unique<Platform::Engine::Engine>(
            Platform::Engine::EngineSettings{.persistentDataPath = folder / "data", .clock = nullptr});
    }
    ~BenchEngine()
    {
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;
};

} // namespace Vorek::Bench

// The replacement pair is malloc and free; GCC takes the free inside operator
// delete for a mismatch with the new expressions it inlines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    Vorek::Bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
