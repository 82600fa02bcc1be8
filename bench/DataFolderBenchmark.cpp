// What the largest files the game takes cost at its start: a 16 MB notifications.json
// and preferences.json of many keys, each loaded whole (and refused, for the keys the
// notifications do not know, only as far as they go), and the replay of a touch stream
// whose fingers all come due in one frame. Target: each file well under a second.

#include "Platform/Engine/Engine.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Notifications/LocalNotifications.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Vorek::Platform::Engine::Log;
using Vorek::Platform::Engine::Preferences;

fs::path FileIn(const std::string& name)
{
    static std::atomic<int> counter{0};
    const fs::path folder = fs::temp_directory_path() /
                            ("vorek-bench-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(folder);
    return folder / name;
}

// An object of `keys` members, each `value`, under the 16 MB cap.
std::string ManyKeys(std::size_t keys, const std::string& value)
{
    std::string text = "{";
    for (std::size_t i = 0; i < keys; ++i) {
        if (i != 0) text += ',';
        text += "\"k" + std::to_string(i) + "\":" + value;
    }
    return text + "}";
}

void BM_NotificationsFileOfManyKeys(benchmark::State& state)
{
    const fs::path file = FileIn("notifications.json");
    const std::string text = ManyKeys(static_cast<std::size_t>(state.range(0)), "1");
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        fs::remove(file.string() + ".corrupt");
        Log log;
        state.ResumeTiming();
        Vorek::Platform::Notifications::LocalNotifications notifications(file, [] { return Vorek::Platform::Core::DateTime{}; }, &log);
        benchmark::DoNotOptimize(notifications.ScheduledNotifications());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    fs::remove_all(file.parent_path());
}

void BM_PreferencesFileOfManyKeys(benchmark::State& state)
{
    const fs::path file = FileIn("preferences.json");
    const std::string text = ManyKeys(static_cast<std::size_t>(state.range(0)), R"({"kind":"int","value":1})");
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        Log log;
        state.ResumeTiming();
        Preferences preferences(file, &log);
        benchmark::DoNotOptimize(preferences.GetInt("k0"));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    fs::remove_all(file.parent_path());
}

void BM_TouchStreamOfManyFingersInOneFrame(benchmark::State& state)
{
    std::string text;
    for (std::int64_t finger = 0; finger < state.range(0); ++finger) {
        text += "0 " + std::to_string(finger) + " began 1 2\n";
        text += "0 " + std::to_string(finger) + " ended 1 2\n";
    }
    const auto stream = Vorek::Platform::Input::TouchStream::Parse(text, "bench");
    for (auto _ : state) {
        Vorek::Platform::Input::TouchStreamPlayer player(stream);
        Vorek::Platform::Input::InputDevice device;
        for (int frame = 0; !player.finished(); ++frame) player.Step(device, static_cast<float>(frame) / 60.0f);
        benchmark::DoNotOptimize(player.replayedTouchSamples());
    }
}

} // namespace

BENCHMARK(BM_NotificationsFileOfManyKeys)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreferencesFileOfManyKeys)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TouchStreamOfManyFingersInOneFrame)->Arg(20000)->Unit(benchmark::kMillisecond);
