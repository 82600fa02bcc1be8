/*
 * Serves remote configuration from values handed in by the caller or from a local file. A fetch
 * fills fetched_, activation copies that to active_, and reads look in active_ before defaults_.
 * An async call only opens a step; it takes effect when CompleteNext ends it, or the next drain
 * under AtNextDrain, and its continuation is then queued for RunMainThreadContinuations. One mutex
 * guards this state, and continuations and listeners run with it released so that they can call
 * back in.
 */
#include "Platform/RemoteConfig/Headless.h"

#include "Platform/Core/Json.h"
#include "Platform/Engine/DataDocument.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Storage.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

namespace Vorek::Platform::RemoteConfig {

namespace {

// Swallows its own failures: an exception leaving a noexcept function would end the process, and
// the remaining continuations with it.
void ReportFailedContinuation(const std::string& what) noexcept
{
    try {
        const std::string text = "A remote configuration continuation failed: " + what;
        if (Engine::Engine::HasCurrent()) Engine::Debug::LogError(text);
        else std::cerr << text << "\n";
    } catch (...) {
    }
}

} // namespace

HeadlessRemoteConfig::HeadlessRemoteConfig(Stepping stepping, Now now) : stepping_(stepping), now_(std::move(now)) {}

void HeadlessRemoteConfig::SetDefaultsAsync(const Defaults& defaults, Continuation continuation)
{
    std::unique_lock lock(mutex_);
    // The defaults are held with the open step, so reads see the earlier ones until it ends.
    Open({Step::SetDefaults, defaults, std::move(continuation)}, lock);
}

void HeadlessRemoteConfig::FetchAsync(double /*minimumAgeSeconds*/, Continuation continuation)
{
    // Nothing is cached between fetches here, so every fetch asks the server.
    std::unique_lock lock(mutex_);
    // Set at the call rather than when the step ends, so Info shows the fetch under way; the other
    // fields of info_ keep their values.
    info_.Status = LastFetchStatus::Pending;
    Open({Step::Fetch, {}, std::move(continuation)}, lock);
}

ConfigInfo HeadlessRemoteConfig::Info() const
{
    std::lock_guard lock(mutex_);
    return info_;
}

void HeadlessRemoteConfig::ActivateAsync(Continuation continuation)
{
    std::unique_lock lock(mutex_);
    Open({Step::Activate, {}, std::move(continuation)}, lock);
}

std::string HeadlessRemoteConfig::GetString(const std::string& key) const
{
    std::lock_guard lock(mutex_);
    // An active value wins even when it is empty. An unknown key also reads as empty text, so the
    // two look alike to the caller.
    if (const auto found = active_.find(key); found != active_.end()) return found->second;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return {};
}

bool HeadlessRemoteConfig::GetBoolean(const std::string& key) const { return ReadsAsTrue(GetString(key)); }

IRemoteConfig::ListenerId HeadlessRemoteConfig::AddUpdateListener(UpdateListener listener)
{
    std::lock_guard lock(mutex_);
    const ListenerId id = nextListener_++;
    // Shared ownership keeps a listener alive while Notify calls it, even if it removes itself
    // meanwhile.
    listeners_.emplace_back(id, std::make_shared<UpdateListener>(std::move(listener)));
    return id;
}

void HeadlessRemoteConfig::RemoveUpdateListener(ListenerId id)
{
    std::lock_guard lock(mutex_);
    // An unknown id changes nothing. A Notify that has already copied the list may still call the
    // removed listener.
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void HeadlessRemoteConfig::RunMainThreadContinuations()
{
    std::deque<Continuation> ready;
    {
        std::unique_lock lock(mutex_);
        if (stepping_ == Stepping::AtNextDrain) {
            std::deque<OpenCall> ending;
            // Steps end in the order they were opened, so a fetch followed by an activation makes
            // the fetched values active in one drain.
            ending.swap(open_);
            for (auto& call : ending) End(std::move(call), true, lock);
        }
        // Taken whole, so whatever a continuation opens or queues waits for a later drain and
        // cannot keep this one going.
        ready.swap(queued_);
    }
    // Outside the lock: a continuation may call the service again. One that throws
    // is logged and the others still run.
    for (const auto& continuation : ready) {
        if (!continuation) continue;
        try {
            // This argument is ignored: the wrapper made in End passes on the step's own result.
            continuation(TaskResult{});
        } catch (const std::exception& error) {
            ReportFailedContinuation(error.what());
        } catch (...) {
            ReportFailedContinuation("an exception of unknown type");
        }
    }
}

void HeadlessRemoteConfig::SetServerValues(std::optional<Values> values)
{
    std::lock_guard lock(mutex_);
    // The outer optional records that an answer was set at all. Passing nullopt therefore makes
    // fetches fail instead of turning to the file.
    serverValues_.emplace(std::move(values));
}

bool HeadlessRemoteConfig::CompleteNext(bool completed)
{
    std::unique_lock lock(mutex_);
    if (open_.empty()) return false;
    OpenCall call = std::move(open_.front());
    open_.pop_front();
    End(std::move(call), completed, lock);
    return true;
}

std::vector<HeadlessRemoteConfig::Step> HeadlessRemoteConfig::openSteps() const
{
    std::lock_guard lock(mutex_);
    std::vector<Step> steps;
    for (const auto& call : open_) steps.push_back(call.step);
    return steps;
}

std::size_t HeadlessRemoteConfig::queuedContinuations() const
{
    std::lock_guard lock(mutex_);
    return queued_.size();
}

std::size_t HeadlessRemoteConfig::listenerCount() const
{
    std::lock_guard lock(mutex_);
    return listeners_.size();
}

void HeadlessRemoteConfig::PushUpdate(const std::vector<std::pair<std::string, std::string>>& changed)
{
    ConfigUpdate update;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, value] : changed) {
            // Only fetched_ changes, so reads return the new value after the next activation.
            fetched_[key] = value;
            update.UpdatedKeys.push_back(key);
        }
        info_ = {NowTime(), LastFetchStatus::Success};
    }
    // Notify locks the mutex itself, so the block above has to release it first.
    Notify(update);
}

// Carries no keys and leaves the stored values and info_ alone.
void HeadlessRemoteConfig::PushError(ConfigError error) { Notify({error, {}}); }

std::optional<std::filesystem::path> HeadlessRemoteConfig::FilePath()
{
    // Without a running engine or a data folder there is no file, and a fetch that depends on it
    // fails.
    if (!Engine::Engine::HasCurrent()) return std::nullopt;
    const auto& folder = Engine::Engine::Current().persistentDataPath();
    if (folder.empty()) return std::nullopt;
    return folder / FileName;
}

std::optional<HeadlessRemoteConfig::Values> HeadlessRemoteConfig::ReadFile(const std::filesystem::path& path,
                                                                           std::string& error)
{
    error.clear();
    std::vector<std::uint8_t> bytes;
    switch (Engine::Storage::ReadWhole(path, bytes, error, kMaxFileBytes)) {
    case Engine::Storage::ReadResult::Read:
        break;
    // A missing file returns nothing with an empty error, which is how ServerValues knows not to
    // log it; the other failures leave the reason in error.
    case Engine::Storage::ReadResult::Missing:
        error.clear();
        return std::nullopt;
    case Engine::Storage::ReadResult::Unavailable:
    case Engine::Storage::ReadResult::TooLarge:
        return std::nullopt;
    }
    const std::optional<nlohmann::json> json = Engine::DataDocument::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the file holds no object of key and value";
        return std::nullopt;
    }
    Values values;
    // Text is taken without its quotes, and other values as their JSON text: true becomes "true"
    // and 3 becomes "3".
    for (const auto& [key, value] : json->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

// The unnamed lock parameter makes callers show that they hold the mutex.
void HeadlessRemoteConfig::Open(OpenCall call, std::unique_lock<std::mutex>&) { open_.push_back(std::move(call)); }

void HeadlessRemoteConfig::End(OpenCall call, bool completed, std::unique_lock<std::mutex>& lock)
{
    // A step that did not complete changes none of the stores, but its continuation is still
    // queued and told so.
    if (completed) {
        switch (call.step) {
        case Step::SetDefaults:
            // The new defaults replace the old set whole; keys missing from it are gone.
            defaults_.clear();
            for (const auto& [key, value] : call.defaults) defaults_[key] = DefaultValueText(value);
            break;
        case Step::Fetch:
            // Success replaces everything fetched before. Failure changes only the status, so
            // earlier values can still be activated.
            if (auto values = ServerValues(lock)) {
                fetched_ = std::move(*values);
                info_ = {NowTime(), LastFetchStatus::Success};
            } else {
                info_.Status = LastFetchStatus::Failure;
            }
            break;
        case Step::Activate:
            // Copied rather than moved, since PushUpdate adds to fetched_ and a later activation
            // reads it again.
            active_ = fetched_;
            break;
        }
    }
    const bool isCompleted = completed;
    // Queued because the mutex is held here and the continuation may call back in. An empty
    // continuation is allowed.
    queued_.push_back([continuation = std::move(call.continuation), isCompleted](const TaskResult&) {
        if (continuation) continuation(TaskResult{isCompleted});
    });
}

std::optional<HeadlessRemoteConfig::Values> HeadlessRemoteConfig::ServerValues(std::unique_lock<std::mutex>&)
{
    // Values set by the caller come before the file, which is otherwise read afresh at each fetch.
    if (serverValues_) return *serverValues_;
    const auto path = FilePath();
    if (!path) return std::nullopt;
    std::string error;
    auto values = ReadFile(*path, error);
    if (!values && !error.empty())
        Engine::Debug::LogError("The remote configuration file " + path->string() + " cannot be read: " + error);
    return values;
}

Core::DateTime HeadlessRemoteConfig::NowTime() const
{
    // The supplied clock comes first, then the engine's; with neither, the time is a default
    // DateTime.
    if (now_) return now_();
    if (Engine::Engine::HasCurrent()) return Engine::Engine::Current().clock().Now();
    return {};
}

void HeadlessRemoteConfig::Notify(const ConfigUpdate& update)
{
    // The list is copied under the lock and called outside it, so a listener may add or remove
    // listeners without upsetting this loop.
    std::vector<std::shared_ptr<UpdateListener>> listeners;
    {
        std::lock_guard lock(mutex_);
        for (const auto& entry : listeners_) listeners.push_back(entry.second);
    }
    for (const auto& listener : listeners) (*listener)(*this, update);
}

} // namespace Vorek::Platform::RemoteConfig
