/*
 * Runs the command line parser over argument lists and compares the outcome (Run, Help, Validate
 * or Refused), the filled options and the exact refusal text. Most number options are tested by
 * tables in which an empty refusal means the row must be accepted. Touch streams take two steps:
 * Parse only stores the path, and ReadTouches then opens the file and gives a stream, a refusal,
 * or a stream with a note. The tests that read files write them into a fresh temporary folder and
 * remove it at the end.
 */
#include "CommandLine/CommandLine.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::CommandLine {
namespace {

// Supplies the fallback content folder that the defaults test expects back when --content is not
// given.
Parsed ParseAll(std::vector<std::string_view> arguments) { return Parse(arguments, "/content/default"); }

TEST(CommandLine, NumberOptionsTakeEvery64BitValueAndRefuseTheRest)
{
    struct Case {
        std::vector<std::string_view> arguments;
        // std::nullopt means the option was not given, which must stay distinct from a given 0.
        std::optional<std::uint64_t> frames, seed;
        std::string refusal; // empty: accepted
    };
    // The limit is 2^64 - 1 = 18446744073709551615: it passes, also with leading zeros, and one
    // more is refused. 36893488147419103233 is 2 * 2^64 + 1, which would wrap to 1. In the last
    // row a valid --frames does not save a bad --seed. The empty optionals of refused rows are not
    // compared.
    const Case cases[] = {
        {{"--frames", "0"}, 0, std::nullopt, ""},
        {{"--frames", "18446744073709551615"}, UINT64_MAX, std::nullopt, ""},
        {{"--seed", "18446744073709551615"}, std::nullopt, UINT64_MAX, ""},
        {{"--seed", "0018446744073709551615"}, std::nullopt, UINT64_MAX, ""},
        {{"--frames", "18446744073709551616"}, {}, {}, "bad option --frames 18446744073709551616"},
        {{"--seed", "18446744073709551616"}, {}, {}, "bad option --seed 18446744073709551616"},
        // Wraps to a small number when the overflow is not caught.
        {{"--frames", "36893488147419103233"}, {}, {}, "bad option --frames 36893488147419103233"},
        {{"--seed", "99999999999999999999999999"}, {}, {}, "bad option --seed 99999999999999999999999999"},
        {{"--frames", "-1"}, {}, {}, "bad option --frames -1"},
        {{"--seed", "abc"}, {}, {}, "bad option --seed abc"},
        {{"--frames", "1e3"}, {}, {}, "bad option --frames 1e3"},
        {{"--frames", ""}, {}, {}, "bad option --frames "},
        {{"--frames", "10", "--seed", "7"}, 10, 7, ""},
        {{"--frames", "10", "--seed", "18446744073709551616"}, {}, {}, "bad option --seed 18446744073709551616"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Parsed parsed = ParseAll(c.arguments);
        // For a refused row only the outcome and the message are checked; the options are left
        // unexamined.
        if (!c.refusal.empty()) {
            EXPECT_EQ(parsed.outcome, Parsed::Outcome::Refused);
            EXPECT_EQ(parsed.refusal, c.refusal);
            continue;
        }
        EXPECT_EQ(parsed.outcome, Parsed::Outcome::Run) << parsed.refusal;
        // Compares optional with optional, so an option that was not given must also come back
        // without a value.
        EXPECT_EQ(parsed.options.frames, c.frames);
        EXPECT_EQ(parsed.options.seed, c.seed);
    }
}

TEST(CommandLine, FoldersHelpAndUnknownOptions)
{
    const Parsed defaults = ParseAll({});
    EXPECT_EQ(defaults.outcome, Parsed::Outcome::Run);
    EXPECT_EQ(defaults.options.dataFolder, "vorek-data");
    EXPECT_EQ(defaults.options.contentFolder, "/content/default");
    EXPECT_FALSE(defaults.options.frames.has_value());
    EXPECT_FALSE(defaults.options.seed.has_value());

    const Parsed folders = ParseAll({"--data", "/tmp/d", "--content", "c"});
    EXPECT_EQ(folders.outcome, Parsed::Outcome::Run);
    EXPECT_EQ(folders.options.dataFolder, "/tmp/d");
    EXPECT_EQ(folders.options.contentFolder, "c");

    // Help wins over an ordinary run even when a valid option comes before it.
    EXPECT_EQ(ParseAll({"--frames", "5", "--help"}).outcome, Parsed::Outcome::Help);
    EXPECT_EQ(ParseAll({"-h"}).outcome, Parsed::Outcome::Help);

    // The value of --validate lands in contentFolder, the same field --content fills; the outcome
    // tells the two apart.
    const Parsed validate = ParseAll({"--data", "/tmp/d", "--validate", "story"});
    EXPECT_EQ(validate.outcome, Parsed::Outcome::Validate);
    EXPECT_EQ(validate.options.contentFolder, "story");
    EXPECT_NE(HelpText().find("--frames N"), std::string_view::npos);

    struct Case {
        std::vector<std::string_view> arguments;
        const char* refusal;
    };
    // An option at the end without its value is refused by its name alone, with no trailing space,
    // whereas an empty value as in {"--frames", ""} leaves a space after the name. A stray word
    // such as "extra" is named itself, not the option before it.
    const Case refused[] = {
        {{"--what"}, "bad option --what"},
        {{"--frames"}, "bad option --frames"},
        {{"--data"}, "bad option --data"},
        {{"--validate"}, "bad option --validate"},
        {{"--frames", "3", "extra"}, "bad option extra"},
        {{"--touches"}, "bad option --touches"},
        {{"--transcript"}, "bad option --transcript"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.refusal);
        const Parsed parsed = ParseAll(c.arguments);
        EXPECT_EQ(parsed.outcome, Parsed::Outcome::Refused);
        EXPECT_EQ(parsed.refusal, c.refusal);
    }
}

TEST(CommandLine, TranscriptNamesTheFileTheStorysTranscriptGoesTo)
{
    const Parsed parsed = ParseAll({"--transcript", "out/tap.transcript", "--seed", "7"});
    EXPECT_EQ(parsed.outcome, Parsed::Outcome::Run);
    EXPECT_EQ(parsed.options.transcript, std::filesystem::path("out/tap.transcript"));
    EXPECT_EQ(parsed.options.seed, 7u);
    // Without the option the path is absent rather than empty, so a caller can tell that no
    // transcript was asked for.
    EXPECT_FALSE(ParseAll({}).options.transcript.has_value());
    EXPECT_NE(HelpText().find("--transcript FILE"), std::string_view::npos);
}

TEST(CommandLine, TouchesNameAStreamThatIsReadWholeOrRefused)
{
    // The file taps.touches is not created by this test: parsing keeps the name and does not need
    // the file to exist.
    const Parsed parsed = ParseAll({"--touches", "taps.touches", "--frames", "4"});
    EXPECT_EQ(parsed.outcome, Parsed::Outcome::Run);
    EXPECT_EQ(parsed.options.touches, std::filesystem::path("taps.touches"));
    EXPECT_FALSE(ParseAll({}).options.touches.has_value());
    EXPECT_NE(HelpText().find("--touches FILE"), std::string_view::npos);

    const std::filesystem::path folder = Testing::FreshTempFolder("vorek-command-line");
    const std::filesystem::path good = folder / "good.touches";
    // The temporary ofstream closes at the end of this statement, so the text is on disk before
    // ReadTouches opens the file.
    std::ofstream(good) << "0 0 began 1 2\n0.1 0 ended 1 2\n";
    const TouchesRead read = ReadTouches(good);
    ASSERT_TRUE(read.stream.has_value()) << read.refusal;
    EXPECT_EQ(read.stream->touchSampleCount(), 2u);

    const std::filesystem::path broken = folder / "broken.touches";
    std::ofstream(broken) << "0 0 began 1 2\n0.1 0 ended 1\n";
    const TouchesRead refused = ReadTouches(broken);
    EXPECT_FALSE(refused.stream.has_value());
    EXPECT_EQ(refused.refusal, broken.string() + ":2: y: missing");
    // This file was never written, so the refusal has no line number, only the path and the
    // reason.
    const TouchesRead missing = ReadTouches(folder / "none.touches");
    EXPECT_FALSE(missing.stream.has_value());
    EXPECT_EQ(missing.refusal, (folder / "none.touches").string() + ": cannot be read");
    // A script can tell a bad stream from a bad option and from success only while these codes
    // differ.
    EXPECT_NE(kBadTouchStreamExitCode, kBadOptionExitCode);
    EXPECT_NE(kBadTouchStreamExitCode, 0);
    // The overload with an error code does not throw on a file system error, so a failed clean-up
    // cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(CommandLine, TouchesThatAreNoOrdinaryStreamAreRefusedOrNotedNamingTheFile)
{
    // The folder itself serves as the first path to refuse, and later holds the two ordinary
    // files.
    const std::filesystem::path folder = Testing::FreshTempFolder("vorek-command-line");
    // A folder used to abort on the stream's own exception, /dev/zero on running out of memory.
    for (const std::filesystem::path& path : {folder, std::filesystem::path("/dev/zero")}) {
        const TouchesRead read = ReadTouches(path);
        EXPECT_FALSE(read.stream.has_value());
        EXPECT_EQ(read.refusal, path.string() + ": is not a regular file");
    }
    const std::filesystem::path empty = folder / "empty.touches";
    // A comment and a screen line are valid but add no touch samples, so the stream is accepted
    // and the lack is told in note, not in refusal.
    std::ofstream(empty) << "# nothing recorded\nscreen 1080 1920 400\n";
    const TouchesRead none = ReadTouches(empty);
    ASSERT_TRUE(none.stream.has_value()) << none.refusal;
    EXPECT_EQ(none.note, empty.string() + ": the touch stream holds no samples");
    const std::filesystem::path good = folder / "good.touches";
    // One sample is enough to leave the note empty, even though this finger never lifts.
    std::ofstream(good) << "0 0 began 1 2\n";
    EXPECT_EQ(ReadTouches(good).note, "");

    // Ties the limits stated in the help to the text users read; changing either wording breaks
    // this test.
    EXPECT_NE(HelpText().find("at most 16 MB"), std::string_view::npos);
    EXPECT_NE(HelpText().find("at most 32 fingers down at once"), std::string_view::npos);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(CommandLine, NotificationTakesAPositiveIntId)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<int> notification;
        std::string refusal; // empty: accepted
    };
    // Ids run from 1 to 2147483647, the largest 32-bit int. One more is refused rather than
    // wrapped to a negative number, and 0 and -3 are refused although they fit an int. The empty
    // first row shows that no id is set by default.
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{"--notification", "1"}, 1, ""},
        {{"--notification", "2147483647"}, 2147483647, ""},
        {{"--notification", "2147483648"}, {}, "bad option --notification 2147483648"},
        {{"--notification", "0"}, {}, "bad option --notification 0"},
        {{"--notification", "-3"}, {}, "bad option --notification -3"},
        {{"--notification"}, {}, "bad option --notification"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Parsed parsed = ParseAll(c.arguments);
        if (!c.refusal.empty()) {
            EXPECT_EQ(parsed.outcome, Parsed::Outcome::Refused);
            EXPECT_EQ(parsed.refusal, c.refusal);
            continue;
        }
        EXPECT_EQ(parsed.outcome, Parsed::Outcome::Run) << parsed.refusal;
        // For the empty row this compares against std::nullopt, so a default id of 0 would fail.
        EXPECT_EQ(parsed.options.notification, c.notification);
    }
    EXPECT_NE(HelpText().find("--notification ID"), std::string_view::npos);
}

} // namespace
} // namespace Vorek::CommandLine
