// What a long session costs: the game (GameApplication on the sample content, headless,
// over a fresh data folder) played for a simulated hour, 216,000 frames of 1/60 s, the
// frame time, the fake wall clock and the headless audio middleware stepped together,
// so the sample's timers, the save timer, the story and the sounds run as they would. A generated touch stream plays the player: the
// consent message accepted at 2 s, then a tap every 3 s, every other one on Vorek (the
// screen's centre, where his head is once he is in the room) and the others on points
// around him, and once a minute a one-second rub back and forth over him. The story
// transcript is kept, as `--transcript` keeps it, so its lines go through the run too.
//
// The run prints the resident size (from /proc/self/statm) after the warm-up (the first
// simulated minute) and every ten simulated minutes, and the mean processor time of a
// frame (the main thread's) over the first minute after the warm-up and over the last. A session that
// keeps what it no longer needs shows as a resident size that climbs, or a frame that
// costs more at the end than at the start. The same figures are the benchmark's
// counters.
//
//   LongSessionBenchmark [--frames=N] [benchmark options]
//
// --frames=N runs N frames in place of 216,000 (the warm-up and the measured minutes
// shrink to a quarter of the run when it is shorter than four minutes).
//
// Two stores a session fills, each at its bound, one line an iteration:
// BM_LogLineOnAFullLog writes a line to an engine log that holds its 10,000 records;
// BM_AnalyticsRecord records one event in the headless analytics, whose file is in a
// temporary data folder (moved aside at its size limit as it fills).

#include "GameApplication.h"
#include "Platform/Analytics/Headless.h"
#include "Platform/Audio/Headless.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "Tools/StoryTranscript.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

#ifndef VOREK_SAMPLE_CONTENT_DIR
#error "VOREK_SAMPLE_CONTENT_DIR names the bundled sample content"
#endif

namespace {

namespace fs = std::filesystem;

constexpr float FrameLength = 1.0f / 60.0f;
constexpr long FramesPerMinute = 3600;
constexpr long HourOfFrames = 60 * FramesPerMinute;

long framesToRun = HourOfFrames;

// The resident size of the process, in bytes.
double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The processor time of this thread: steadier than the wall clock on a shared machine.
double ThreadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Mebibytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// The player of the session, as a touch stream of `seconds`.
Vorek::Platform::Input::TouchStream SessionTouches(double seconds)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << "screen 1080 1920 400\n0.000 accel 0 0 -1\n";
    // The consent message's accept button.
    text << 2.0 << " 0 began 540 600\n" << 2.1 << " 0 ended 540 600\n";
    struct Point {
        int x;
        int y;
    };
    const Point vorek{540, 960};
    const Point elsewhere[] = {{200, 1500}, {880, 400}, {300, 700}, {760, 1300}, {540, 250}};
    int tap = 0;
    for (double at = 4.0; at + 1.2 < seconds; at += 3.0, ++tap) {
        if (tap % 20 == 19) {
            // A rub over him: down, ten moves back and forth, up.
            text << at << " 0 began 500 960\n";
            for (int move = 1; move <= 10; ++move)
                text << at + 0.1 * move << " 0 moved " << (move % 2 == 1 ? 580 : 500) << " 960\n";
            text << at + 1.1 << " 0 ended 500 960\n";
            continue;
        }
        const Point point = tap % 2 == 0 ? vorek : elsewhere[(tap / 2) % std::size(elsewhere)];
        text << at << " 0 began " << point.x << ' ' << point.y << '\n';
        text << at + 0.1 << " 0 ended " << point.x << ' ' << point.y << '\n';
    }
    return Vorek::Platform::Input::TouchStream::Parse(text.str(), "long-session");
}

void BM_LongSession(benchmark::State& state)
{
    const long frames = framesToRun;
    const long window = std::max(1L, std::min(FramesPerMinute, frames / 4));
    const fs::path folder = fs::temp_directory_path() / ("vorek-long-session-" + std::to_string(::getpid()));

    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const Vorek::Platform::Engine::Screen::Scope screen{Vorek::Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
        double warmResident = 0;
        double endResident = 0;
        double firstMinute = 0;
        double lastMinute = 0;
        std::uint64_t transcriptLines = 0;
        std::size_t logRecords = 0;
        {
            Vorek::GameOptions options;
            options.dataFolder = folder / "data";
            options.contentFolder = VOREK_SAMPLE_CONTENT_DIR;
            options.seed = 7;
            auto clock = std::make_unique<Vorek::Platform::Engine::FakeClock>(
                Vorek::Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
            Vorek::Platform::Engine::FakeClock& wallClock = *clock;
            options.clock = std::move(clock);
            options.logToTerminal = false;
            options.transcript = true;
            options.touches = SessionTouches(static_cast<double>(frames) * FrameLength);
            auto audio = std::make_shared<Vorek::Platform::Audio::HeadlessAudio>();
            Vorek::Platform::Audio::IAudioMiddleware::Install(audio);
            Vorek::GameApplication app(std::move(options));

            double windowSeconds = 0;
            for (long frame = 0; frame < frames; ++frame) {
                const double start = ThreadSeconds();
                app.Frame(frame == 0 ? 0.0f : FrameLength);
                const double seconds = ThreadSeconds() - start;
                wallClock.AdvanceSeconds(FrameLength);
                audio->Step(FrameLength);

                // The minute after the warm-up, and the last.
                if (frame >= window && frame < 2 * window) firstMinute += seconds;
                if (frame >= frames - window) lastMinute += seconds;
                windowSeconds += seconds;
                const long done = frame + 1;
                if (done == window) {
                    warmResident = ResidentBytes();
                    std::printf("after warm-up (%ld frames): resident %.1f MiB\n", done, Mebibytes(warmResident));
                } else if (done % (10 * FramesPerMinute) == 0) {
                    std::printf("minute %ld: resident %.1f MiB, mean frame %.1f us over the last ten minutes\n",
                                done / FramesPerMinute, Mebibytes(ResidentBytes()),
                                windowSeconds / (10.0 * FramesPerMinute) * 1e6);
                    windowSeconds = 0;
                }
                std::fflush(stdout);
            }
            endResident = ResidentBytes();
            transcriptLines = app.transcript()->lineCount();
            logRecords = app.engine().log().records().size();
            app.Quit();
        }
        Vorek::Platform::Audio::IAudioMiddleware::Install(nullptr);
        fs::remove_all(folder);

        firstMinute /= static_cast<double>(window);
        lastMinute /= static_cast<double>(window);
        const double growth = warmResident > 0 ? (endResident / warmResident - 1.0) * 100.0 : 0.0;
        std::printf("after %ld frames: resident %.1f MiB (%+.1f %% since the warm-up)\n", frames,
                    Mebibytes(endResident), growth);
        std::printf("mean frame: %.1f us in the first minute after the warm-up, %.1f us in the last\n",
                    firstMinute * 1e6, lastMinute * 1e6);
        std::printf("transcript lines %llu, log records kept %zu\n", static_cast<unsigned long long>(transcriptLines),
                    logRecords);
        state.counters["rss_warm_MiB"] = Mebibytes(warmResident);
        state.counters["rss_end_MiB"] = Mebibytes(endResident);
        state.counters["rss_growth_pct"] = growth;
        state.counters["frame_first_us"] = firstMinute * 1e6;
        state.counters["frame_last_us"] = lastMinute * 1e6;
    }
}
BENCHMARK(BM_LongSession)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LogLineOnAFullLog(benchmark::State& state)
{
    Vorek::Platform::Engine::Log log;
    for (std::size_t index = 0; index < Vorek::Platform::Engine::Log::DefaultCapacity; ++index)
        log.Info("a record of the session so far");
    for (auto _ : state) log.Info("the frame's line of the session log");
    benchmark::DoNotOptimize(log.records().size());
}
BENCHMARK(BM_LogLineOnAFullLog);

void BM_AnalyticsRecord(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("vorek-long-session-analytics-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        Vorek::Platform::Engine::Engine engine(Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder});
        Vorek::Platform::Analytics::HeadlessAnalytics analytics;
        const std::string params = R"({"plotId":"MainStory","branch":"GoodBranch"})";
        for (auto _ : state) analytics.ReportEvent("QuestionBranchEvent", params);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_AnalyticsRecord);

} // namespace

int main(int argc, char** argv)
{
    // Takes --frames=N out before the library reads the rest.
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        const char* argument = argv[index];
        if (std::strncmp(argument, "--frames=", 9) == 0) {
            char* end = nullptr;
            const long frames = std::strtol(argument + 9, &end, 10);
            if (end == argument + 9 || *end != '\0' || frames <= 0) {
                std::fprintf(stderr, "bad option %s: --frames takes a count of frames above 0\n", argument);
                return 2;
            }
            framesToRun = frames;
            continue;
        }
        argv[kept++] = argv[index];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
