#pragma once

// The options of the vorek executable, read from its arguments. Refuses what it
// cannot take whole: an unknown option, an option without its value, a number that
// is not a plain decimal or does not fit in 64 bits.

#include "Platform/Input/TouchStream.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vorek::CommandLine {

// The exit code of a refused command line.
inline constexpr int kBadOptionExitCode = 2;
// The exit code when the touch stream of --touches cannot be read or is broken.
inline constexpr int kBadTouchStreamExitCode = 3;

struct Options {
    std::filesystem::path dataFolder = "vorek-data";
    std::filesystem::path contentFolder;
    std::optional<std::uint64_t> frames; // run until interrupted when empty
    std::optional<std::uint64_t> seed;   // from the clock when empty
    // A recorded touch stream to replay as the device's input.
    std::optional<std::filesystem::path> touches;
    // Start as if the player opened the game by tapping the shown notification of
    // this id (an "id" of the data folder's notifications.json).
    std::optional<int> notification;
    // Write a transcript of the story (one line per event, command, HUD text and change
    // of Vorek, led by the frame number) to this file.
    std::optional<std::filesystem::path> transcript;
    // Read debug console commands from standard input.
    bool console = false;
};

struct Parsed {
    // Validate: check the content of options.contentFolder as the game reads it, and quit.
    enum class Outcome { Run, Help, Refused, Validate };
    Outcome outcome = Outcome::Run;
    Options options;
    // For Refused: "bad option <option>" and the refused value, if any.
    std::string refusal;
};

// The arguments after the program's name. `defaultContent` is the content folder
// when --content is not given.
Parsed Parse(std::span<const std::string_view> arguments, const std::filesystem::path& defaultContent);

// A decimal number of digits only that fits in 64 bits.
std::optional<std::uint64_t> ParseNumber(std::string_view text);

std::string_view HelpText();

// The stream of --touches, or the reason it is refused (its file, line and field).
// Never throws.
struct TouchesRead {
    std::optional<Platform::Input::TouchStream> stream;
    std::string refusal;
    // For a stream taken that the player should hear about (it holds no samples).
    std::string note;
};
TouchesRead ReadTouches(const std::filesystem::path& path);

} // namespace Vorek::CommandLine
