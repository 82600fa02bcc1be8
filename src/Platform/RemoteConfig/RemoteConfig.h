#pragma once

// The remote configuration service as the game sees it: one shared instance that
// holds in-app defaults, fetches values from a server, activates the fetched ones
// and tells listeners when the server pushes a change. Every asynchronous call
// takes a continuation that runs on the main thread, when the main thread drains
// the service's queue (RunMainThreadContinuations, once per frame). Update notices
// may arrive on any thread; their listeners run on that thread.
//
// One service is installed for the process; the headless one (Headless.h) while
// none is.

#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vorek::Platform::RemoteConfig {

enum class LastFetchStatus : int { Success = 0, Failure = 1, Pending = 2 };
std::string_view LastFetchStatusName(LastFetchStatus status);

struct ConfigInfo {
    // When the last successful fetch ended; the calendar's first day before any.
    Core::DateTime FetchTime{};
    // Pending before the first fetch has ended and while one is open.
    LastFetchStatus Status = LastFetchStatus::Pending;
};

// What an update notice reports when listening broke.
enum class ConfigError : int { None = 0, Unknown = 1, StreamError = 2, MessageInvalid = 3, NotFetched = 4, Unavailable = 5 };
std::string_view ConfigErrorName(ConfigError error);

struct ConfigUpdate {
    ConfigError Error = ConfigError::None;
    // In the order the server reported them.
    std::vector<std::string> UpdatedKeys;
};

// How an asynchronous call ended, as its continuation sees it. A call that was
// cancelled or broke off has not completed.
struct TaskResult {
    bool IsCompleted = true;
};

// An in-app default: a flag, a number or a text.
using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;
using Defaults = std::map<std::string, DefaultValue>;

class IRemoteConfig {
public:
    using Continuation = std::function<void(const TaskResult&)>;
    // The sender is the service that raised the notice.
    using UpdateListener = std::function<void(IRemoteConfig& sender, const ConfigUpdate& update)>;
    using ListenerId = std::uint64_t;

    virtual ~IRemoteConfig() = default;

    virtual void SetDefaultsAsync(const Defaults& defaults, Continuation continuation) = 0;
    // Fetches the server's values; a cached fetch younger than the minimum age is
    // used instead (zero: always ask the server). Fetched values stay inactive
    // until ActivateAsync.
    virtual void FetchAsync(double minimumAgeSeconds, Continuation continuation) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void ActivateAsync(Continuation continuation) = 0;

    // The activated value of a key, else its default, else empty text.
    virtual std::string GetString(const std::string& key) const = 0;
    // The value read as a flag: "true", "1", "yes", "on" and the like (any case)
    // are true; anything else is false.
    virtual bool GetBoolean(const std::string& key) const = 0;

    virtual ListenerId AddUpdateListener(UpdateListener listener) = 0;
    // Ignores an id that is not (or no longer) subscribed.
    virtual void RemoveUpdateListener(ListenerId id) = 0;

    // Runs, on the calling (main) thread, the continuations whose calls have ended,
    // in the order they ended. Continuations queued while draining wait for the next
    // drain. One that throws is logged to the engine log and the drain goes on.
    virtual void RunMainThreadContinuations() = 0;

    // The installed service; the headless one, each step ending at the next drain,
    // while none is.
    static std::shared_ptr<IRemoteConfig> Current();
    // Installs `service` for the process; null brings back the default one.
    static void Install(std::shared_ptr<IRemoteConfig> service);
};

// The text form of a default as GetString returns it ("true"/"false" for flags).
std::string DefaultValueText(const DefaultValue& value);
// True for the texts GetBoolean reads as true.
bool ReadsAsTrue(std::string_view text);

} // namespace Vorek::Platform::RemoteConfig
