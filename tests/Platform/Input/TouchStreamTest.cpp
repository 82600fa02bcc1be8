/*
 * Checks the text format of recorded touches and its replay. TouchStream's Parse and Load turn
 * lines of touch, accel and gyro samples, after an optional screen header, into a list in time
 * order, or throw a TouchStreamError. TouchStreamPlayer takes such a stream and, on each Step with
 * the current time, writes what has come due into an InputDevice, at most one touch per finger and
 * frame, holding back what does not fit. Tests step with rising times and compare the device's
 * touches and sensor values and the player's count of replayed samples.
 */
#include "Platform/Input/TouchStream.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace Vorek::Platform::Input {
namespace {

using Engine::Vector2;

// Runs one frame and copies out the touches it leaves in the device, so the result does not change
// with later steps.
std::vector<Touch> StepAt(TouchStreamPlayer& player, InputDevice& device, float time)
{
    player.Step(device, time);
    const auto touches = device.touches();
    return {touches.begin(), touches.end()};
}

// The refusal is all or nothing: Parse throws and returns no stream even when earlier lines were
// good. Messages are compared whole, so their wording, quoting and line numbers are all fixed
// here.
TEST(TouchStream, BrokenStreamsAreRefusedWholeNamingFileLineAndField)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // Line numbers start at 1 and count comments and blank lines, so the late header is reported
    // at 4. As a second word, 1.5 and -1 are taken for bad fingers, but tilt for an unknown kind.
    // The time limit is measured from the first sample: 86400.5 - 0.5 is a full day and refused.
    // The text holding a NUL is given its length, 16, since a plain literal would end at that
    // byte.
    const Case cases[] = {
        {"0 0 began 1 2\nx 0 ended 1 2\n", "s.touches:2: kind: unknown line kind \"x\""},
        {"0 0 began 1 2\n0.1 tilt 1 2 3\n", "s.touches:2: kind: unknown line kind \"tilt\""},
        {"0.1.2 0 began 1 2\n", "s.touches:1: time: \"0.1.2\" is not a number"},
        {"-0.5 0 began 1 2\n", "s.touches:1: time: must not be below 0"},
        {"0.2 0 began 1 2\n0.1 0 ended 1 2\n", "s.touches:2: time: 0.1 goes back from the previous 0.2"},
        {"0 1.5 began 1 2\n", "s.touches:1: finger: \"1.5\" is not a whole number"},
        {"0 -1 began 1 2\n", "s.touches:1: finger: must not be below 0"},
        {"0 0 lifted 1 2\n", "s.touches:1: phase: unknown phase \"lifted\""},
        {"0 0 began 1\n", "s.touches:1: y: missing"},
        {"0 0\n", "s.touches:1: phase: missing"},
        {"0 0 began 1 nan\n", "s.touches:1: y: \"nan\" is not a number"},
        {"0 0 began 1 2 3\n", "s.touches:1: line: unexpected \"3\" after the last field"},
        {"0 0 began 1 2\n0.1 0 began 1 2\n", "s.touches:2: phase: began for finger 0, which is already down"},
        {"0 0 moved 1 2\n", "s.touches:1: phase: moved for finger 0, which is not down"},
        {"0 0 began 1 2\n0.1 0 ended 1 2\n0.2 0 ended 1 2\n", "s.touches:3: phase: ended for finger 0, which is not down"},
        {"0 3 canceled 1 2\n", "s.touches:1: phase: canceled for finger 3, which is not down"},
        {"0 3 stationary 1 2\n", "s.touches:1: phase: stationary for finger 3, which is not down"},
        {"0 accel 0 0\n", "s.touches:1: z: missing"},
        {"0 gyro 0 0 x\n", "s.touches:1: z: \"x\" is not a number"},
        {"# a comment\n\n0 0 began 1 2\nscreen 1080 1920 400\n", "s.touches:4: screen: the header must come before every sample"},
        {"screen 1080 1920 400\nscreen 1080 1920 400\n", "s.touches:2: screen: the header must come before every sample"},
        {"screen 0 1920 400\n", "s.touches:1: width: must be above 0"},
        {"screen 1080 tall 400\n", "s.touches:1: height: \"tall\" is not a whole number"},
        {"screen 1080 1920\n", "s.touches:1: dpi: missing"},
        // So that a replay always ends.
        {"0 0 began 1 2\n86400 0 ended 1 2\n", "s.touches:2: time: 86400 lies a day or more after the first sample"},
        {"0.5 0 began 1 2\n86400.5 0 ended 1 2\n",
         "s.touches:2: time: 86400.5 lies a day or more after the first sample"},
        // The file's bytes are shown printable: no NUL cuts the message, no escape reaches the terminal.
        {std::string("0 0 lift\0ed 1 2\n", 16), "s.touches:1: phase: unknown phase \"lift\\x00ed\""},
        {"0 0 began 1 2\x1b[2J\n", "s.touches:1: y: \"2\\x1B[2J\" is not a number"},
        {"0 0 began 1 \xff\xc2\x9b\n", "s.touches:1: y: \"\\xFF\\u009B\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            TouchStream::Parse(c.text, "s.touches");
            ADD_FAILURE() << "accepted";
        } catch (const TouchStreamError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// A stream of `count` fingers that go down one after another, all at time 0, the
// first `down` of them staying down.
std::string Fingers(int count, int down)
{
    // Each lift follows directly on its down, so a finger beyond `down` adds a second sample but
    // is not down together with the next. Fingers(3, 1) gives began 0, began 1, ended 1, began 2,
    // ended 2.
    std::string text;
    for (int finger = 0; finger < count; ++finger) {
        text += "0 " + std::to_string(finger) + " began 1 2\n";
        if (finger >= down) text += "0 " + std::to_string(finger) + " ended 1 2\n";
    }
    return text;
}

TEST(TouchStream, AtMostAScreensFingersAreDownAtOnce)
{
    // All 32 stay down, which is the most allowed; one more is refused at its own line, 33, as
    // fingers are numbered from 0 and lines from 1.
    EXPECT_EQ(TouchStream::Parse(Fingers(32, 32), "s").touchSampleCount(), 32u);
    try {
        TouchStream::Parse(Fingers(33, 33), "s");
        ADD_FAILURE() << "accepted";
    } catch (const TouchStreamError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "s:33: phase: began for finger 32 while 32 fingers are down, more than a screen reports");
    }
    // Many fingers one after another are no more than one at once.
    EXPECT_EQ(TouchStream::Parse(Fingers(1000, 0), "s").touchSampleCount(), 2000u);
}

// The input mixes a comment after the header, a blank line, a CRLF line end and a last line with
// no newline. A density of 0 is accepted, unlike a width of 0.
TEST(TouchStream, ReadsCommentsHeaderAndSamples)
{
    const TouchStream stream = TouchStream::Parse("# recorded on a phone\n"
                                                  "\n"
                                                  "screen 720 1280 0   # reports no density\n"
                                                  "0.000 2 began 10.5 20\r\n"
                                                  "0.000 accel 0.5 0 -1\n"
                                                  "0.250 gyro 0.1 -0.2 0.3\n"
                                                  "0.250 2 ended 11 21",
                                                  "s");
    ASSERT_TRUE(stream.screen().has_value());
    EXPECT_EQ(*stream.screen(), (Engine::ScreenSettings{720, 1280, 0.0f}));
    ASSERT_EQ(stream.samples().size(), 4u);
    EXPECT_EQ(stream.touchSampleCount(), 2u);
    const TouchStreamSample& down = stream.samples()[0];
    EXPECT_EQ(down.fingerId, 2);
    EXPECT_EQ(down.phase, TouchPhase::Began);
    EXPECT_EQ(down.position, (Vector2{10.5f, 20.0f}));
    EXPECT_EQ(down.line, 4);
    EXPECT_EQ(stream.samples()[2].kind, TouchStreamSample::Kind::Gyro);
    EXPECT_EQ(stream.samples()[2].value, (Engine::Vector3{0.1f, -0.2f, 0.3f}));
    EXPECT_FLOAT_EQ(stream.duration(), 0.25f);
}

TEST(TouchStream, LoadNamesAMissingFileAndTheFileOfABrokenLine)
{
    const std::filesystem::path folder = Testing::FreshTempFolder("vorek-touch-stream");
    const std::filesystem::path missing = folder / "none.touches";
    try {
        TouchStream::Load(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const TouchStreamError& error) {
        EXPECT_EQ(std::string(error.what()), missing.string() + ": cannot be read");
    }
    const std::filesystem::path broken = folder / "broken.touches";
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before Load opens the file.
    std::ofstream(broken) << "0 0 began 1 2\n0.1 0 hover 1 2\n";
    try {
        TouchStream::Load(broken);
        ADD_FAILURE() << "a broken file was read";
    } catch (const TouchStreamError& error) {
        EXPECT_EQ(std::string(error.what()), broken.string() + ":2: phase: unknown phase \"hover\"");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(TouchStream, LoadRefusesWhatIsNotARegularFileOfBoundedSize)
{
    const std::filesystem::path folder = Testing::FreshTempFolder("vorek-touch-stream");
    const std::filesystem::path fifo = folder / "fifo.touches";
    // Opening a fifo for reading normally waits for a writer, and /dev/zero never ends, so without
    // a check of the file's type the test could hang or fill memory instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path large = folder / "large.touches";
    std::ofstream(large) << "0 0 began 1 2\n";
    // Growing a file this way pads it with zero bytes. The limit is inclusive: one byte above
    // kMaxBytes, 16777216, is refused by size, while exactly kMaxBytes gets through to the parser.
    std::filesystem::resize_file(large, TouchStream::kMaxBytes + 1);
    const std::filesystem::path largest = folder / "largest.touches";
    std::ofstream(largest) << "0 0 began 1 2\n0 0 ended 1 2\n";
    std::filesystem::resize_file(largest, TouchStream::kMaxBytes);

    const std::pair<std::filesystem::path, std::string> refused[] = {
        {folder, folder.string() + ": is not a regular file"},
        {fifo, fifo.string() + ": is not a regular file"},
        {"/dev/zero", "/dev/zero: is not a regular file"},
        {large, large.string() + ": holds more than 16777216 bytes"},
    };
    for (const auto& [path, message] : refused) {
        SCOPED_TRACE(path.string());
        try {
            TouchStream::Load(path);
            ADD_FAILURE() << "accepted";
        } catch (const TouchStreamError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    // Zero bytes after the lines are one long token: refused as a line, not taken whole.
    try {
        TouchStream::Load(largest);
        ADD_FAILURE() << "accepted";
    } catch (const TouchStreamError& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, largest.string().size() + 9), largest.string() + ":3: kind:");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Samples exist only at 0, 0.1 and 0.3; at 0.05 and 0.2 the player itself reports the held finger
// as Stationary where it last was. Position deltas run from the finger's last reported place, and
// deltaTime from the frame before, filled frames included.
TEST(TouchStreamPlayer, FillsStationaryAndDerivesDeltasFromReportedTouches)
{
    TouchStreamPlayer player(TouchStream::Parse("0.0 0 began 100 200\n"
                                                "0.1 0 moved 130 160\n"
                                                "0.3 0 ended 140 160\n",
                                                "s"));
    InputDevice device;
    std::vector<Touch> frame = StepAt(player, device, 0.0f);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0], (Touch{0, {100, 200}, {0, 0}, 0.0f, TouchPhase::Began}));

    frame = StepAt(player, device, 0.05f);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frame[0].position, (Vector2{100, 200}));
    EXPECT_EQ(frame[0].deltaPosition, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(frame[0].deltaTime, 0.05f);

    // (130, 160) - (100, 200) is (30, -40). The time is 0.1 - 0.05, from the filled frame, not 0.1
    // from the down.
    frame = StepAt(player, device, 0.1f);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
    EXPECT_EQ(frame[0].deltaPosition, (Vector2{30, -40}));
    EXPECT_FLOAT_EQ(frame[0].deltaTime, 0.05f);

    frame = StepAt(player, device, 0.2f);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frame[0].position, (Vector2{130, 160}));
    EXPECT_FALSE(player.finished());

    frame = StepAt(player, device, 0.3f);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame[0].deltaPosition, (Vector2{10, 0}));
    EXPECT_FLOAT_EQ(frame[0].deltaTime, 0.1f);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.replayedTouchSamples(), 3u);

    // A lifted finger is reported once as Ended and gets no Stationary after it.
    EXPECT_TRUE(StepAt(player, device, 0.4f).empty());
}

TEST(TouchStreamPlayer, CollapsesDueMovesButNeverDropsDownsAndLifts)
{
    // Everything is due in the first frame: finger 0's down, then its moves collapse
    // to the latest, then its lift, each in its own frame; finger 1 goes down and up
    // again at once and its second down waits behind its lift.
    TouchStreamPlayer player(TouchStream::Parse("0.00 0 began 0 0\n"
                                                "0.01 1 began 50 50\n"
                                                "0.02 0 moved 5 0\n"
                                                "0.03 0 moved 9 0\n"
                                                "0.04 1 ended 50 50\n"
                                                "0.05 0 moved 12 0\n"
                                                "0.06 1 began 70 70\n"
                                                "0.07 0 ended 12 0\n",
                                                "s"));
    InputDevice device;
    const float frame = 1.0f / 60.0f;
    // At 0.1 all eight samples are due, but a finger gets one phase a frame, so each finger's
    // first down goes out alone.
    std::vector<Touch> touches = StepAt(player, device, 0.1f);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0], (Touch{0, {0, 0}, {0, 0}, 0.0f, TouchPhase::Began}));
    EXPECT_EQ(touches[1], (Touch{1, {50, 50}, {0, 0}, 0.0f, TouchPhase::Began}));

    // The moves to 5, 9 and 12 become one, with the whole way from the down as its delta. Finger
    // 1's lift at 0.04 lies between two of them and still goes out in this frame: order is kept
    // per finger, not across fingers.
    touches = StepAt(player, device, 0.1f + frame);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].position, (Vector2{12, 0}));
    EXPECT_EQ(touches[0].deltaPosition, (Vector2{12, 0}));
    EXPECT_EQ(touches[1].fingerId, 1);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);

    // The lift is at (12, 0), where the collapsed move already was. Finger 1's new down has no
    // delta although its last lift was 20 pixels away on each axis.
    touches = StepAt(player, device, 0.1f + 2 * frame);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[0].deltaPosition, (Vector2{0, 0}));
    EXPECT_EQ(touches[1], (Touch{1, {70, 70}, {0, 0}, 0.0f, TouchPhase::Began}));
    // All eight count, the collapsed moves included, and the player is finished although finger 1
    // is still down.
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.replayedTouchSamples(), 8u);

    // Finger 1 stays down alone.
    touches = StepAt(player, device, 0.1f + 3 * frame);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 1);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
}

TEST(TouchStreamPlayer, AFrameReportsAtMostAScreensFingersTheRestWaitInOrder)
{
    // 40 fingers each down and up again at time 0: never more than one down in the
    // stream, but all due in the first frame.
    TouchStreamPlayer player(TouchStream::Parse(Fingers(40, 0), "s"));
    InputDevice device;
    std::vector<std::vector<int>> frames;
    for (int frame = 0; frame < 10 && !player.finished(); ++frame) {
        std::vector<int> ids;
        for (const Touch& touch : StepAt(player, device, static_cast<float>(frame) / 60.0f)) ids.push_back(touch.fingerId);
        frames.push_back(ids);
    }
    // Reports, not fingers held down, use up the 32 places: in the second frame the lifts of 0 to
    // 31 fill them, so fingers 32 to 39 first go down in the third.
    std::vector<int> first(32), later(8);
    for (int i = 0; i < 32; ++i) first[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < 8; ++i) later[static_cast<std::size_t>(i)] = 32 + i;
    EXPECT_EQ(frames, (std::vector<std::vector<int>>{first, first, later, later})) << "downs, then lifts";
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.replayedTouchSamples(), 80u);
}

TEST(TouchStreamPlayer, SetsScreenAccelerationAndGyroAtTheirTimes)
{
    const Engine::Screen::Scope screen({1080, 1920, 420.0f});
    TouchStreamPlayer player(TouchStream::Parse("screen 720 1280 0\n"
                                                "0.0 accel 0 0 -1\n"
                                                "0.5 accel 2.5 0 -1\n"
                                                "0.5 gyro 0 1 0\n"
                                                "0.6 accel 0 0 -1\n",
                                                "s"));
    // The header takes effect when the player is made, before the first Step, and replaces the
    // 1080 x 1920 set above.
    EXPECT_EQ(Engine::Screen::settings(), (Engine::ScreenSettings{720, 1280, 0.0f}));

    InputDevice device;
    device.acceleration = {9, 9, 9};
    player.Step(device, 0.0f);
    EXPECT_EQ(device.acceleration, (Engine::Vector3{0, 0, -1}));
    EXPECT_FALSE(device.gyro.present);
    // Frame times summed in floats land a little before the sample's time.
    player.Step(device, 0.49999f);
    EXPECT_EQ(device.acceleration, (Engine::Vector3{2.5f, 0, -1}));
    EXPECT_TRUE(device.gyro.present);
    EXPECT_EQ(device.gyro.rotationRateUnbiased, (Engine::Vector3{0, 0, 0})) << "reported while the gyro is off";
    device.gyro.enabled = true;
    // No new gyro line is due at 0.55: the rate is that of the line at 0.5, which was not lost
    // while the gyro was off.
    player.Step(device, 0.55f);
    EXPECT_EQ(device.acceleration, (Engine::Vector3{2.5f, 0, -1})) << "holds until the next line";
    EXPECT_EQ(device.gyro.rotationRateUnbiased, (Engine::Vector3{0, 1, 0}));
    player.Step(device, 0.6f);
    EXPECT_EQ(device.acceleration, (Engine::Vector3{0, 0, -1}));
    EXPECT_TRUE(device.touches().empty());
}

TEST(TouchStreamPlayer, EveryFixtureLoadsAndReplaysToItsEnd)
{
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "../../support/touches";
    // The loop below takes whatever is in the folder, so a missing fixture would go unnoticed
    // without this list.
    for (const char* name : {"tap", "slide-off", "two-fingers", "taps-series", "swipe-left", "swipe-right", "swipe-up",
                             "swipe-down", "rub", "pinch", "shake"})
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(name) + ".touches"))) << name;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        const Engine::Screen::Scope screen({1080, 1920, 400.0f});
        TouchStreamPlayer player(TouchStream::Load(entry.path()));
        // A fixture with a screen header must name the same 1080 x 1920 at 400, or its points
        // would be replayed on a different screen.
        EXPECT_EQ(Engine::Screen::settings(), (Engine::ScreenSettings{1080, 1920, 400.0f}));
        InputDevice device;
        int frame = 0;
        // 600 frames are 10 seconds at 60 frames a second, the longest a fixture may run.
        for (; frame < 600 && !player.finished(); ++frame) {
            player.Step(device, static_cast<float>(frame) / 60.0f);
            // A fixture's samples sit on frames of 1/60 s: none waits a frame.
            for (const Touch& touch : device.touches()) {
                if (touch.phase == TouchPhase::Stationary) continue;
                // Less than half a frame either way counts as on time: on frame 6, at 0.1 s, a
                // sample may lie between about 0.092 and 0.108. One held back by a frame is 1/60 s
                // off and does not match.
                const bool onTime = std::any_of(
                    player.stream().samples().begin(), player.stream().samples().end(),
                    [&](const TouchStreamSample& s) {
                        return s.kind == TouchStreamSample::Kind::Touch && s.fingerId == touch.fingerId &&
                               s.phase == touch.phase && s.position == touch.position &&
                               std::abs(s.time - static_cast<float>(frame) / 60.0f) < 1.0f / 120.0f;
                    });
                EXPECT_TRUE(onTime) << "finger " << touch.fingerId << " on frame " << frame;
            }
        }
        EXPECT_TRUE(player.finished());
        // The check above looks only at touches that were reported; the count shows that none was
        // left out.
        EXPECT_EQ(player.replayedTouchSamples(), player.stream().touchSampleCount());
    }
}

} // namespace
} // namespace Vorek::Platform::Input
