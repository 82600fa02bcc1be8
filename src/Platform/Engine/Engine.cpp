#include "Platform/Engine/Engine.h"

#include "Platform/Engine/Objects.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <limits>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Vorek::Platform::Engine {

namespace {

Engine*& Installed()
{
    static Engine* installed = nullptr;
    return installed;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
    if (records_.size() >= capacity_ && !records_.empty()) records_.erase(records_.begin());
    records_.push_back({level, std::string(text)});
    if (sink_) sink_(level, text);
}

bool Log::Contains(std::string_view text, LogLevel level) const
{
    for (const auto& record : records_)
        if (record.level == level && record.text == text) return true;
    return false;
}

void FrameTime::Advance(float seconds)
{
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
    return Core::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, local.tm_sec, static_cast<int>(millis));
}

float Random::Range(float min, float max)
{
    if (source_ != nullptr) return source_->Range(min, max);
    if (!(min < max)) return min;
    // Both ends possible: draw over the closed interval.
    std::uniform_real_distribution<float> draw(min, std::nextafter(max, std::numeric_limits<float>::max()));
    const float value = draw(engine_);
    return value > max ? max : value;
}

int Random::Range(int min, int max)
{
    if (source_ != nullptr) return source_->Range(min, max);
    if (min >= max) return min;
    std::uniform_int_distribution<int> draw(min, max - 1);
    return draw(engine_);
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Preferences::Load()
{
    std::ifstream in(file_);
    if (!in) return;
    // A broken file reads as empty preferences; it is replaced on the next save.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) return;
    for (const auto& [key, entry] : document.items()) {
        if (!entry.is_object() || !entry.contains("kind") || !entry.contains("value")) continue;
        const auto& kind = entry["kind"];
        const auto& value = entry["value"];
        if (kind == "int" && value.is_number_integer())
            values_[key] = {Value::Kind::Int, value.get<std::int64_t>(), 0, {}};
        else if (kind == "float" && value.is_number())
            values_[key] = {Value::Kind::Float, 0, value.get<double>(), {}};
        else if (kind == "string" && value.is_string())
            values_[key] = {Value::Kind::String, 0, 0, value.get<std::string>()};
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != Value::Kind::Int) return fallback;
    return static_cast<int>(found->second.number);
}

float Preferences::GetFloat(const std::string& key, float fallback) const
{
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != Value::Kind::Float) return fallback;
    return static_cast<float>(found->second.real);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const
{
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != Value::Kind::String) return fallback;
    return found->second.text;
}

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
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        switch (value.kind) {
        case Value::Kind::Int:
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
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    const auto temporary = std::filesystem::path(file_.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) return false;
        out << document.dump(2);
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(temporary, file_, error);
    return !error;
}

Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)),
      clock_(settings_.clock ? std::move(settings_.clock) : std::make_unique<SystemClock>()),
      random_(settings_.randomSeed),
      preferences_(std::make_unique<Preferences>(settings_.persistentDataPath / "preferences.json")),
      objects_(std::make_unique<ObjectStore>()),
      previous_(Installed())
{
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

} // namespace Vorek::Platform::Engine
