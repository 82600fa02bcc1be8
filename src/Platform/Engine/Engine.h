#pragma once

// The engine services game code reaches the way it would reach an engine's static
// API (the log, frame time, preferences, the data folder, the wall clock, chance,
// the objects made at run time),
// through one installed `Engine`. The executable installs a real-time one; tests
// install a headless one with a fake clock and a seeded generator and step it.

#include "Platform/Ecs/Event.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/RingBuffer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Input {
class InputDevice;
}

namespace Vorek::Platform::Engine {

class ObjectStore;

enum class LogLevel { Info, Error };

struct LogRecord {
    LogLevel level;
    std::string text;
};

// The engine log. Keeps the latest records so tests can read them, oldest first,
// and forwards each line to an optional sink (the terminal in the executable).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using Records = Core::RingBuffer<LogRecord>;
    static constexpr std::size_t DefaultCapacity = 10000;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    const Records& records() const { return records_; }
    bool Contains(std::string_view text, LogLevel level) const;
    void Clear() { records_.clear(); }
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // Raised for every line after the sink heard it: the developer tools' log mirrors and
    // error recorders subscribe here (and remove themselves when they go).
    Ecs::Event<LogLevel, std::string_view> messageLogged;
    // Past this many records the oldest is dropped as each new one comes, so a long
    // run stays bounded and a line costs the same however long the run.
    void SetCapacity(std::size_t capacity) { records_.SetCapacity(capacity); }

private:
    Records records_{DefaultCapacity};
    Sink sink_;
};

// Frame time as the engine reports it: the scaled and unscaled time of the last
// frame, the time since start, and the frame count. The loop advances it.
class FrameTime {
public:
    float deltaTime() const { return deltaTime_ * timeScale_; }
    float unscaledDeltaTime() const { return deltaTime_; }
    float timeScale() const { return timeScale_; }
    void timeScale(float scale) { timeScale_ = scale; }
    double timeSinceStart() const { return timeSinceStart_; }
    std::uint64_t frameCount() const { return frameCount_; }

    // Starts a new frame that lasted `seconds`.
    void Advance(float seconds);

private:
    float deltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double timeSinceStart_ = 0.0;
    std::uint64_t frameCount_ = 0;
};

// The local wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Core::DateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    Core::DateTime Now() const override;
};

// A clock that stands still until moved.
class FakeClock final : public Clock {
public:
    explicit FakeClock(Core::DateTime now) : now_(now) {}
    Core::DateTime Now() const override { return now_; }
    void Set(Core::DateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    Core::DateTime now_;
};

// The one uniform generator of the game: floats in [a, b] with both ends possible,
// integers in [a, b) that never return b.
class Random {
public:
    // Answers the draws in place of the generator while it is set: tests script the
    // game's chance with one. It must keep the bounds above.
    class Source {
    public:
        virtual ~Source() = default;
        virtual float Range(float min, float max) = 0;
        virtual int Range(int min, int max) = 0;
    };

    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Null returns the draws to the generator.
    void SetSource(Source* source) { source_ = source; }
    float Range(float min, float max);
    // a when a >= b: an empty range has nothing else to give.
    int Range(int min, int max);
    float Value() { return Range(0.0f, 1.0f); }
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
    Source* source_ = nullptr;
};

// Key-value preferences (ints, floats, strings) kept in one file of the data
// folder and written whole on Save, as safely as a save: a temporary file, fsync,
// rename, fsync of the folder.
//
// Outside input is never trusted: a stored number outside the asked type's range
// is refused (logged once, the default returned) and kept as it is in the file; a
// file that is not a preferences document is renamed to <file>.corrupt and the
// preferences start empty; a file that is there but cannot be read now is left
// alone, the preferences start empty and Save does not write over it.
class Preferences {
public:
    // Refusals and failures are written to `log` when one is given.
    explicit Preferences(std::filesystem::path file, Log* log = nullptr);

    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file; returns false (and keeps the old file) when that fails.
    bool Save() const;
    const std::filesystem::path& file() const { return file_; }
    // Larger files are not read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

private:
    struct Value {
        enum class Kind { Int, Float, String } kind;
        std::int64_t number = 0;
        double real = 0;
        std::string text;
        // A whole number above the 64-bit signed range, kept to be written back.
        std::optional<std::uint64_t> wide{};
    };
    void Load();
    void Report(const std::string& text) const;
    void Refuse(const std::string& key, const std::string& stored, std::string_view type,
                const std::string& fallback) const;

    std::filesystem::path file_;
    Log* log_ = nullptr;
    std::map<std::string, Value> values_;
    // Set when the file is there but could not be read: it is not written over.
    std::string unreadable_;
    mutable std::map<std::string, std::string> refused_; // key -> the refused value, said once
};

enum class RuntimePlatform { Editor, Desktop, Android, IPhone };

// The engine's system-language names the game asks about; others read as Unknown.
enum class SystemLanguage { Unknown, English, Russian, Belarusian, German, Ukrainian };

struct EngineSettings {
    std::filesystem::path persistentDataPath{};
    RuntimePlatform platform = RuntimePlatform::Desktop;
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::uint64_t randomSeed = 0;
    std::unique_ptr<Clock> clock{}; // the system clock when empty
    // The log's sink from the start, so that it hears what the engine logs while it is built.
    Log::Sink logSink{};
};

class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The installed engine; fails loudly when none is.
    static Engine& Current();
    static bool HasCurrent();

    Log& log() { return log_; }
    FrameTime& time() { return time_; }
    const Clock& clock() const { return *clock_; }
    Random& random() { return random_; }
    Preferences& preferences() { return *preferences_; }
    // The scene objects made at run time (Objects.h); they go with the engine.
    ObjectStore& objects() { return *objects_; }
    // The input devices of the current frame (Platform/Input/Input.h).
    Input::InputDevice& input() { return *input_; }
    const std::filesystem::path& persistentDataPath() const { return settings_.persistentDataPath; }
    RuntimePlatform platform() const { return settings_.platform; }
    SystemLanguage systemLanguage() const { return settings_.systemLanguage; }

private:
    EngineSettings settings_;
    std::unique_ptr<Clock> clock_;
    Log log_;
    FrameTime time_;
    Random random_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<ObjectStore> objects_;
    std::unique_ptr<Input::InputDevice> input_;
    Engine* previous_ = nullptr;
};

// The static face of the engine log, as game code writes to it.
struct Debug {
    static void Log(std::string_view text) { Engine::Current().log().Info(text); }
    // Out of line and cold: the paths that report an error are laid out apart from
    // the code around them, which keeps the frame's busy code dense.
    [[gnu::cold, gnu::noinline]] static void LogError(std::string_view text);
};

} // namespace Vorek::Platform::Engine
