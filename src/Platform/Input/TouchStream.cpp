/*
 * Turns the text of a recorded touch stream into checked samples and plays them into an input
 * device frame by frame. Load reads a regular file of limited size and hands its bytes to Parse,
 * which splits the text into lines, reads their fields through LineReader and throws at the first
 * broken rule. TouchStreamPlayer takes the resulting stream over: Step moves the samples that are
 * due into a queue per finger, then builds one frame from the fronts of those queues. The queues
 * and the position in the stream carry over between frames, so Step counts on stream times that do
 * not go back.
 */
#include "Platform/Input/TouchStream.h"

#include "Platform/Core/PrintableText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

namespace Vorek::Platform::Input {

namespace {

// A sample is due when the frame's time reaches it. Frame times summed in floats
// drift by a few microseconds; this keeps a sample on the frame it was written for.
constexpr float kDueTolerance = 1e-4f;

// A token in double quotes, for messages; a long one is cut.
std::string Quoted(std::string_view token)
{
    constexpr std::size_t kShown = 40;
    std::string text = "\"";
    text += token.substr(0, kShown);
    text += token.size() > kShown ? "\"..." : "\"";
    return text;
}

// Splits one line into tokens and turns a bad field into an error naming file, line and field. It
// keeps a reference to the name and views into the line, so both must outlive it; Parse makes a
// new one for each line.
class LineReader {
public:
    LineReader(const std::string& name, int line, std::string_view text) : name_(name), line_(line)
    {
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
            const std::size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
            // Blanks at the end of a line leave nothing after start. Without this test they would
            // add an empty token, and LooksNumeric reads a token's first character unchecked.
            if (i > start) tokens_.push_back(text.substr(start, i - start));
        }
    }

    bool empty() const { return tokens_.empty(); }
    std::string_view token(std::size_t index) const { return tokens_[index]; }
    std::size_t size() const { return tokens_.size(); }

    [[noreturn]] void Fail(std::string_view field, const std::string& what) const
    {
        std::string message = name_;
        message += ':';
        message += std::to_string(line_);
        message += ": ";
        message += field;
        message += ": ";
        message += what;
        throw TouchStreamError(Core::PrintableText(message));
    }

    std::string_view Field(std::size_t index, std::string_view field) const
    {
        if (index >= tokens_.size()) Fail(field, "missing");
        return tokens_[index];
    }

    float Number(std::size_t index, std::string_view field) const
    {
        const std::string_view text = Field(index, field);
        float value = 0.0f;
        const char* end = text.data() + text.size();
        const auto [rest, error] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12px" leaves rest short of
        // end and is refused. It does accept "inf" and "nan"; isfinite keeps those out, since a
        // NaN time would slip past the comparisons in Parse.
        if (error != std::errc{} || rest != end || !std::isfinite(value))
            Fail(field, Quoted(text) + " is not a number");
        return value;
    }

    int Whole(std::size_t index, std::string_view field) const
    {
        const std::string_view text = Field(index, field);
        int value = 0;
        const char* end = text.data() + text.size();
        const auto [rest, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc{} || rest != end) Fail(field, Quoted(text) + " is not a whole number");
        return value;
    }

    // count is how many tokens the line may have, so tokens_[count] is the first one too many: in
    // "0.5 accel 0 0 -1 7" with count 5 it is the 7.
    void End(std::size_t count) const
    {
        if (tokens_.size() > count)
            Fail("line", "unexpected " + Quoted(tokens_[count]) + " after the last field");
    }

private:
    const std::string& name_;
    int line_;
    std::vector<std::string_view> tokens_;
};

std::optional<TouchPhase> PhaseNamed(std::string_view name)
{
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "stationary") return TouchPhase::Stationary;
    if (name == "ended") return TouchPhase::Ended;
    if (name == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

// Looks at the first character alone, to choose between a message about the line's kind and one
// about a number. A token such as "-x" passes here and is refused by Number or Whole. The token
// must not be empty.
bool LooksNumeric(std::string_view token)
{
    const char c = token.front();
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

std::string Shown(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

TouchStream TouchStream::Load(const std::filesystem::path& path)
{
    const std::string name = Core::PrintableText(path.string());
    // Looked at before it is opened: a FIFO would hold the open, a device or folder
    // has no end to read to.
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    // Asked before code, so a missing file gets this message even where the library sets an error
    // code for it as well.
    if (status.type() == std::filesystem::file_type::not_found) throw TouchStreamError(name + ": cannot be read");
    if (code) throw TouchStreamError(name + ": cannot be read (" + code.message() + ")");
    if (status.type() != std::filesystem::file_type::regular) throw TouchStreamError(name + ": is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) throw TouchStreamError(name + ": cannot be read (" + code.message() + ")");
    if (size > kMaxBytes) throw TouchStreamError(name + ": holds more than " + std::to_string(kMaxBytes) + " bytes");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TouchStreamError(name + ": cannot be read");
    // One byte past the size tells a file that grew while it was read.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Asking for one byte more than the size normally runs into the end of the file, which sets
    // failbit and eofbit, so testing those would refuse good files. With a size of 100 the buffer
    // has 101 bytes: gcount is 100 for an unchanged file and 101 for one that grew.
    if (file.bad()) throw TouchStreamError(name + ": cannot be read");
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > size) throw TouchStreamError(name + ": changed while it was read");
    return Parse(text, path.string());
}

TouchStream TouchStream::Parse(std::string_view text, const std::string& name)
{
    TouchStream stream;
    stream.name_ = name;
    // Which fingers are down after the lines read so far.
    std::map<int, bool> down;
    // Kept beside the map, whose size would not do: a finger that has lifted still has its entry
    // there.
    std::size_t downCount = 0;
    float lastTime = 0.0f;
    std::optional<float> firstTime;
    int lineNumber = 0;
    std::size_t start = 0;
    // The <= lets an empty text count as one blank line. On the last line end is text.size(), so
    // start lands one past it and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
        const LineReader reader(name, lineNumber, line);
        if (reader.empty()) {
            if (end == text.size()) break;
            continue;
        }

        if (reader.token(0) == "screen") {
            if (!stream.samples_.empty() || stream.screen_)
                reader.Fail("screen", "the header must come before every sample");
            Engine::ScreenSettings screen;
            screen.width = reader.Whole(1, "width");
            if (screen.width <= 0) reader.Fail("width", "must be above 0");
            screen.height = reader.Whole(2, "height");
            if (screen.height <= 0) reader.Fail("height", "must be above 0");
            screen.dpi = reader.Number(3, "dpi");
            reader.End(4);
            stream.screen_ = screen;
            continue;
        }
        if (!LooksNumeric(reader.token(0)))
            reader.Fail("kind", "unknown line kind " + Quoted(reader.token(0)));

        TouchStreamSample sample;
        sample.line = lineNumber;
        sample.time = reader.Number(0, "time");
        if (sample.time < 0.0f) reader.Fail("time", "must not be below 0");
        // lastTime starts at 0 and equal times pass, so several fingers and sensors may report at
        // one moment. Step depends on this order, as it stops at the first sample that is not yet
        // due.
        if (sample.time < lastTime)
            reader.Fail("time", Shown(sample.time) + " goes back from the previous " + Shown(lastTime));
        lastTime = sample.time;
        if (!firstTime) firstTime = sample.time;
        // Measured from the first sample, not from 0: a stream that begins at 100 may run to just
        // under 86500.
        if (sample.time - *firstTime >= kMaxDurationSeconds)
            reader.Fail("time", Shown(sample.time) + " lies a day or more after the first sample");

        const std::string_view kind = reader.Field(1, "finger");
        if (kind == "accel" || kind == "gyro") {
            sample.kind = kind == "accel" ? TouchStreamSample::Kind::Acceleration : TouchStreamSample::Kind::Gyro;
            sample.value = {reader.Number(2, "x"), reader.Number(3, "y"), reader.Number(4, "z")};
            reader.End(5);
            stream.samples_.push_back(sample);
            continue;
        }
        if (!LooksNumeric(kind)) reader.Fail("kind", "unknown line kind " + Quoted(kind));
        sample.fingerId = reader.Whole(1, "finger");
        if (sample.fingerId < 0) reader.Fail("finger", "must not be below 0");
        const std::string_view phaseName = reader.Field(2, "phase");
        const std::optional<TouchPhase> phase = PhaseNamed(phaseName);
        if (!phase) reader.Fail("phase", "unknown phase " + Quoted(phaseName));
        sample.phase = *phase;
        sample.position = {reader.Number(3, "x"), reader.Number(4, "y")};
        reader.End(5);

        bool& isDown = down[sample.fingerId];
        const std::string finger = "finger " + std::to_string(sample.fingerId);
        if (sample.phase == TouchPhase::Began) {
            if (isDown) reader.Fail("phase", "began for " + finger + ", which is already down");
            if (downCount == kMaxFingers)
                reader.Fail("phase", "began for " + finger + " while " + std::to_string(kMaxFingers) +
                                         " fingers are down, more than a screen reports");
            isDown = true;
            ++downCount;
        } else {
            if (!isDown) reader.Fail("phase", std::string(phaseName) + " for " + finger + ", which is not down");
            if (sample.phase == TouchPhase::Ended || sample.phase == TouchPhase::Canceled) {
                isDown = false;
                --downCount;
            }
        }
        stream.samples_.push_back(sample);
    }
    // Fingers still down at the end of the text are accepted; the player then goes on reporting
    // them as Stationary.
    return stream;
}

std::size_t TouchStream::touchSampleCount() const
{
    return static_cast<std::size_t>(std::count_if(samples_.begin(), samples_.end(), [](const TouchStreamSample& s) {
        return s.kind == TouchStreamSample::Kind::Touch;
    }));
}

TouchStreamPlayer::TouchStreamPlayer(TouchStream stream) : stream_(std::move(stream))
{
    if (stream_.screen()) Engine::Screen::Set(*stream_.screen());
}

// Finds the finger's record or appends one, which fixes its place in the frame's order.
// try_emplace gets the current size because that is the index the new record will have. The
// reference is for immediate use: the next record added may move them all.
TouchStreamPlayer::Finger& TouchStreamPlayer::FingerFor(int id)
{
    const auto [place, added] = fingerPlaces_.try_emplace(id, fingers_.size());
    if (!added) return fingers_[place->second];
    Finger finger;
    finger.id = id;
    fingers_.push_back(std::move(finger));
    return fingers_.back();
}

// next_ only moves forward, so calling this with a smaller streamTime rewinds nothing and would
// make the reported deltaTime negative.
void TouchStreamPlayer::Step(InputDevice& device, float streamTime)
{
    const auto& samples = stream_.samples();
    for (; next_ < samples.size() && samples[next_].time <= streamTime + kDueTolerance; ++next_) {
        const TouchStreamSample& sample = samples[next_];
        switch (sample.kind) {
        case TouchStreamSample::Kind::Acceleration:
            device.acceleration = sample.value;
            break;
        case TouchStreamSample::Kind::Gyro:
            gyroRate_ = sample.value;
            break;
        case TouchStreamSample::Kind::Touch:
            FingerFor(sample.fingerId).waiting.push_back(next_);
            ++waiting_;
            break;
        }
    }
    // The device's gyro is left alone until the first gyro sample. From then on the rate is
    // written in every frame, because it depends on whether the gyro is enabled now; gyroRate_
    // keeps the last rate for when it is enabled later.
    if (gyroRate_) {
        device.gyro.present = true;
        device.gyro.rotationRateUnbiased = device.gyro.enabled ? *gyroRate_ : Engine::Vector3{};
    }

    frame_.clear();
    for (Finger& finger : fingers_) {
        // What a screen reports in one frame at most; the later fingers' samples wait.
        if (frame_.size() == TouchStream::kMaxFingers) break;
        if (finger.waiting.empty()) {
            if (finger.down) {
                frame_.push_back(Touch{.fingerId = finger.id,
                                       .position = finger.position,
                                       .deltaTime = streamTime - finger.lastReportTime,
                                       .phase = TouchPhase::Stationary});
                finger.lastReportTime = streamTime;
            }
            continue;
        }
        // One sample is taken, unless the front is a move, which brings along the moves directly
        // behind it. With moves to x 10, 20 and 30 and then an ended waiting, taken becomes 3, the
        // touch is at 30 and the ended goes out in the next frame.
        std::size_t taken = 1;
        const TouchStreamSample* sample = &samples[finger.waiting.front()];
        if (sample->phase == TouchPhase::Moved) {
            while (taken < finger.waiting.size() && samples[finger.waiting[taken]].phase == TouchPhase::Moved)
                sample = &samples[finger.waiting[taken++]];
        }
        finger.waiting.erase(finger.waiting.begin(), finger.waiting.begin() + static_cast<std::ptrdiff_t>(taken));
        waiting_ -= taken;
        replayed_ += taken;

        Touch touch{.fingerId = finger.id, .position = sample->position, .phase = sample->phase};
        // Has to run before the finger's position and report time are overwritten below. The delta
        // spans everything since the last report: from x 540, moves to 545 and 550 collapsed into
        // one give 10.
        if (sample->phase != TouchPhase::Began) {
            touch.deltaPosition = {sample->position.x - finger.position.x, sample->position.y - finger.position.y};
            touch.deltaTime = streamTime - finger.lastReportTime;
        }
        finger.down = sample->phase != TouchPhase::Ended && sample->phase != TouchPhase::Canceled;
        finger.position = sample->position;
        finger.lastReportTime = streamTime;
        frame_.push_back(touch);
    }
    // A finger that is up with nothing waiting leaves the order; its id may come back
    // as a new finger at the end.
    const std::size_t before = fingers_.size();
    // Runs after the frame is built, so a finger has reported its lift or cancel before it leaves.
    // One that is up with a new began waiting stays and keeps its place.
    std::erase_if(fingers_, [](const Finger& finger) { return !finger.down && finger.waiting.empty(); });
    if (fingers_.size() != before) {
        // Erasing shifts the records behind the gap: of ids 5, 7 and 9, when 7 goes, 9 moves from
        // place 2 to 1. A stale index would queue samples for the wrong finger.
        fingerPlaces_.clear();
        for (std::size_t i = 0; i < fingers_.size(); ++i) fingerPlaces_.emplace(fingers_[i].id, i);
    }
    device.SetTouches(frame_);
}

} // namespace Vorek::Platform::Input
