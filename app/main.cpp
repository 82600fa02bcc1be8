// The vorek executable: parses the options, builds the game and runs its frames at
// 60 a second on the real clock until the frame count is reached or SIGINT arrives,
// which quits the way the engine's quit does (the state is saved).

#include "Configs/Logic/StoryLoader.h"
#include "GameApplication.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace {

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

void PrintHelp()
{
    std::cout << "usage: vorek [options]\n"
                 "  --data DIR      the persistent data folder (saves, preferences); default ./vorek-data\n"
                 "  --content DIR   the content folder to start on; default the bundled sample story\n"
                 "  --frames N      quit after N frames; default: run until interrupted (Ctrl-C)\n"
                 "  --seed N        seed the random generator (default: from the clock)\n"
                 "  --validate DIR  check the story of a content folder, print every fault, and quit\n"
                 "  --help          show this text\n";
}

// Prints the story's faults; 0 when there are none, 1 otherwise.
int ValidateStory(const std::string& folder)
{
    Vorek::Configs::StoryReport report;
    const Vorek::Configs::StoryLoader loader(Vorek::Configs::StoryNodeTypes(), &Vorek::Configs::StoryConfigTypes());
    loader.Load(folder, report);
    if (report.ok()) {
        std::cout << "vorek: the story of " << folder << " is sound\n";
        return 0;
    }
    std::cout << report.Text();
    std::cout << "vorek: the story of " << folder << " has " << report.problems().size()
              << (report.problems().size() == 1 ? " fault\n" : " faults\n");
    return 1;
}

bool ParseNumber(std::string_view text, std::uint64_t& out)
{
    if (text.empty()) return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    out = value;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Vorek::GameOptions options;
    options.dataFolder = "vorek-data";
    options.contentFolder = VOREK_SAMPLE_CONTENT_DIR;
    std::optional<std::uint64_t> frames;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        std::uint64_t number = 0;
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--validate" && hasValue) {
            return ValidateStory(argv[i + 1]);
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--content" && hasValue) {
            options.contentFolder = argv[++i];
        } else if (arg == "--frames" && hasValue && ParseNumber(argv[i + 1], number)) {
            frames = number;
            ++i;
        } else if (arg == "--seed" && hasValue && ParseNumber(argv[i + 1], number)) {
            options.seed = number;
            ++i;
        } else {
            std::cerr << "vorek: bad option " << arg << "\n";
            PrintHelp();
            return 2;
        }
    }

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    try {
        Vorek::GameApplication game(std::move(options));
        constexpr auto frameLength = std::chrono::microseconds(16667);
        auto next = std::chrono::steady_clock::now();
        auto last = next;
        for (std::uint64_t frame = 0; !interrupted && (!frames || frame < *frames); ++frame) {
            const auto now = std::chrono::steady_clock::now();
            const float delta = frame == 0 ? 0.0f : std::chrono::duration<float>(now - last).count();
            last = now;
            game.Frame(delta);
            next += frameLength;
            std::this_thread::sleep_until(next);
        }
        game.Quit();
        std::cout << "vorek: quit after " << game.engine().time().frameCount() << " frames\n";
    } catch (const std::exception& error) {
        std::cerr << "vorek: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
