/*
 * Turns the program's arguments into an outcome with its options, and loads the touch recording
 * that an option may name. Parse walks the arguments once from left to right and stops at the
 * first help request, validate request or refusal, so what follows these is not looked at. Bad
 * input comes back as a value rather than an exception: an empty number, a refused outcome with
 * its text, or a refusal beside an empty touch stream.
 */
#include "CommandLine/CommandLine.h"

#include "Platform/Core/PrintableText.h"

#include <exception>
#include <limits>
#include <new>

namespace Vorek::CommandLine {

std::optional<std::uint64_t> ParseNumber(std::string_view text)
{
    // Without this check the loop would not run and empty text would read as 0.
    if (text.empty()) return std::nullopt;
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, since unsigned overflow would wrap silently. The largest
        // value is 18446744073709551615, so 1844674407370955161 may still take a final 5, but not
        // a 6: (largest - 6) / 10 is 1844674407370955160, one less than the value so far.
        if (value > (largest - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::string_view HelpText()
{
    return "usage: vorek [options]\n"
           "  --data DIR      the persistent data folder (saves, preferences); default ./vorek-data\n"
           "  --content DIR   the content folder to start on; default the bundled sample story\n"
           "  --frames N      quit after N frames; default: run until interrupted (Ctrl-C)\n"
           "  --seed N        seed the random generator (default: from the clock)\n"
           "  --touches FILE  replay a recorded touch stream as the device's input; without\n"
           "                  --frames, quit once the stream has been replayed. FILE is a\n"
           "                  regular file of at most 16 MB, one sample a line:\n"
           "                  \"TIME FINGER PHASE X Y\" (phases began, moved, stationary,\n"
           "                  ended, canceled; at most 32 fingers down at once), \"TIME accel\n"
           "                  X Y Z\", \"TIME gyro X Y Z\", after an optional \"screen W H DPI\";\n"
           "                  TIME in seconds, never going back, less than a day in all\n"
           "  --notification ID  start as if opened by tapping the shown notification ID of\n"
           "                  the data folder's notifications.json\n"
           "  --transcript FILE  write what the story does, one line per event, command, HUD\n"
           "                  text and change of Vorek, each led by its frame number\n"
           "  --console       read debug console commands from standard input, one a line\n"
           "                  (\"help\" lists them: speed, mood, language, state, save, load,\n"
           "                  saves, report, restart...); the end of input ends the reading\n"
           "  --validate DIR  check a content folder as the game reads it at start: the view\n"
           "                  templates, every configuration asset, the story and the\n"
           "                  localization; print every fault with its file and field, and\n"
           "                  quit, with exit code 1 when there is any\n"
           "  --help          show this text\n";
}

TouchesRead ReadTouches(const std::filesystem::path& path)
{
    TouchesRead read;
    try {
        read.stream = Platform::Input::TouchStream::Load(path);
        // An empty recording is still accepted: the stream stays set and only the note tells of
        // it.
        if (read.stream->samples().empty())
            read.note = Platform::Core::PrintableText(path.string()) + ": the touch stream holds no samples";
    } catch (const Platform::Input::TouchStreamError& error) {
        read.refusal = error.what();
    } catch (const std::bad_alloc&) {
        // Memory can also run out after the stream was stored, while the note is built, so the
        // stream is cleared to keep a refusal from going with a stream.
        read.stream.reset();
        read.refusal = Platform::Core::PrintableText(path.string()) + ": cannot be read: too large to hold in memory";
    } catch (const std::exception& error) {
        read.stream.reset();
        read.refusal = Platform::Core::PrintableText(path.string()) + ": cannot be read: " +
                       Platform::Core::PrintableText(error.what());
    }
    return read;
}

Parsed Parse(std::span<const std::string_view> arguments, const std::filesystem::path& defaultContent)
{
    Parsed parsed;
    parsed.options.contentFolder = defaultContent;
    // Marks the result refused and returns a copy, so a caller can return the call directly. A
    // value of 12x for --frames gives "bad option --frames 12x"; without a value only the option
    // is named.
    const auto refuse = [&parsed](std::string_view option, std::optional<std::string_view> value = std::nullopt) {
        parsed.outcome = Parsed::Outcome::Refused;
        parsed.refusal = "bad option ";
        parsed.refusal += option;
        if (value) {
            parsed.refusal += ' ';
            parsed.refusal += *value;
        }
        return parsed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.outcome = Parsed::Outcome::Help;
            return parsed;
        }
        if (argument == "--console") {
            parsed.options.console = true;
            continue;
        }
        const bool takesValue = argument == "--data" || argument == "--content" || argument == "--frames" ||
                                argument == "--seed" || argument == "--validate" || argument == "--touches" ||
                                argument == "--notification" || argument == "--transcript";
        // One test refuses both an unknown option and a known one that stands last without its
        // value.
        if (!takesValue || i + 1 == arguments.size()) return refuse(argument);
        // The next argument is the value whatever it looks like: in "--data --help" the folder is
        // named --help. The increment keeps the loop from reading it again as an option.
        const std::string_view value = arguments[++i];
        if (argument == "--validate") {
            // Returns at once, so later arguments go unchecked, while options set earlier, such as
            // --data, stay in the result.
            parsed.outcome = Parsed::Outcome::Validate;
            parsed.options.contentFolder = std::filesystem::path(value);
            return parsed;
        }
        if (argument == "--data") {
            parsed.options.dataFolder = std::filesystem::path(value);
        } else if (argument == "--content") {
            parsed.options.contentFolder = std::filesystem::path(value);
        } else if (argument == "--touches") {
            parsed.options.touches = std::filesystem::path(value);
        } else if (argument == "--transcript") {
            parsed.options.transcript = std::filesystem::path(value);
        } else if (argument == "--notification") {
            // Notification ids are positive ints.
            const std::optional<std::uint64_t> number = ParseNumber(value);
            // The upper bound is tested on the 64-bit number, before the cast to int could change
            // it.
            if (!number || *number == 0 || *number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return refuse(argument, value);
            parsed.options.notification = static_cast<int>(*number);
        } else {
            // Only --frames and --seed get here, as takesValue let no other option through; 0 is
            // accepted for both.
            const std::optional<std::uint64_t> number = ParseNumber(value);
            if (!number) return refuse(argument, value);
            (argument == "--frames" ? parsed.options.frames : parsed.options.seed) = *number;
        }
    }
    return parsed;
}

} // namespace Vorek::CommandLine
