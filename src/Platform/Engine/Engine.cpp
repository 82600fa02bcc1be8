/*
 * Gives game code its log, frame time, wall clock, random draws and preferences through one
 * installed engine. Building an engine connects the log's sink, loads the preferences through that
 * log, then installs the engine; destroying it clears its objects and puts the earlier engine
 * back. Preferences are read from disk at construction, served and changed in memory, and written
 * back on Save, which holds off if the file could not be read.
 */
#include "Platform/Engine/Engine.h"

#include "Platform/Core/Json.h"
#include "Platform/Engine/DataDocument.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Input/Input.h"
#include "Platform/Engine/Storage.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <limits>
#include <ctime>
#include <span>
#include <stdexcept>
#include <system_error>

namespace Vorek::Platform::Engine {

namespace {

// std::nextafter(value, FLT_MAX) without its library call, for the draws' closed
// upper end: the next float up, FLT_MAX for itself and for infinity.
float NextUp(float value)
{
    constexpr float top = std::numeric_limits<float>::max();
    if (!(value < top)) return value == top || value > top ? top : value;
    // Both zeros end here: stepping the bits of -0.0 (0x80000000) down by one would give
    // 0x7FFFFFFF, a NaN.
    if (value == 0.0f) return std::numeric_limits<float>::denorm_min();
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Floats of one sign are ordered by magnitude in their bits, so going up adds one above zero
    // and takes one away below it: 1.0 (0x3F800000) becomes 0x3F800001, -1.0 (0xBF800000) becomes
    // 0xBF7FFFFF.
    return std::bit_cast<float>(value > 0.0f ? bits + 1u : bits - 1u);
}

Engine*& Installed()
{
    static Engine* installed = nullptr;
    return installed;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
    records_.push_back({level, std::string(text)});
    if (sink_) sink_(level, text);
    messageLogged(level, text);
}

// Matches the whole text and the level, not part of a line; records already dropped for capacity
// are not found.
bool Log::Contains(std::string_view text, LogLevel level) const
{
    for (const auto& record : records_)
        if (record.level == level && record.text == text) return true;
    return false;
}

void FrameTime::Advance(float seconds)
{
    // Kept unscaled: deltaTime() applies the scale when asked, so at a scale of 0.5 a 0.02 s frame
    // reads as 0.01 while timeSinceStart_ still grows by 0.02.
    deltaTime_ = seconds;
    timeSinceStart_ += static_cast<double>(seconds);
    ++frameCount_;
}

Core::DateTime SystemClock::Now() const
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return Core::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, local.tm_sec, static_cast<int>(millis));
}

float Random::Range(float min, float max)
{
    if (source_ != nullptr) return source_->Range(min, max);
    // Equal, reversed or NaN bounds give min without a draw, so the generator's sequence does not
    // move on.
    if (!(min < max)) return min;
    // Both ends possible: draw over the closed interval.
    std::uniform_real_distribution<float> draw(min, NextUp(max));
    const float value = draw(engine_);
    // The distribution is half open below a bound one step above max, and rounding can return that
    // bound itself; the clamp keeps the result within max.
    return value > max ? max : value;
}

int Random::Range(int min, int max)
{
    if (source_ != nullptr) return source_->Range(min, max);
    if (min >= max) return min;
    // This distribution includes both ends, hence max - 1: (3, 6) draws 3, 4 or 5. The subtraction
    // cannot overflow, as max is above min here.
    std::uniform_int_distribution<int> draw(min, max - 1);
    return draw(engine_);
}

Preferences::Preferences(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) { Load(); }

void Preferences::Report(const std::string& text) const
{
    if (log_ != nullptr) log_->Error(text);
}

// Besides a good read there are three outcomes: a missing file is a quiet empty start, an
// unavailable one sets unreadable_ to stop Save, and one that is too large or not a JSON object
// leaves the switch to be renamed.
void Preferences::Load()
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    switch (Storage::ReadWhole(file_, bytes, error, kMaxFileBytes)) {
    case Storage::ReadResult::Missing:
        return;
    case Storage::ReadResult::Unavailable:
        unreadable_ = error;
        Report("The preferences file " + Storage::Quoted(file_) + " cannot be read now: " + error +
               ". The preferences start empty and the file is not written over.");
        return;
    case Storage::ReadResult::TooLarge:
        break;
    case Storage::ReadResult::Read: {
        const std::optional<nlohmann::json> parsed = DataDocument::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
        if (!parsed) break;
        const nlohmann::json& document = *parsed;
        if (document.is_object()) {
            for (const auto& [key, entry] : document.items()) {
                if (!entry.is_object() || !entry.contains("kind") || !entry.contains("value")) continue;
                const auto& kind = entry["kind"];
                const auto& value = entry["value"];
                // Tested first because is_number_integer() also holds for unsigned numbers:
                // 9223372036854775808 does not fit std::int64_t and goes to wide, while 5 falls
                // through to the next branch.
                if (kind == "int" && value.is_number_unsigned() &&
                    value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                    values_[key] = {Value::Kind::Int, 0, 0, {}, value.get<std::uint64_t>()};
                else if (kind == "int" && value.is_number_integer())
                    values_[key] = {Value::Kind::Int, value.get<std::int64_t>(), 0, {}};
                else if (kind == "float" && value.is_number())
                    values_[key] = {Value::Kind::Float, 0, value.get<double>(), {}};
                else if (kind == "string" && value.is_string())
                    values_[key] = {Value::Kind::String, 0, 0, value.get<std::string>()};
            }
            return;
        }
        error = "it is not a JSON object of preferences";
        break;
    }
    }
    // Kept for whoever wants to look; the preferences start empty.
    const std::filesystem::path aside = Storage::WithSuffix(file_, ".corrupt");
    std::error_code code;
    // The error_code form reports a failed rename through code instead of throwing, so
    // construction goes on and the message says which happened.
    std::filesystem::rename(file_, aside, code);
    Report("The preferences file " + Storage::Quoted(file_) + " is broken (" + error + "); " +
           (code ? "it could not be kept aside (" + code.message() + ")"
                 : "it is kept as " + Storage::Quoted(aside)) +
           " and the preferences start empty.");
}

void Preferences::Refuse(const std::string& key, const std::string& stored, std::string_view type,
                         const std::string& fallback) const
{
    // Getters may be called over and over, so a key is reported again only when its refused value
    // differs from the last one reported.
    const auto said = refused_.find(key);
    if (said != refused_.end() && said->second == stored) return;
    refused_[key] = stored;
    Report("The preference '" + key + "' holds " + stored + ", outside the range of " + std::string(type) +
           "; " + fallback + " is used instead.");
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != Value::Kind::Int) return fallback;
    const Value& value = found->second;
    // Checked before number, which stays 0 in a wide entry and would pass the range test as a real
    // 0.
    if (value.wide) {
        Refuse(key, std::to_string(*value.wide), "an int", std::to_string(fallback));
        return fallback;
    }
    if (value.number < std::numeric_limits<int>::min() || value.number > std::numeric_limits<int>::max()) {
        Refuse(key, std::to_string(value.number), "an int", std::to_string(fallback));
        return fallback;
    }
    return static_cast<int>(value.number);
}

float Preferences::GetFloat(const std::string& key, float fallback) const
{
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != Value::Kind::Float) return fallback;
    const double real = found->second.real;
    // Must come before the cast, since converting a double beyond float's range is undefined;
    // 1e300 ends here.
    if (!std::isfinite(real) || std::fabs(real) > static_cast<double>(std::numeric_limits<float>::max())) {
        nlohmann::json shown = real;
        nlohmann::json fallbackShown = fallback;
        Refuse(key, shown.dump(), "a float", fallbackShown.dump());
        return fallback;
    }
    return static_cast<float>(real);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const
{
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != Value::Kind::String) return fallback;
    return found->second.text;
}

// The setters replace the whole entry, so its former kind and any wide number go with it.
void Preferences::SetInt(const std::string& key, int value) { values_[key] = {Value::Kind::Int, value, 0, {}}; }
void Preferences::SetFloat(const std::string& key, float value) { values_[key] = {Value::Kind::Float, 0, value, {}}; }
void Preferences::SetString(const std::string& key, const std::string& value)
{
    values_[key] = {Value::Kind::String, 0, 0, value};
}
void Preferences::DeleteKey(const std::string& key) { values_.erase(key); }
void Preferences::DeleteAll() { values_.clear(); }

bool Preferences::Save() const
{
    if (!unreadable_.empty()) {
        Report("The preferences are not written: " + Storage::Quoted(file_) +
               " could not be read at start (" + unreadable_ + ") and is kept as it is.");
        return false;
    }
    // Starts as an object so that an empty set is written as {} and not as null, which Load would
    // treat as broken.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        switch (value.kind) {
        case Value::Kind::Int:
            // A wide number goes back as it was loaded, so a value GetInt refuses survives a Save.
            if (value.wide)
                document[key] = {{"kind", "int"}, {"value", *value.wide}};
            else
                document[key] = {{"kind", "int"}, {"value", value.number}};
            break;
        case Value::Kind::Float:
            document[key] = {{"kind", "float"}, {"value", value.real}};
            break;
        case Value::Kind::String:
            document[key] = {{"kind", "string"}, {"value", value.text}};
            break;
        }
    }
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (Storage::ReplaceAtomically(file_, bytes, error))
        return true;
    Report("Could not write the preferences: " + error + ".");
    return false;
}

// settings_ is filled first, as the clock and seed come from it. previous_ keeps the engine
// installed until now, so engines nest: with A installed, building and destroying B makes A
// current again. The later engine must therefore go first.
Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)),
      clock_(settings_.clock ? std::move(settings_.clock) : std::make_unique<SystemClock>()),
      random_(settings_.randomSeed),
      objects_(std::make_unique<ObjectStore>()),
      input_(std::make_unique<Input::InputDevice>()),
      previous_(Installed())
{
    // The sink first: what the preferences say while they load reaches it.
    if (settings_.logSink) log_.SetSink(std::move(settings_.logSink));
    preferences_ = std::make_unique<Preferences>(settings_.persistentDataPath / "preferences.json", &log_);
    // Comes last, so an engine whose construction throws is not left installed.
    Installed() = this;
}

Engine::~Engine()
{
    // The objects go while this engine is still the installed one, so whatever their
    // parts do on the way out finds it.
    objects_->Clear();
    Installed() = previous_;
}

Engine& Engine::Current()
{
    if (Installed() == nullptr) throw std::logic_error("No engine is installed.");
    return *Installed();
}

bool Engine::HasCurrent() { return Installed() != nullptr; }

// Throws std::logic_error when no engine is installed, as it goes through Current().
void Debug::LogError(std::string_view text) { Engine::Current().log().Error(text); }

} // namespace Vorek::Platform::Engine
