// The vorek executable: parses the options, builds the game and runs its frames at
// 60 a second on the real clock until the frame count is reached or SIGINT arrives,
// which quits the way the engine's quit does (the state is saved). Ctrl-Z (SIGTSTP)
// pauses the game the way the engine's pause does and then stops the process; fg
// (SIGCONT) continues it and resumes the game. A stop that came from outside
// (SIGSTOP) is taken, once continued, as a pause and a resume. With --touches the
// recorded stream is the device's input; without --frames the run then ends once
// the stream has been replayed.

#include "CommandLine/CommandLine.h"
#include "CommandLine/ConsoleInput.h"
#include "CommandLine/PauseSignals.h"
#include "CommandLine/Validate.h"
#include "GameApplication.h"
#include "Platform/Engine/Application.h"
#include "Tools/StoryTranscript.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

} // namespace

int main(int argc, char** argv)
{
    namespace CommandLine = Vorek::CommandLine;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLine::Parsed parsed = CommandLine::Parse(arguments, VOREK_SAMPLE_CONTENT_DIR);
    switch (parsed.outcome) {
    case CommandLine::Parsed::Outcome::Help:
        std::cout << CommandLine::HelpText();
        return 0;
    case CommandLine::Parsed::Outcome::Refused:
        std::cerr << "vorek: " << parsed.refusal << "\n" << CommandLine::HelpText();
        return CommandLine::kBadOptionExitCode;
    case CommandLine::Parsed::Outcome::Validate:
        return CommandLine::ValidateContent(parsed.options.contentFolder, parsed.options.dataFolder, std::cout);
    case CommandLine::Parsed::Outcome::Run:
        break;
    }
    Vorek::GameOptions options;
    options.dataFolder = parsed.options.dataFolder;
    options.contentFolder = parsed.options.contentFolder;
    options.seed = parsed.options.seed;
    options.openedFromNotification = parsed.options.notification;
    if (parsed.options.transcript) options.transcriptFile = *parsed.options.transcript;
    options.console = parsed.options.console;
    const std::optional<std::uint64_t> frames = parsed.options.frames;
    if (parsed.options.touches) {
        CommandLine::TouchesRead touches = CommandLine::ReadTouches(*parsed.options.touches);
        if (!touches.stream) {
            std::cerr << "vorek: " << touches.refusal << "\n";
            return CommandLine::kBadTouchStreamExitCode;
        }
        if (!touches.note.empty()) std::cerr << "vorek: " << touches.note << "\n";
        options.touches = std::move(touches.stream);
    }

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    CommandLine::PauseSignals::Install();

    try {
        Vorek::GameApplication game(std::move(options));
        std::optional<CommandLine::ConsoleInput> console;
        if (parsed.options.console) console.emplace(std::cin);
        constexpr auto frameLength = std::chrono::microseconds(16667);
        auto next = std::chrono::steady_clock::now();
        auto last = next;
        // Without a frame count, a replay ends with the frame that reports its last sample.
        bool replayed = false;
        bool paused = false;
        std::uint64_t frame = 0;
        // The game may ask to quit too (the debug console's restart does).
        const int quitsBefore = Vorek::Platform::Engine::Application::quitRequests();
        while (!interrupted && (!frames || frame < *frames) && !replayed &&
               Vorek::Platform::Engine::Application::quitRequests() == quitsBefore) {
            switch (CommandLine::PauseSignals::Take(paused)) {
            case CommandLine::PauseSignals::Request::Pause:
                paused = true;
                // Stop for real once the game has paused, as the terminal asked;
                // SIGCONT brings the process back. The stop is held from now on,
                // so a continue that comes first cancels it.
                CommandLine::PauseSignals::HoldStop();
                game.Pause(true);
                std::cout << "vorek: paused" << std::endl;
                CommandLine::PauseSignals::ReleaseStop();
                continue;
            case CommandLine::PauseSignals::Request::Resume:
                paused = false;
                game.Pause(false);
                std::cout << "vorek: resumed" << std::endl;
                // The time away is no frame time.
                last = next = std::chrono::steady_clock::now();
                break;
            case CommandLine::PauseSignals::Request::None:
                break;
            }
            if (paused) {
                std::this_thread::sleep_for(frameLength);
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            const float delta = frame == 0 ? 0.0f : std::chrono::duration<float>(now - last).count();
            last = now;
            // Console lines wait until the game scene holds the console.
            if (console && game.consoleReady()) {
                for (const std::string& line : console->TakeLines()) game.RunConsoleCommand(line);
            }
            game.Frame(delta);
            if (!frames && game.touchPlayer() && game.touchPlayer()->finished()) replayed = true;
            // A late frame is made up for, a long gap (the game takes it as a pause) is not.
            next += frameLength;
            if (now - next > std::chrono::seconds(1)) next = now + frameLength;
            std::this_thread::sleep_until(next);
            ++frame;
        }
        game.Quit();
        if (const auto* player = game.touchPlayer()) {
            std::cout << "vorek: replayed " << player->replayedTouchSamples() << " of "
                      << player->stream().touchSampleCount() << " touches from " << player->stream().name() << "\n";
        }
        std::cout << "vorek: quit after " << game.engine().time().frameCount() << " frames\n";
        if (game.transcript() != nullptr && !game.transcript()->ok()) {
            std::cerr << "vorek: cannot write the story transcript to " << parsed.options.transcript->string() << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "vorek: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
