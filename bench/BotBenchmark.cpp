// What the bot's requests and the bug reporters cost.
//
// UploadsInFlight: a frame of the engine with 20 document uploads of 1 MB in flight to
// a slow loopback bot (it reads each body, then waits 2 s before answering): the time
// advances and the routine runner steps every routine, each of which reads its request
// once (the client polls libcurl's multi handle once a frame). An upload that ends is
// sent again outside the measured time, so 20 stay in flight. Target: under 50 us a
// frame. Counters: the uploads answered and the bytes the server read.
//
// ErrorLines: 10,000 error lines, 100 distinct, logged through the engine while the
// debug console keeps its last 2,000 lines and its bug reporter records each distinct
// error with the script state. Target: under 2 us a line.
//
// ErrorsPage: errors.html built from 1,000 distinct records. Target: under 5 ms.

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Routines.h"
#include "Platform/Engine/SceneObject.h"
#include "Test/DebugConsole/DebugConsoleBugReport.h"
#include "Test/DebugConsole/DebugConsoleUI.h"
#include "Test/DebugConsole/DebugError.h"
#include "Views/Grades/BotRequests.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace Engine = Vorek::Platform::Engine;
using Vorek::Views::Grades::BotRequests;
using Vorek::Views::Grades::BotSettings;

constexpr int kUploads = 20;
constexpr std::size_t kUploadBytes = std::size_t{1} << 20;
constexpr float kFrame = 1.0f / 60.0f;

// A bot on 127.0.0.1 that reads every body to its end, then answers after a delay.
class SlowBot {
public:
    explicit SlowBot(std::chrono::milliseconds delay)
    {
        server_.new_task_queue = [] { return new httplib::ThreadPool(kUploads + 8); };
        server_.Post(".*", [this, delay](const httplib::Request&, httplib::Response& response,
                                         const httplib::ContentReader& reader) {
            const auto count = [this](const char*, size_t length) {
                bytes += length;
                return true;
            };
            reader([&](const httplib::MultipartFormData&) { return true; }, count);
            std::this_thread::sleep_for(delay);
            ++answered;
            response.set_content("{\"ok\":true}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("no loopback port");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~SlowBot()
    {
        server_.stop();
        thread_.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

    std::atomic<long> answered{0};
    std::atomic<long> bytes{0};

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

BotSettings SettingsFor(const std::string& host)
{
    const std::map<std::string, std::string> values{{"VOREK_BOT_API_HOST", host},
                                                    {"VOREK_BOT_TOKEN", "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg_-"},
                                                    {"VOREK_BOT_FEEDBACK_CHAT", "-1000000000001"},
                                                    {"VOREK_BOT_BUG_REPORT_CHAT", "-1000000000002"},
                                                    {"VOREK_STORE_URL_ANDROID", "https://store.example/android"},
                                                    {"VOREK_STORE_URL_OTHER", "https://store.example/other"}};
    return BotSettings::Read([&](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    });
}

void UploadsInFlight(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-bot-bench");
    SlowBot bot(2000ms);
    Engine::RoutineRunner runner;
    BotRequests requests(SettingsFor(bot.host()), engine.folder,
                         [&](Engine::Routine routine) { runner.Start(std::move(routine)); });
    const std::string document(kUploadBytes, 'x');
    int inFlight = 0;
    long delivered = 0;
    const auto send = [&] {
        ++inFlight;
        requests.SendDocument(document, "state.dat", "caption", [&](bool ok) {
            --inFlight;
            delivered += ok ? 1 : 0;
        });
    };
    for (int upload = 0; upload < kUploads; ++upload) send();

    for (auto _ : state) {
        engine.engine->time().Advance(kFrame);
        runner.Step(kFrame);
        if (inFlight < kUploads) {
            state.PauseTiming();
            while (inFlight < kUploads) send();
            state.ResumeTiming();
        }
    }
    state.counters["answered"] = static_cast<double>(delivered);
    state.counters["MB_read"] = static_cast<double>(bot.bytes.load()) / static_cast<double>(kUploadBytes);
    state.counters["errors"] = static_cast<double>(Vorek::Bench::ErrorCount(*engine.engine));
}
// Real time: the frame waits on nothing, but libcurl's work is partly the kernel's.
BENCHMARK(UploadsInFlight)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);

void ErrorLines(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-errors-bench");
    Contexts contexts;
    auto& root = Engine::Objects().Create("DebugConsole");
    auto& report = Engine::Objects().CreateChild(root.transform(), "BugReport")
                       .AddPart<Test::DebugConsole::DebugConsoleBugReport>();
    auto& console = root.AddPart<DebugConsoleUI>();
    console.contexts = &contexts;
    console.bugReport = &report;
    console.Start();

    std::vector<std::string> lines;
    for (int line = 0; line < 100; ++line)
        lines.push_back("NullReferenceException: Object reference not set to an instance of an object #" +
                        std::to_string(line));
    for (auto _ : state) {
        for (int line = 0; line < 10000; ++line) Engine::Debug::LogError(lines[static_cast<std::size_t>(line) % 100]);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10000.0,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
    state.counters["records"] = static_cast<double>(report.errors().size());
    state.counters["kept_lines"] = static_cast<double>(console.keptLines());
    console.OnDestroy();
    report.OnDestroy();
    Engine::Objects().Destroy(root);
}
BENCHMARK(ErrorLines)->Unit(benchmark::kMillisecond);

void ErrorsPage(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-page-bench");
    Test::DebugConsole::DebugErrorTable table;
    for (int record = 0; record < 1000; ++record)
        table.Record("Exception: <index> out of range & more #" + std::to_string(record),
                     "at Vorek.Systems.Something.Execute ()\nat Vorek.Systems.Feature.Execute ()",
                     "{\"room\":\"Room1\",\"love\":3,\"shark\":1}\n");
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string page = table.Document("0123456789abcdef\nplayer@example.com\nIt froze");
        bytes = page.size();
        benchmark::DoNotOptimize(page);
    }
    state.counters["page_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(ErrorsPage)->Unit(benchmark::kMillisecond);

} // namespace
