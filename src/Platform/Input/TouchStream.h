#pragma once

// Recorded touch streams: what a device's touch screen and motion sensors reported,
// kept as text and replayed frame by frame into the headless input device.
//
// One sample a line; '#' starts a comment, blank lines are ignored:
//
//     screen 1080 1920 400        optional, before every sample: width height dpi
//     0.000 0 began 540 960       time finger phase x y
//     0.000 accel 0 0 -1          time accel x y z   (g; holds until the next accel line)
//     0.000 gyro 0.1 0 0          time gyro x y z    (rad/s, bias removed)
//
// Times are seconds from the start of the stream and never go back; the last
// sample lies less than a day after the first. Phases are began, moved, stationary,
// ended and canceled; at most kMaxFingers fingers are down at once; positions are
// pixels from the bottom-left corner. A file is a regular file of at most kMaxBytes.
// A stream that breaks any rule is refused whole with a TouchStreamError reading
// "<file>:<line>: <field>: <what>", its bytes shown printable.

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Input/Input.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vorek::Platform::Input {

class TouchStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TouchStreamSample {
    enum class Kind { Touch, Acceleration, Gyro };
    Kind kind = Kind::Touch;
    float time = 0.0f;
    // For touches.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Engine::Vector2 position{};
    // For accel and gyro lines.
    Engine::Vector3 value{};
    // The line of the sample in its file, for messages.
    int line = 0;
};

class TouchStream {
public:
    // The fingers a screen reports at once.
    static constexpr std::size_t kMaxFingers = 32;
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
    static constexpr float kMaxDurationSeconds = 86400.0f;

    // Fails with TouchStreamError when the file cannot be read or is broken.
    static TouchStream Load(const std::filesystem::path& path);
    // `name` stands for the file in error messages.
    static TouchStream Parse(std::string_view text, const std::string& name);

    const std::string& name() const { return name_; }
    // The header's screen, if the stream has one.
    const std::optional<Engine::ScreenSettings>& screen() const { return screen_; }
    // In stream order.
    const std::vector<TouchStreamSample>& samples() const { return samples_; }
    std::size_t touchSampleCount() const;
    // The time of the last sample; 0 for an empty stream.
    float duration() const { return samples_.empty() ? 0.0f : samples_.back().time; }

private:
    std::string name_;
    std::optional<Engine::ScreenSettings> screen_;
    std::vector<TouchStreamSample> samples_;
};

// Replays a stream into an input device as the device's driver would. Stepped once
// a frame with the stream time of the frame, it gives each finger at most one touch
// a frame: the finger's due samples wait in order, a run of due moves collapses to
// its latest, and a down, lift or cancel is never dropped. A finger that is down and
// has nothing due reports Stationary where it last was. Deltas are derived: the
// position change and the stream seconds since the finger's previous report, both
// zero on a down. A frame reports at most TouchStream::kMaxFingers touches, in that
// order; the samples of the fingers after them wait for the next frame.
class TouchStreamPlayer {
public:
    // Sets the engine's screen to the stream's header, if it has one.
    explicit TouchStreamPlayer(TouchStream stream);

    // Sets the device's touches, acceleration and gyro for the frame at `streamTime`.
    void Step(InputDevice& device, float streamTime);

    // Every sample has been reported.
    bool finished() const { return next_ == stream_.samples().size() && waiting_ == 0; }
    // The touch samples of the stream reported so far (a collapsed move counts each
    // of its samples).
    std::size_t replayedTouchSamples() const { return replayed_; }
    const TouchStream& stream() const { return stream_; }

private:
    struct Finger {
        int id = 0;
        bool down = false;
        Engine::Vector2 position{};
        float lastReportTime = 0.0f;
        // Indices into the stream's samples that are due and not yet reported.
        std::deque<std::size_t> waiting;
    };
    Finger& FingerFor(int id);

    TouchStream stream_;
    std::size_t next_ = 0;
    std::size_t replayed_ = 0;
    // In the order the fingers first went down: the order of the frame's touches.
    std::vector<Finger> fingers_;
    // Where each finger is in fingers_.
    std::unordered_map<int, std::size_t> fingerPlaces_;
    // The samples waiting in all fingers.
    std::size_t waiting_ = 0;
    std::optional<Engine::Vector3> gyroRate_;
    std::vector<Touch> frame_;
};

} // namespace Vorek::Platform::Input
